// Map_City_Football_01: the football ground of the city's side game. Each
// launch brings one ball (`Current_Ball`); a goal by it scores (the left gate
// for Red, the right for Blue), the ball goes, and after "Timer" the
// launcher may start the next ball. Scores stay until a side wins.
#pragma once

#include "engine/core/ObjectId.h"
#include "game/Maps/Side_Missions/Ball_Game_Basic.h"

namespace ff::game {

class Map_City_Football_01 : public Ball_Game_Basic {
    FF_CLASS(Map_City_Football_01, Ball_Game_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr const char* BALL = "Prop/Football/Football";
    static constexpr const char* GOAL_EFFECT = "Effects/Explosion/Football_Goal";
    static constexpr Vector2 KICK_OFF{0, -900};

    Map_City_Football_01();

    String Football = BALL;
    String Goal_Effect = GOAL_EFFECT;
    // The ball in play; a freed ball never matches.
    ObjectId Current_Ball;

    void football_goal_L(Node* ball);
    void football_goal_R(Node* ball);
    void generate_goal_effect(Vector2 pos);
    void generate_ball();
    void generate_ball_network();
    void reset_ball();
    void delete_ball();
    void launch_game_real() override;

protected:
    void connect_goals() override;

private:
    void football_goal(Node* ball, bool left_board);
    Node* make_ball();
};

}  // namespace ff::game

// Ball_Game_Basic: the rules of a ball ground (a node of the side game's
// start map): teams chosen in the team areas, the launch check, goals on the
// two boards, the win with fireworks, the bonus and the coin rain, then the
// launcher's reset for the next game. The host or an offline game decides;
// clients follow the host's messages. It ends no mission.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Football_Game_Launcher;
class Scoreboard;
class Team_Selection_Area;

class Ball_Game_Basic : public Node2D {
    FF_CLASS(Ball_Game_Basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // A ground's common nodes on `ground`, its launcher in `mode` at `launcher_x`.
    static Ball_Game_Basic* build_into(Ball_Game_Basic* ground, int launcher_mode, double launcher_x);

    static constexpr const char* COIN = "Prop/Pickable_Props/Resources/Coin";
    static constexpr uint32_t GOAL_SOUND = 4142591062u;
    static constexpr uint32_t SALUTE_SOUND = 704874239u;
    static constexpr uint32_t FIREWORK_SOUND = 1856101379u;
    static constexpr int BONUS = 3000;
    static constexpr double COIN_SPREAD = 448;
    static constexpr double COIN_Y = -432;
    static constexpr double BONUS_DELAY = 1.5;
    static constexpr double SECOND_SALUTE_DELAY = 2.5;

    Ball_Game_Basic();

    enum Teams { Blue, Red };

    int Win_Score = 12;
    int Bonus_Num = 10;
    int Bonus_Generated = 0;
    // Goals count.
    bool Game_is_On = false;
    // Won, and not yet reset by the next launch.
    bool GameOver = false;
    // Player numbers; a player is in one list at most.
    Array Blue_Team_List;
    Array Red_Team_List;
    String Coin = COIN;

    void character_choose_team(int character_num, int team);
    void goal_L();
    void goal_R();
    void launch_game();
    virtual void launch_game_real();
    void win(const String& side);
    void play_salute();
    void award_bonus(int win_team);
    void generate_coin();
    void stop_win_effect();
    void on_Timer_timeout();
    void on_Bonus_Timer_timeout();
    void on_Salute_Timer_L_timeout();
    void on_Salute_Timer_R_timeout();

protected:
    void _ready() override;
    // The grounds wire their goals here.
    virtual void connect_goals() {}
    // The boards' part of a launch; true when it reset a won ground.
    void start_game(const char* notice);
    bool score_on(Scoreboard* board, const char* side);

    Scoreboard* board(bool left) const;
    Team_Selection_Area* team_area(bool first) const;
    Football_Game_Launcher* launcher() const;
    Timer* timer(const char* name) const;
    void notify(const String& key, const String& extra, const String& colour) const;
    // At "Sound_Position".
    void play_sound(uint32_t id);

private:
    Task win_later(int team);
    Task second_salute_later(int run);
    void fire(const char* side);
    bool local_player_won(int team) const;
    void refuse(const char* key);

    // Counts the stops of the fireworks, so a salute still waiting stays quiet.
    int salute_run_ = 0;
};

}  // namespace ff::game

// Team_Selection_Area: where a player on a ball ground steps to join a side.
// On the host or offline it marks the player's team and tells the ground
// (Ball_Game_Basic) through `Character_Choose_Team`; the ground hides it
// while a game runs.
#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Area.h"

namespace ff::game {

class Team_Selection_Area : public Area {
    FF_CLASS(Team_Selection_Area, Area)
public:
    static void bind(ClassInfo& c);
    static Node* build(const String& name, int team);

    static constexpr Color BLUE = Color::from_rgba8(22, 98, 121, 255);
    static constexpr Color RED = Color::from_rgba8(211, 45, 60, 255);
    static constexpr Vector2 SIZE{240, 160};

    Team_Selection_Area();

    // Same order as the player's and the ground's Teams.
    enum Teams { Blue, Red };
    Teams Team = Blue;

    void activate();
    void deactivate();
    void choose_team(Node* character);

    // (player number, team)
    Signal<int, int> signal_Character_Choose_Team;

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    void set_shown(bool on);
};

}  // namespace ff::game

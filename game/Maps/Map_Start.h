// Map_Start: the root script of every mission start map, the scene Global
// loads for each room. Here it draws the room's enemy kinds and the props
// they may carry from the card (Current_Intelligence) and Threat_level of
// Global; the bricks and spawners read the members below, and every enemy
// takes its prop lists from them.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_Start : public Node2D {
    FF_CLASS(Map_Start, Node2D)
public:
    static void bind(ClassInfo& c);

    Map_Start();

    enum Enemy_Generation_Strategys { Single, Strong, Balance };

    // The kinds the threat level has unlocked (rows of All_Enemy_Data).
    Array Unlocked_Enemy_List;
    // The room's kinds: the card's, or at most three unlocked ones.
    Array Available_Enemy_List;
    // How the bricks weight their kinds; Balance is never drawn.
    Enemy_Generation_Strategys Enemy_Generation_Strategy = Single;
    // Every prop (an All_Props row) an enemy of this room may carry.
    Array Enemy_Available_Props_List;
    // The combat feature's props among those, which enemies take first.
    Array Enemy_Preferred_Props_List;
    // A row of All_Enemy_Combat_Features.
    Dictionary Current_Combat_Features;

    void choose_enemy();
    // The boss map opens every tier in its own version.
    virtual void set_enemy_available_prop_list();

protected:
    // Opens the first `tiers` tiers and prefers the feature's open props.
    void open_enemy_props(int64_t tiers);

private:
    Array card_enemies() const;
    Array unlocked_enemies() const;
    Dictionary card_combat_feature() const;
};

}  // namespace ff::game

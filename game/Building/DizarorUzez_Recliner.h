// DizarorUzez_Recliner: the commander's recliner in his house at the base:
// the paid rest. For REST_PRICE coins the player sleeps, heals a little
// beyond full health, one area's threat level falls, a new day begins and
// the game is saved; then the interact action gets him up. A new game starts
// with him asleep in it; the teaching mission puts it in mission mode, and
// getting up then reports "Get_up". There is no rest in an online game.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;

class DizarorUzez_Recliner : public Node2D {
    FF_CLASS(DizarorUzez_Recliner, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/DizarorUzez_Recliner".
    static Node* build();

    static constexpr Vector2 SIZE{90, 40};
    static constexpr int REST_PRICE = 60;
    static constexpr int REST_HEAL = 3;
    static constexpr double REST_TICK_SECONDS = 1;
    static constexpr int LAST_REST_STEP = 3;

    DizarorUzez_Recliner();

    // The interaction tip.
    String Interactive_Project = "K_Get_Rest";
    bool is_Available = true;
    // The rest is the local player's own.
    bool Network_Player_Available = false;
    bool is_Sleeping = false;
    ObjectId Player;
    int Rest_Step = 0;
    bool in_Mission_Mode = false;

    // Lays the local player in the recliner.
    void sleep_teach_level();
    void interact(Node* player);
    void rest();
    void awake();
    void _on_Rest_Timer_timeout();

    Signal<String> signal_mission_objective_completed;

protected:
    void _ready() override;

private:
    Character_Player_Basic* sleeper() const;
    void show_sleeping(bool shown);
};

}  // namespace ff::game

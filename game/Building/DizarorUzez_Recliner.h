// DizarorUzez_Recliner: the commander's recliner in his house at the base.
// A new game starts with him asleep in it; the teaching mission puts it in
// mission mode, and using it then wakes him and reports "Get_up".
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class DizarorUzez_Recliner : public Node2D {
    FF_CLASS(DizarorUzez_Recliner, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/DizarorUzez_Recliner".
    static Node* build();

    static constexpr Vector2 SIZE{90, 40};

    DizarorUzez_Recliner();

    // The interaction tip.
    String Interactive_Project = "K_Get_Up";
    bool is_Available = true;
    // The wake-up is the local player's own.
    bool Network_Player_Available = false;
    bool in_Mission_Mode = false;

    // Lays the local player in the recliner.
    void sleep_teach_level();
    void interact(Node* player);

    Signal<String> signal_mission_objective_completed;
};

}  // namespace ff::game

// Teach_Mission_Chick: the chick standing in the training house's doorway.
// The first player to reach it hears its one line in its bubble, and the
// teaching mission hears "NPC_Chick_has_Spoken". It speaks once.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Teach_Mission_Chick : public Node2D {
    FF_CLASS(Teach_Mission_Chick, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Teach_Mission/Teach_Mission_Chick".
    static Node* build();

    // How long its line stays up.
    static constexpr double LINE_SECONDS = 4;
    static constexpr const char* LINE = "K_Teach_Mission_Chick_00";
    // Its peep, the squad chick's voice.
    static constexpr uint32_t VOICE = 2187112961u;

    Teach_Mission_Chick();

    bool has_Spoken = false;
    // It has no conversation, only its one line.
    Dictionary Dialogue_Map;

    Signal<String> signal_mission_objective_completed;

protected:
    void _ready() override;

private:
    void on_area_entered(Node* area);
    void on_Timer_timeout();
};

}  // namespace ff::game

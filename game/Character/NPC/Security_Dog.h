// Security_Dog: the bar's door guard. Its barrier keeps the bar shut to a
// player without the bar's membership; a member walking up opens it for the
// rest of the scene. It greets once each time the camera brings it into view.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class NPC_Dialogue_System;

class Security_Dog : public Node2D {
    FF_CLASS(Security_Dog, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/Security_Dog".
    static Node* build();

    static constexpr double LINE_SECONDS = 2;
    // The barrier stands this far behind the dog, across the door.
    static constexpr double BARRIER_X = -48;

    Security_Dog();

    String NPC_Name = "Security_Dog";
    NPC_Dialogue_System* Dialogue_System = nullptr;
    bool has_Greeted = false;
    // "Refused_Entry" and "Allow_Entry", one line each.
    Dictionary Dialogue_Map;

    // The barrier's shape is off.
    bool is_open() const;

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    void on_screen_entered();
};

}  // namespace ff::game

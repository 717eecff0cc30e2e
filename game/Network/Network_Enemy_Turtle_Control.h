// Network_Enemy_Turtle_Control ("Network/Network_Enemy_Turtle_Control"): the snapping turtle's link: the enemy control's, and its shell shut and opened at the host's word.
#pragma once

#include "game/Network/Network_Enemy_Control.h"

namespace ff::game {

class Network_Enemy_Turtle_Control : public Network_Enemy_Control {
    FF_CLASS(Network_Enemy_Turtle_Control, Network_Enemy_Control)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    void initialize() override;
};

}  // namespace ff::game

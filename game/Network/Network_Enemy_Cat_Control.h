// Network_Enemy_Cat_Control ("Network/Network_Enemy_Cat_Control"): the ninja cat's link: the enemy control's, and its run, swing, finish and parry sparks at the host's word.
#pragma once

#include "game/Network/Network_Enemy_Control.h"

namespace ff::game {

class Network_Enemy_Cat_Control : public Network_Enemy_Control {
    FF_CLASS(Network_Enemy_Cat_Control, Network_Enemy_Control)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    void initialize() override;
};

}  // namespace ff::game

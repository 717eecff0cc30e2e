// Network_Enemy_Jack_Control ("Network/Network_Enemy_Jack_Control"): the boss's link: the enemy control's, and its second stage, radio call and battle cry, each begun or broken off at the host's word.
#pragma once

#include "game/Network/Network_Enemy_Control.h"

namespace ff::game {

class Network_Enemy_Jack_Control : public Network_Enemy_Control {
    FF_CLASS(Network_Enemy_Jack_Control, Network_Enemy_Control)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    void initialize() override;
};

}  // namespace ff::game

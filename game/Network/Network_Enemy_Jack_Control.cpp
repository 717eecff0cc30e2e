/*
 * Adds the boss's stage change, support call and inspire to the enemy wiring, on the host alone.
 * Messages go to the boss node itself, so each string must name one of its methods.
 */
#include "game/Network/Network_Enemy_Jack_Control.h"

#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Enemy_Jack_Control)

Node* Network_Enemy_Jack_Control::build() {
    auto* control = new Network_Enemy_Jack_Control();
    control->set_name("Network_Enemy_Jack_Control");
    return control;
}

void Network_Enemy_Jack_Control::initialize() {
    Network_Enemy_Control::initialize();
    auto* e = object_cast<GreyWolf_Jack>(Character);
    if (!e || NetWorkManager::is_client()) return;
    relay_to_character(e->signal_enter_stage_two_begin, "enter_stage_two_begin");
    relay_to_character(e->signal_call_paratrooper_support, "call_paratrooper_support");
    // An interruption is a message of its own: without it a copy would not be told that the call
    // was broken off.
    relay_to_character(e->signal_interrupt_calling, "interrupt_calling");
    relay_to_character(e->signal_inspire, "inspire");
    relay_to_character(e->signal_interrupt_inspire, "interrupt_inspire");
}

}  // namespace ff::game

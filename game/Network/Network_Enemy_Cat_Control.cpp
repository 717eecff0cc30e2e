/*
 * Adds the ninja cat's own moves to the enemy wiring. The relays address the cat node itself, not
 * this control, so the strings must name methods of the cat and this class needs no receivers.
 */
#include "game/Network/Network_Enemy_Cat_Control.h"

#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Enemy_Cat_Control)

Node* Network_Enemy_Cat_Control::build() {
    auto* control = new Network_Enemy_Cat_Control();
    control->set_name("Network_Enemy_Cat_Control");
    return control;
}

void Network_Enemy_Cat_Control::initialize() {
    Network_Enemy_Control::initialize();
    auto* e = object_cast<Ninja_Cat>(Character);
    // A client stops here, so a copy playing a move does not relay it.
    if (!e || NetWorkManager::is_client()) return;
    relay_to_character(e->signal_change_run_state, "change_run_state");
    relay_to_character(e->signal_attack, "attack");
    relay_to_character(e->signal_attack_finish, "attack_finish");
    relay_to_character(e->signal_generate_sword_spark, "generate_sword_spark");
}

}  // namespace ff::game

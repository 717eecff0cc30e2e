/*
 * Adds the turtle's hide and exit to the enemy wiring. Both go from the host straight to the
 * turtle node, so the strings must name its methods.
 */
#include "game/Network/Network_Enemy_Turtle_Control.h"

#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Enemy_Turtle_Control)

Node* Network_Enemy_Turtle_Control::build() {
    auto* control = new Network_Enemy_Turtle_Control();
    control->set_name("Network_Enemy_Turtle_Control");
    return control;
}

void Network_Enemy_Turtle_Control::initialize() {
    Network_Enemy_Control::initialize();
    auto* e = object_cast<Enemy_Snapping_Turtle>(Character);
    // The enemy wiring above has run on either side; these relays are for the host.
    if (!e || NetWorkManager::is_client()) return;
    relay_to_character(e->signal_turtle_hide, "turtle_hide");
    relay_to_character(e->signal_exit_turtle_hide, "exit_turtle_hide");
}

}  // namespace ff::game

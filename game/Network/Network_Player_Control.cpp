#include "game/Network/Network_Player_Control.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Player_Control)

void Network_Player_Control::bind(ClassInfo& c) {
    c.property("Multiplayer_Camera_Mode", &Network_Player_Control::Multiplayer_Camera_Mode);
}

Node* Network_Player_Control::build() {
    auto* control = new Network_Player_Control();
    control->set_name("Network_Player_Control");
    return control;
}

}  // namespace ff::game

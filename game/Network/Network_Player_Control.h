// Network_Player_Control: the network link of a player character, own or
// another machine's ("Network/Network_Player_Control"), added by the network
// manager when the game goes online. Global switches its camera mode with
// the missions; the link's messages come with the character controls.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Network_Player_Control : public Node {
    FF_CLASS(Network_Player_Control, Node)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // On while a mission runs online: the camera keeps the squad in view.
    bool Multiplayer_Camera_Mode = false;
};

}  // namespace ff::game

// A player's character as the network manager lays it out online: named
// "Player<n>" in `scene`, with its network control as a child.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"

namespace ff::game::test {

inline Character_Player_Basic* add_player_body(Node* scene, int n, bool network_player, Vector2 at) {
    auto* body = SceneRegistry::get().instance_as<Character_Player_Basic>("Character/Network_Character_Player");
    body->is_Network_Player = network_player;
    body->Player_Num = n;
    body->set_name(cat("Player", n));
    body->set_position(at);
    scene->add_child(body);
    body->add_child(SceneRegistry::get().instance("Network/Network_Player_Control"));
    return body;
}

}  // namespace ff::game::test

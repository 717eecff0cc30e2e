// Network_Rigidbody: the base of every loose body of a map (pick-ups, crates,
// thrown props). Online, whoever creates one at run time names it with a
// network id before telling the other machines, so its node path is the same
// everywhere and later messages find it.
#pragma once

#include "engine/physics/RigidBody.h"

#include <cstdint>

namespace ff::game {

class Network_Rigidbody : public RigidBody {
    FF_CLASS(Network_Rigidbody, RigidBody)
public:
    static void bind(ClassInfo& c);
    // A loose body's scene parts: its box on the prop layer, its picture, and
    // the sensor "Pick_Area" through which a player's body area meets it.
    static void add_body_parts(Network_Rigidbody* body, const String& picture, Vector2 size);

    Network_Rigidbody();

    // Base of the body's network name, set per scene.
    String Name;
    // 0 until set_network_ID names it.
    int64_t Network_ID = 0;

    void set_network_ID(int64_t id);
};

}  // namespace ff::game

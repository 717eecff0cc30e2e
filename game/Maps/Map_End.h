// Map_End: the area end piece that closes a mission's last room, where the
// leave-map helicopter waits; it has no behaviour of its own.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_End : public Node2D {
    FF_CLASS(Map_End, Node2D)
public:
    static void bind(ClassInfo&) {}
    // The piece `name` on `floor`: the helicopter and a kill zone under the floor.
    static Node* build_named(const String& name, Node* floor);

    Map_End();

    static constexpr Vector2 HELICOPTER_AT{1800, 200};
};

}  // namespace ff::game

// Football: the ball of the football side game (group "Football", which the
// goals count). It bounces off the room and props with a sound and ignores hits.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Football : public Network_Rigidbody {
    FF_CLASS(Football, Network_Rigidbody)
public:
    static void bind(ClassInfo&) {}
    static Node* build();
    static constexpr double SIZE = 32;
    static constexpr uint32_t BOUNCE_SOUND = 1549944752u;

protected:
    void _ready() override;
};

}  // namespace ff::game

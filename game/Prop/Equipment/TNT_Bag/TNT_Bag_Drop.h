// TNT_Bag_Drop: the lit bag a dead wearer leaves. It burns through "Play"
// and then bursts as a grenade explosion where it lies, once.
#pragma once

#include "engine/physics/RigidBody.h"

namespace ff::game {

class TNT_Bag_Drop : public RigidBody {
    FF_CLASS(TNT_Bag_Drop, RigidBody)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/TNT_Bag/TNT_Bag_Drop".
    static Node* build();

    static constexpr Vector2 SIZE{14, 12};
    static constexpr double FUSE_SECONDS = 1.5;
    static constexpr const char* EXPLOSION = "Effects/Explosion/Explode_Grenade";

protected:
    void _ready() override;

private:
    bool exploded_ = false;
    void explode(const String& animation);
};

}  // namespace ff::game

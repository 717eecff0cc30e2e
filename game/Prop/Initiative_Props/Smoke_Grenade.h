// Smoke_Grenade: the smoke grenade in flight (scene
// "Prop/Initiative_Props/Smoke_Grenade/Smoke_Grenade"). At the end of its
// fuse it lets out a cloud where it lies and one along each of its rays:
// where a ray meets a wall 64 px or farther, on the wall; nearer, none; a
// free ray at its marker. Walls thus clip the cloud. It goes at "Dead_Timer".
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Smoke_Grenade : public Network_Rigidbody {
    FF_CLASS(Smoke_Grenade, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double FUSE_SECONDS = 1.5;
    static constexpr double DEAD_SECONDS = 10;
    static constexpr int RAYS = 8;
    static constexpr double RAY_LENGTH = 160;
    static constexpr double NEAREST_CLOUD = 64;
    static constexpr uint32_t SMOKE_SOUND = 4001872983u;

    Smoke_Grenade();

    String Smoke = "Effects/Explosion/Smoke_Grenade_Effect01";

    // Any thrower's smoke is alike.
    void set_camp(int64_t camp);
    void release_smoke();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void cloud_at(Vector2 at) const;
};

}  // namespace ff::game

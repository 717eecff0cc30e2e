// Explosives_Storage: the explosives crate (scene
// "Building/Trap/Explosives_Storage"). One hit sets it burning, and the
// burn wears it down a point a tick to its explosion; any heat blows it up
// at once. The blast throws three live throwables of one random kind.
// Offline or on the host it decides; a client explodes only on the host's
// "explode" and gets the throwables from the host's messages.
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/RigidBody.h"

namespace ff::game {

class Explosives_Storage : public RigidBody {
    FF_CLASS(Explosives_Storage, RigidBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{56, 40};
    static constexpr double BURN_SECONDS = 1;
    static constexpr double FREE_WAIT_SECONDS = 3;
    static constexpr double EXPLOSION_ABOVE = 48;
    static constexpr double SPIN = -45;
    // A host's throw is never harder than this.
    static constexpr double MAX_IMPULSE = 2000;

    Explosives_Storage();

    int Health = 5;
    bool is_Burn = false;
    bool is_Dead = false;
    String Explosion = "Effects/Explosion/Explode03";
    // Grenade, EMP grenade, ice grenade, incendiary bottle, shock grenade, smoke grenade.
    const Array Explosives_List{"Prop/Initiative_Props/Grenade/Grenade",
                                "Prop/Initiative_Props/EMP_Grenade/EMP_Grenade",
                                "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade",
                                "Prop/Initiative_Props/Molotov/Molotov",
                                "Prop/Initiative_Props/Shock_Grenade/Shock_Grenade",
                                "Prop/Initiative_Props/Smoke_Grenade/Smoke_Grenade"};

    void damage(int Power);
    void burn();
    void dead();
    void explode();
    void increase_temperature(int value);
    void generate_explosives_random();
    void generate_explosives_single(int num, Vector2 pos, Vector2 vec);
    void generate_explosives_single_net(int num, Vector2 pos, Vector2 vec, int64_t nid);

protected:
    void _ready() override;

private:
    Task blast_next_frame(Vector2 at);
    Node* throw_out(int num, Vector2 pos, Vector2 vec);
    bool exploded_ = false;
};

}  // namespace ff::game

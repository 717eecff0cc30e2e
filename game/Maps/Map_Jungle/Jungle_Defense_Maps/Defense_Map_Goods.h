// Defense_Map_Goods: a resource crate of a defense map. The host (or an
// offline game) draws its kind and amount at the level's start; an enemy
// that reaches it dies with it, and the crate blows up. The map listens to
// `dead` and pays the crates still standing when the hold time is up.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/physics/RigidBody.h"

#include <array>

namespace ff::game {

class Defense_Map_Goods : public RigidBody {
    FF_CLASS(Defense_Map_Goods, RigidBody)
public:
    static void bind(ClassInfo& c);
    // "Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods".
    static Node* build();

    static constexpr std::array<const char*, 5> KINDS{"Alloy", "Chip", "Herb", "Gem", "Coin"};
    static constexpr const char* EXPLOSION = "Effects/Explosion/Explode03";
    // The most a host may claim for one crate.
    static constexpr int MAX_AMOUNT = 100000;
    static constexpr int COIN_PER_THREAT = 200;
    static constexpr Vector2 SIZE{64, 48};
    static constexpr Vector2 AREA_SIZE{96, 80};

    Defense_Map_Goods();

    String Resources = "Coin";
    int Resources_Num = 1;
    // Destroyed: later touches and messages do nothing.
    bool is_Dead = false;

    Signal<Node*> signal_dead;

    // What a crate of `kind` holds at threat level `threat`.
    static int amount_for(const String& kind, int threat);
    static String icon_of(const String& kind);
    static bool is_kind(const String& kind);

    void set_resources();
    void set_resources_net(const String& resources, int num);
    void dead();
    void dead_real();
    void on_Area_body_entered(Node* body);

protected:
    void _ready() override;

private:
    void show_resources();
    Task explode_next_frame();
};

}  // namespace ff::game

// Prop_Box: a breakable crate of the maps (also the catalogue's "W4"). Bullets,
// blasts, fire and hard landings wear it down; broken, it splinters and on
// the host may release coins or a rat. Big_Crate and Wood_Box only add their
// touch sounds.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Prop_Box : public Network_Rigidbody {
    FF_CLASS(Prop_Box, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // A crate's parts on `box` with its picture.
    static Prop_Box* build_into(Prop_Box* box, const String& picture);

    static constexpr Vector2 SIZE{48, 48};
    static constexpr const char* COIN = "Prop/Pickable_Props/Resources/Coin";
    static constexpr const char* RAT = "Character/Character_Enemy";
    static constexpr double COIN_LIFT = -300;
    static constexpr double COIN_SPREAD = 50;

    Prop_Box();

    int Health = 4;
    bool has_Coin = false;
    // Coins released when it holds any.
    int Coin_Num = 1;
    // Whether this crate may hide a rat at all.
    bool Generate_Rat = false;
    bool Has_Rat = false;
    bool is_Dead = false;

    void damage(int power) override;
    void dead();
    void increase_temperature(int value);
    void reduce_temperature(int value);

protected:
    void _ready() override;

private:
    void release();
    void release_coins();
    void release_rat();
};

}  // namespace ff::game

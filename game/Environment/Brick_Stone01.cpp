/*
 * Builds a stone brick with nine looks and 6 health, and adds the coins of the gold ore.
 * variant_applied() sets the two coin flags from the look and this machine's network role, and
 * died() later reads them, so the look must be applied before the block breaks.
 */
#include "game/Environment/Brick_Stone01.h"

#include "engine/core/Rng.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Stone01)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Cracks = true;
    r.Flashes = true;
    r.Break_Effect = "Effects/Brick_Stone_Broken";
    r.Type_Names = {"Stone01", "Stone02",   "Stone03",          "Stone04",         "Stone05",
                    "Stone06", "Gold_Mine", "Building_Stone01", "Building_Stone02"};
    r.Frames = {{"Stone01", 0},   {"Stone02", 1},          {"Stone03", 2},
                {"Stone04", 3},   {"Stone05", 4},          {"Stone06", 5},
                {"Gold_Mine", 6}, {"Building_Stone01", 7}, {"Building_Stone02", 8}};
    return r;
}
}  // namespace

void Brick_Stone01::bind(ClassInfo& c) {
    c.property("Has_Gold", &Brick_Stone01::Has_Gold);
    c.property("Generate_Coin_Net", &Brick_Stone01::Generate_Coin_Net);
    c.property("Coin_Num", &Brick_Stone01::Coin_Num);
}

Brick_Stone01::Brick_Stone01() : Bricks_Basic(brick_row()) {}

Node* Brick_Stone01::build() {
    return make<Brick_Stone01>({.Name = "Brick_Stone01",
                                .Picture = "Picture/Environment/Bricks_Stone.png",
                                .HFrames = 8,
                                .VFrames = 2,
                                .Material = "Stone",
                                .Health = 6});
}

// A client's ore holds no gold: the host's coins reach it by message.
void Brick_Stone01::variant_applied() {
    // Offline the ore gets Has_Gold alone, on the host both flags, on a client neither. Other
    // looks return here and keep the defaults, both false.
    if (type != Gold_Mine) return;
    const NetWorkManager* net = NetWorkManager::get_online();
    Has_Gold = !net || net->is_Server;
    Generate_Coin_Net = net && net->is_Server;
}

void Brick_Stone01::died() {
    if (Has_Gold) drop_coins();
}

void Brick_Stone01::drop_coins() {
    // Y grows downward, so subtracting 16 puts the coins above the ore, and the negative COIN_LIFT
    // throws them up.
    const Vector2 at = get_global_position() - Vector2(0, COIN_RISE);
    for (int i = 0; i < Coin_Num; ++i) {
        // Drawn anew for each coin, from -50 to 50 sideways, so the coins spread instead of flying
        // as one.
        const Vector2 push(Rng::global().randf_range(-COIN_SPREAD, COIN_SPREAD), COIN_LIFT);
        Node* coin = Global::spawn_in_scene(COIN, at, push, true, this);
        if (Generate_Coin_Net) NetWorkManager::announce_node(coin, "instance_node", Array{String("R7"), at});
    }
}

}  // namespace ff::game

/*
 * A crate that wears down under hits and, once its break animation ends, lets out what it holds.
 * The contents are drawn on entry; damage and hard landings lead to dead(), which starts "break",
 * and the end of that animation calls release(). The shared hit helpers do the wearing and
 * splintering on this crate's Health and is_Dead.
 */
#include "game/Prop/Prop_Box.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Prop_Hit_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Box)

namespace H = Prop_Hit_Parts;

void Prop_Box::bind(ClassInfo& c) {
    using B = Prop_Box;
    c.property("Health", &B::Health);
    c.property("has_Coin", &B::has_Coin);
    c.property("Coin_Num", &B::Coin_Num);
    c.property("Generate_Rat", &B::Generate_Rat);
    c.property("Has_Rat", &B::Has_Rat);
    c.property("is_Dead", &B::is_Dead);
    c.method("damage", &B::damage, CALL_FROM_HOST);
    c.method("dead", &B::dead, CALL_SCRIPT);
    c.method("increase_temperature", &B::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &B::reduce_temperature, CALL_SCRIPT);
}

Node* Prop_Box::build() { return build_into(new Prop_Box(), "Picture/Props/Prop_Box.png"); }

// The animation name "break" has to agree with the one awaited in _ready and the one splinter
// plays; with another name the crate would never reach release().
Prop_Box* Prop_Box::build_into(Prop_Box* box, const String& picture) {
    box->set_name("Prop_Box");
    box->Name = "Prop_Box";
    H::add_breakable_parts(box, picture, SIZE, "Wood", "break");
    return box;
}

Prop_Box::Prop_Box() = default;

// Not reseeded here: the game's one generator already differs per run, and
// tests seed it to fix the draw.
void Prop_Box::_ready() {
    Network_Rigidbody::_ready();
    H::connect_landing(this);
    H::on_animation_end(this, "break", [this] { release(); });
    // One draw settles both flags, so a crate never holds coins and a rat together: 0 means coins,
    // 1 a rat if Generate_Rat allows it, anything else nothing. Values given to the flags before
    // entry are overwritten here.
    const int64_t draw = Rng::global().randi_range(0, 3);
    has_Coin = draw == 0;
    Has_Rat = draw == 1 && Generate_Rat;
}

void Prop_Box::damage(int power) { H::wear(this, is_Dead, Health, power, [this] { dead(); }); }

void Prop_Box::dead() { H::splinter(this, is_Dead); }

// A client's coins and rat come from the host's messages.
void Prop_Box::release() {
    if (!NetWorkManager::is_client()) {
        if (has_Coin)
            release_coins();
        else if (Has_Rat)
            release_rat();
    }
    queue_free();
}

void Prop_Box::release_coins() {
    for (int i = 0; i < Coin_Num; ++i) {
        // Each coin gets its own sideways push between -50 and 50 with the same lift of -300, so
        // several coins spread apart.
        const Vector2 push(Rng::global().randf_range(-COIN_SPREAD, COIN_SPREAD), COIN_LIFT);
        Node* coin = Global::spawn_in_scene(COIN, get_global_position(), push, false, this);
        NetWorkManager::announce_node(coin, "instance_node", Array{String("R7"), get_global_position()});
    }
}

void Prop_Box::release_rat() {
    Node* rat = Global::spawn_in_scene(RAT, get_global_position(), {}, true, this);
    NetWorkManager* net = NetWorkManager::get_online();
    // The rat is already in the scene here, so offline play keeps it and merely skips the
    // announcement.
    if (!rat || !net) return;
    const int64_t nid = net->new_nid();
    // The fresh number goes both into the rat's name and into the message, so that host and
    // clients can refer to the same rat.
    rat->set_name(cat(rat->get_name(), nid));
    net->puppet_rpc(net, "instance_enemy", Array{nid, String(RAT), Array(), get_global_position()});
}

void Prop_Box::increase_temperature(int value) { Temperature_System::pass_to_node(this, "increase_temperature", value); }
void Prop_Box::reduce_temperature(int value) { Temperature_System::pass_to_node(this, "reduce_temperature", value); }

}  // namespace ff::game

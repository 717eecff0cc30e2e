/*
 * Runs a box that draws its loot shortly after entering and spills it from a key in its opening
 * animation. interact records the player and calls open_up, which starts the animation and adds
 * rum coins; the animation then calls create_treasure, which turns on _process until the spill is
 * done. Treasure_Num and Current_Treasure_Array are shared by the draw, the rum coins and the
 * spill, and the box may be opened before the draw has run.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_05.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_05)

namespace B = Treasure_Box_Parts;

namespace {
using T = Treasure_Box_05;
constexpr const char* PICTURES = "Picture/Prop/Treasure_Box/Treasure_Box_05_";
constexpr int POOL_COINS = 12;
constexpr double OPEN_SECONDS = 0.6;
// The lid is up and the glow full a little before the end.
constexpr double SPILL_AT = 0.4;
constexpr double LIGHT_ENERGY = 1.2;

// The closed picture fades out while the open one and the glow fade in. The fades, the light and
// the method key all meet at 0.4 s, which leaves 0.2 s of the animation with the lid open.
AnimationRef open_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = OPEN_SECONDS;
    const struct {
        const char* picture;
        double from, to;
    } fades[] = {{"Close", 1, 0}, {"Open", 0, 1}, {"Glow", 0, 1}};
    for (const auto& f : fades) {
        const int track = anim->add_value_track(f.picture, "modulate");
        anim->insert_value_key(track, 0, Variant(Color(1, 1, 1, f.from)));
        anim->insert_value_key(track, SPILL_AT, Variant(Color(1, 1, 1, f.to)));
    }
    const int light = anim->add_value_track("Light2D", "energy");
    anim->insert_value_key(light, 0, Variant(0.0));
    anim->insert_value_key(light, SPILL_AT, Variant(LIGHT_ENERGY));
    const int call = anim->add_method_track(".");
    // The track's path "." is the box itself; the name must match the one given in bind.
    anim->insert_method_key(call, SPILL_AT, "create_treasure");
    return anim;
}

// Gives null for a missing child or one of another type, so callers test the result.
template <class N>
N* part(Node* box, const char* name) {
    return dynamic_cast<N*>(box->get_node_or_null(name));
}
}  // namespace

void Treasure_Box_05::bind(ClassInfo& c) {
    c.property("Player", &T::Player);
    c.property("is_Open", &T::is_Open);
    c.property("Network_Player_Available", &T::Network_Player_Available);
    c.property("is_Network_Mode", &T::is_Network_Mode);
    c.property("Interactive_Project", &T::Interactive_Project);
    c.property("Treasure_Num", &T::Treasure_Num);
    c.property("Treasure_Num_created", &T::Treasure_Num_created);
    c.property("Coin", &T::Coin);
    c.property("Gem01", &T::Gem01);
    c.property("Treasure_Array", &T::Treasure_Array);
    c.property("Current_Treasure_Array", &T::Current_Treasure_Array);
    c.method("interact", &T::interact, CALL_SCRIPT);
    c.method("set_current_treasure", &T::set_current_treasure, CALL_SCRIPT);
    c.method("open_up", &T::open_up, CALL_SCRIPT);
    c.method("create_treasure", &T::create_treasure, CALL_ANIMATION);
}

Node* Treasure_Box_05::build() {
    namespace L = Collision_Layers;
    auto* box = new Treasure_Box_05();
    B::add_box_parts(box, "Treasure_Box_05", SIZE, "Open", open_animation());
    // It rests on the ground, but players walk through it to reach its lid.
    box->set_collision_layer(0);
    box->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    box->add_child(new CollisionShape(Shape2D::rectangle(SIZE)));
    B::add_pictures(box, PICTURES, {"Close", "Open", "Glow"});
    box->add_new<Light2D>("Light2D");
    return box;
}

Treasure_Box_05::Treasure_Box_05() = default;

void Treasure_Box_05::_ready() {
    RigidBody::_ready();
    // Processing stays off until create_treasure, or _process would begin to spill a closed box.
    set_process(false);
    if (auto* light = part<Light2D>(this, "Light2D")) light->set_energy(0);
    const struct {
        const char* picture;
        double alpha;
    } shown[] = {{"Close", 1}, {"Open", 0}, {"Glow", 0}};
    // The same alphas as the first keys of the opening animation, so nothing jumps when it starts.
    for (const auto& s : shown)
        if (auto* sprite = part<Sprite>(this, s.picture)) sprite->set_modulate(Color(1, 1, 1, s.alpha));
    set_current_treasure();
}

void Treasure_Box_05::set_current_treasure() {
    if (B::decides()) spawn(draw_later(DRAW_DELAY));
}

// Never told to the clients: their items come one by one from the spill.
Task Treasure_Box_05::draw_later(double seconds) {
    co_await wait(seconds);
    // At threat level 3 this is 2 * (2 + 3) = 10 items; at level 0 it is 4.
    const int count = 2 * (2 + B::threat_level());
    // Assigned, not added, so the starting 5 is dropped, but coins from an early opening still
    // count: 10 drawn and 2 rum coins make 12.
    Treasure_Num = count + rum_coins_;
    Treasure_Array = Array();
    // Twelve coins to one gem: the repeats are the weights of the draw.
    for (int i = 0; i < POOL_COINS; ++i) Treasure_Array.push_back(Coin);
    Treasure_Array.push_back(Gem01);
    B::draw(Treasure_Array, count, Current_Treasure_Array, this);
}

void Treasure_Box_05::interact(Node* player) {
    if (is_Open) return;
    // Must be stored before open_up, which looks the player up again by this id for the rum coins.
    Player = player ? player->get_instance_id() : ObjectId{};
    B::play_sound(OPEN_SOUND);
    open_up();
}

// Expects a closed box: the is_Open check is in interact, and each run here adds rum coins and
// raises the threat increment by one.
void Treasure_Box_05::open_up() {
    B::play(this, "Open");
    const int rum = B::add_rum_coins(object_cast<Node>(Player), Current_Treasure_Array);
    // Kept apart from Treasure_Num because a draw still waiting will overwrite that count.
    rum_coins_ += rum;
    Treasure_Num += rum;
    is_Open = true;
    B::switch_off_area(this);
    if (Global* global = Global::get()) ++global->Threat_level_Increments;
}

void Treasure_Box_05::create_treasure() {
    // The animation plays on clients too, but only the deciding peer may spill.
    if (!B::decides()) return;
    is_Network_Mode = NetWorkManager::get_online() != nullptr;
    set_process(true);
}

void Treasure_Box_05::_process(double delta) {
    // One step of the spill each frame; a true result means it is finished and processing can
    // stop.
    if (B::spill_step(this, Current_Treasure_Array, Treasure_Num, Treasure_Num_created, is_Network_Mode))
        set_process(false);
    RigidBody::_process(delta);
}

}  // namespace ff::game

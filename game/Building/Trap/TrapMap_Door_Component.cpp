/*
 * A solid piece of a trap door that can be shot to pieces. damage takes the hit off Health, blinks
 * and shortens the bar; at zero or less it calls dead, which sets is_Dead, drops the collision
 * shape and starts burst_in_turn. That coroutine sets off the blasts one by one while the sprite
 * fades, then frees the node. is_Dead closes both damage and dead, so the sequence runs once.
 */
#include "game/Building/Trap/TrapMap_Door_Component.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TrapMap_Door_Component)

namespace {
constexpr double BLINK_SECONDS = 0.2;
// Made of the holder's name from build and the root name of Machine_HP::build. If either changes,
// the bar is no longer found and simply stops following Health.
constexpr const char* BAR_PATH = "HP/Machine_HP";
constexpr int BLASTS = 3;
}  // namespace

void TrapMap_Door_Component::bind(ClassInfo& c) {
    using T = TrapMap_Door_Component;
    c.property("Health", &T::Health);
    c.property("is_Dead", &T::is_Dead);
    c.property("Machine_Explode", &T::Machine_Explode);
    c.method("damage", &T::damage, CALL_FROM_HOST);
    c.method("dead", &T::dead, CALL_SCRIPT);
    c.method("shut_down", &T::shut_down, CALL_SCRIPT);
}

TrapMap_Door_Component::TrapMap_Door_Component() {
    set_name("TrapMap_Door_Component");
    add_to_group("Machine");
    add_to_group("Metal");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
}

Node* TrapMap_Door_Component::build() {
    auto* part = new TrapMap_Door_Component();
    part->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/TrapMap_Door_Component.png");
    part->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    // The bar hangs from a holder at the top, where a player looking up sees it.
    auto* holder = part->add_new<Node2D>("HP");
    holder->set_position({0, -SIZE.y / 2 - 12});
    holder->add_child(Machine_HP::build());
    auto* blink = part->add_new<AnimationPlayer>("Blink");
    blink->add_animation("Blink", Cable_Parts::blink("modulate", BLINK_SECONDS));
    // Lasts as long as burst_in_turn: blasts at 0, 1 and 2 gaps, and the node freed at 3.
    blink->add_animation("dead", fade_animation("Sprite", BLAST_GAP_SECONDS * BLASTS, 1, 0));
    auto* points = part->add_new<Node2D>("Explode_List");
    // Offsets of -1/4, 0 and 1/4 of the height, so the blasts run from top to bottom.
    for (int i = 0; i < BLASTS; ++i)
        points->add_new<Node2D>(cat("Explode_", i + 1))->set_position({0, SIZE.y * (i - 1) / 4});
    return part;
}

void TrapMap_Door_Component::_ready() {
    StaticBody::_ready();
    // Filled here and not in build, as Health can be set per instance in between.
    if (auto* bar = dynamic_cast<Machine_HP*>(get_node_or_null(BAR_PATH))) bar->set_HP(Health);
    Cable_Parts::flash_off(this);
}

// Host-decided: a client's own hit waits for the host's copy, or it would count twice.
void TrapMap_Door_Component::damage(int Power) {
    // Zero and negative power are refused, since subtracting a negative would heal the part.
    if (is_Dead || Power <= 0 || !Cable_Parts::relayed_power_allowed(this, Power, "damage")) return;
    if (!Cable_Parts::host_decides(this, 0, "damage", Array{int64_t(Power)})) return;
    // Not held at zero: 2 health and a hit of 5 leave -3, hence the <= in the test below.
    Health -= Power;
    Cable_Parts::replay(this, "Blink", "Blink");
    if (auto* bar = dynamic_cast<Machine_HP*>(get_node_or_null(BAR_PATH))) bar->reduce_HP(Power);
    // Comes last because dead plays on the same "Blink" player; a hit blink started after it would
    // replace the fade.
    if (Health <= 0) dead();
}

void TrapMap_Door_Component::dead() {
    if (is_Dead) return;
    is_Dead = true;
    // The way opens as the blasts begin, not when the node is freed.
    Cable_Parts::disable_shape(this);
    Cable_Parts::replay(this, "Blink", "dead");
    spawn(burst_in_turn());
}

// The first blast comes without a wait, within the call to dead.
Task TrapMap_Door_Component::burst_in_turn() {
    for (int i = 0; i < BLASTS; ++i) {
        if (i > 0) co_await wait(BLAST_GAP_SECONDS);
        auto* point = dynamic_cast<Node2D*>(get_node_or_null(cat("Explode_List/Explode_", i + 1)));
        // A missing marker moves its blast to the part's own origin and does not drop it.
        const Vector2 at = point ? point->get_global_position() : get_global_position();
        Global::spawn_in_scene(Machine_Explode, at, {}, true, this);
    }
    // Keeps the node until the fade has run its full length.
    co_await wait(BLAST_GAP_SECONDS);
    queue_free();
}

}  // namespace ff::game

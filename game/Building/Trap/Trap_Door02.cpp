/*
 * Raises and lowers a gate with one animation, "switch_on", played forwards to raise it and
 * backwards to lower it. Both directions end in the same finished signal, so lowering_ tells
 * moved() whether a lowering that was asked for has just landed. The gate's leaf is shown before
 * it rises and hidden only after it lands.
 */
#include "game/Building/Trap/Trap_Door02.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Effect.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Trap_Door02)

namespace {
AnimationPlayer* animation(const Node* gate) { return dynamic_cast<AnimationPlayer*>(gate->get_node_or_null("AnimationPlayer")); }

// Lowered, the gate is sunk in the floor, its top flush with it; raised, it
// stands on the floor across the way and shuts the lesson's room.
AnimationRef lift() {
    auto anim = std::make_shared<Animation>();
    anim->length = Trap_Door02::MOVE_SECONDS;
    const int track = anim->add_value_track("Door", "position");
    // SUNK is y = 64 and RAISED y = -64 for a leaf 128 high, so it spans 0 to 128 lowered and -128
    // to 0 raised. Its shape is never disabled here: lowered, it is out of the way by its place
    // alone.
    anim->insert_value_key(track, 0, Variant(Trap_Door02::SUNK));
    anim->insert_value_key(track, Trap_Door02::MOVE_SECONDS, Variant(Trap_Door02::RAISED));
    return anim;
}

CanvasItem* leaf(const Node* gate) { return dynamic_cast<CanvasItem*>(gate->get_node_or_null("Door")); }
}  // namespace

void Trap_Door02::bind(ClassInfo& c) {
    c.method("switch_on", &Trap_Door02::switch_on, CALL_SCRIPT);
    c.method("switch_off", &Trap_Door02::switch_off, CALL_SCRIPT);
}

Trap_Door02::Trap_Door02() { set_name("Trap_Door02"); }

Node* Trap_Door02::build() {
    auto* gate = new Trap_Door02();
    auto* door = gate->add_new<StaticBody>("Door");
    door->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    door->set_position(SUNK);
    door->hide();
    door->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Trap_Door02.png");
    door->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    gate->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("switch_on", lift());
    gate->add_child(new Sound_Effect());
    return gate;
}

void Trap_Door02::_ready() {
    Node2D::_ready();
    Cable_Parts::night_tint(this, "Door/Sprite");
    if (AnimationPlayer* player = animation(this)) {
        player->signal_animation_finished.connect(this, [this](const String&) { moved(); });
        // The signal is connected first, so the end of this move does reach moved(); lowering_ is
        // still false there, and nothing is hidden, spawned or played.
        player->play_backwards("switch_on");
    }
}

void Trap_Door02::switch_on() {
    // Dropped at once, so that a raise ordered while the gate is still sinking does not end in
    // moved() as a landing, which would hide the raised gate.
    lowering_ = false;
    if (CanvasItem* door = leaf(this)) door->show();
    if (AnimationPlayer* player = animation(this)) player->play("switch_on");
    raise_dust(RAISE_SOUND);
}

void Trap_Door02::switch_off() {
    lowering_ = true;
    if (AnimationPlayer* player = animation(this)) player->play_backwards("switch_on");
}

// Only a lowering asked for lands with dust: the start's own lowering is silent.
void Trap_Door02::moved() {
    if (!lowering_) return;
    lowering_ = false;
    if (CanvasItem* door = leaf(this)) door->hide();
    raise_dust(LOWER_SOUND);
}

void Trap_Door02::raise_dust(uint32_t sound) {
    // Dust comes up at the gate's origin on the floor, not at the moving leaf, so it is in the
    // same place for both directions.
    Global::spawn_in_scene(DUST, get_global_position(), {}, true, this);
    if (auto* s = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) s->play_sound(sound);
}

}  // namespace ff::game

/*
 * The corpse is assembled by build, and _ready then finds its parts by name, so the names used in
 * the two must agree. One timer drives the whole course: until it fires, every offline physics
 * step eases the game speed and the local camera's zoom towards their slowed values, and
 * afterwards back to 1. The flag Dead_Anim_End is what passes from the timer to the physics step.
 */
#include "game/Character/DizarorUzez_DeadBody.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DizarorUzez_DeadBody)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 BODY_SIZE{48, 24};
constexpr double DEAD_SECONDS = 0.4;
// Shares of the way covered each physics step.
constexpr double SLOW_SCALE_SHARE = 0.1;
constexpr double SLOW_ZOOM_SHARE = 0.05;
constexpr double BACK_SHARE = 0.1;
}  // namespace

void DizarorUzez_DeadBody::bind(ClassInfo& c) {
    using D = DizarorUzez_DeadBody;
    c.property("Player", &D::Player);
    c.property("Dead_Anim_End", &D::Dead_Anim_End);
}

Node* DizarorUzez_DeadBody::build() {
    auto* body = new DizarorUzez_DeadBody();
    // With no layer of its own, the corpse is not picked up by other bodies' masks, while its own
    // mask still lets it land on ground and platforms.
    body->set_collision_layer(0);
    body->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    body->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(BODY_SIZE));
    body->add_new<Sprite>("DizarorUzez_DeadBody")->set_centered(true);
    body->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("dead", fade_animation("DizarorUzez_DeadBody", DEAD_SECONDS, 0.4, 1));
    body->add_new<Timer>("DeadSlowMotion", SLOW_MOTION_SECONDS, true);
    return body;
}

DizarorUzez_DeadBody::DizarorUzez_DeadBody() { set_name("DizarorUzez_DeadBody"); }

void DizarorUzez_DeadBody::_ready() {
    RigidBody::_ready();
    show_skin();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("dead");
    slow_motion_ = dynamic_cast<Timer*>(get_node_or_null("DeadSlowMotion"));
    if (!slow_motion_) return;
    slow_motion_->signal_timeout.connect(this, [this] { on_slow_motion_end(); });
    slow_motion_->start();
}

// The local player's skin, whoever died: other players' skins are theirs.
void DizarorUzez_DeadBody::show_skin() {
    auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("DizarorUzez_DeadBody"));
    const GameData* data = GameData::get();
    if (!sprite || !data) return;
    // If the current index has no entry, row 0 stands in, so a bad index still gives a row to
    // read.
    const Dictionary row = data->All_Skins.get(int64_t(data->Current_Skin_Index), data->All_Skins.get(int64_t(0))).as_dictionary();
    sprite->set_texture_path(row.get("Deadbody", "").as_string());
}

void DizarorUzez_DeadBody::_physics_process(double delta) {
    RigidBody::_physics_process(delta);
    if (!NetWorkManager::get_online()) ease_time_and_zoom();
    // The y axis grows downwards, so the negative y of LIFT pushes up. The push is repeated on
    // every step the corpse spends at or below the line.
    if (get_global_position().y >= WORLD_BOTTOM) apply_central_impulse(LIFT);
}

void DizarorUzez_DeadBody::ease_time_and_zoom() {
    const bool slowed = !Dead_Anim_End;
    // Each step covers a share of the gap that is left. From 1.0 the slowed speed goes to 0.93,
    // then 0.867, nearing 0.3 ever more gently.
    if (SceneTree* tree = get_tree())
        tree->set_time_scale(lerp(tree->get_time_scale(), slowed ? SLOW_SCALE : 1.0, slowed ? SLOW_SCALE_SHARE : BACK_SHARE));
    const Global* global = Global::get();
    Character_Player_Control* local = global ? global->get_player() : nullptr;
    if (!local || !local->Player_Camera) return;
    const Vector2 target = slowed ? Vector2(SLOW_ZOOM, SLOW_ZOOM) : Vector2(1, 1);
    // Zooming in is slower than slowing down: from 1 the first step gives 1 - 0.4 * 0.05 = 0.98.
    local->Player_Camera->set_zoom(local->Player_Camera->get_zoom().linear_interpolate(target, slowed ? SLOW_ZOOM_SHARE : BACK_SHARE));
}

void DizarorUzez_DeadBody::on_slow_motion_end() {
    // Set before the owner is checked, so a corpse that is not the local player's also eases speed
    // and zoom back.
    Dead_Anim_End = true;
    Global* global = Global::get();
    // Matching ids are not enough: the id must still lead to a living object, or a freed player
    // could start game over.
    if (global && object_from_id(Player) && global->Player == Player) global->Game_Over();
}

}  // namespace ff::game

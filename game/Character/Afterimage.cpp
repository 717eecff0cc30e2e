/*
 * Leaves copies of the owner's body sprite in the scene as a trail. One timer drives two modes, a
 * plain one and a bullet-time one, which share has_Started so that they never run together;
 * dodge_afterimage() stands apart and counts its own calls instead. All of them end in
 * create_afterimage(), which takes the texture and grid cached by set_afterimage() but reads
 * frame, flip and scale from the live sprite.
 */
#include "game/Character/Afterimage.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Character/Afterimage_Sprite.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Afterimage)

void Afterimage::bind(ClassInfo& c) {
    using A = Afterimage;
    c.property("Body_Tex", &A::Body_Tex);
    c.property("Hframes", &A::Hframes);
    c.property("Vframes", &A::Vframes);
    c.property("has_Started", &A::has_Started);
    c.property("in_BulletTime", &A::in_BulletTime);
    c.property("Afterimage_Offset_y", &A::Afterimage_Offset_y);
    c.property("Dodge_Afterimage_Cooldown", &A::Dodge_Afterimage_Cooldown);
    c.method("set_afterimage", &A::set_afterimage, CALL_SCRIPT);
    c.method("start_afterimage", &A::start_afterimage, CALL_SCRIPT);
    c.method("stop_afterimage", &A::stop_afterimage, CALL_SCRIPT);
    c.method("start_bullettime_afterimage", &A::start_bullettime_afterimage, CALL_SCRIPT);
    c.method("stop_bullettime_afterimage", &A::stop_bullettime_afterimage, CALL_SCRIPT);
    c.method("dodge_afterimage", &A::dodge_afterimage, CALL_SCRIPT);
    c.method("create_afterimage", &A::create_afterimage, CALL_SCRIPT);
}

// Hands back a node with no parent yet: the caller hangs it under the owner, where body() looks
// for the sprite. The timer's name must match the one _ready() looks up.
Afterimage* Afterimage::build(double period) {
    auto* trail = new Afterimage();
    trail->set_name("Afterimage");
    trail->Falling_Period = period;
    trail->add_new<Timer>("Timer", period);
    return trail;
}

void Afterimage::_ready() {
    Node2D::_ready();
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    if (timer_) timer_->signal_timeout.connect(this, &Afterimage::create_afterimage);
    set_afterimage();
}

Sprite* Afterimage::body() const {
    const Node* owner = get_parent();
    return owner ? dynamic_cast<Sprite*>(owner->get_node_or_null("Body/BodySprite")) : nullptr;
}

// Must be called again if the sprite's texture or frame grid changes, or later copies keep the old
// ones.
void Afterimage::set_afterimage() {
    const Sprite* picture = body();
    if (!picture) return;
    Body_Tex = picture->get_texture_path();
    Hframes = picture->get_hframes();
    Vframes = picture->get_vframes();
}

void Afterimage::start_afterimage() {
    if (has_Started || in_BulletTime) return;
    has_Started = true;
    create_afterimage();
    if (timer_) timer_->start(Falling_Period);
}

void Afterimage::stop_afterimage() {
    // Bullet time has the timer then, and only stop_bullettime_afterimage() ends it.
    if (in_BulletTime) return;
    has_Started = false;
    if (timer_) timer_->stop();
}

void Afterimage::start_bullettime_afterimage() {
    if (has_Started) return;
    has_Started = true;
    if (timer_) timer_->start(BULLETTIME_PERIOD);
    // Made before in_BulletTime goes up, so this first copy has COPY_TINT and the timer's later
    // ones BULLETTIME_TINT.
    create_afterimage();
    in_BulletTime = true;
}

void Afterimage::stop_bullettime_afterimage() {
    if (!in_BulletTime) return;
    in_BulletTime = false;
    has_Started = false;
    if (timer_) timer_->stop();
}

// Makes one copy per DODGE_PERIOD calls: were it 3, the call that makes a copy leaves the counter
// at 2, the next two bring it to 0, and the fourth makes another.
void Afterimage::dodge_afterimage() {
    if (Dodge_Afterimage_Cooldown <= 0) {
        create_afterimage();
        Dodge_Afterimage_Cooldown = DODGE_PERIOD;
    }
    --Dodge_Afterimage_Cooldown;
}

// Copies stay where they were left, so they go in the scene, not under the owner.
Node* Afterimage::copy_parent() const {
    if (const Global* global = Global::get())
        if (Node* scene = global->get_current_scene()) return scene;
    return get_tree() ? get_tree()->get_current_scene() : nullptr;
}

void Afterimage::create_afterimage() {
    Node* scene = copy_parent();
    if (!scene) return;
    auto* copy = Afterimage_Sprite::build();
    copy->set_texture_path(Body_Tex);
    copy->set_hframes(Hframes);
    copy->set_vframes(Vframes);
    const Sprite* picture = body();
    if (picture) {
        copy->set_frame(picture->get_frame());
        copy->set_flip_h(picture->is_flipped_h());
        copy->set_scale(picture->get_global_transform().get_scale());
    }
    copy->set_self_modulate(in_BulletTime ? BULLETTIME_TINT : COPY_TINT);
    scene->add_child(copy);
    // Set after add_child(), so the global position is worked out with the parent in place; an
    // offset of 8 turns (100, 50) into (100, 42).
    copy->set_global_position(get_global_position() - Vector2(0, Afterimage_Offset_y));
}

}  // namespace ff::game

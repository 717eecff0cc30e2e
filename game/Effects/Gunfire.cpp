/*
 * Sets up a flash that waits hidden for play(), which runs the sprite from frame 0 and a fade to
 * clear side by side. The row gives it no timer, so the sprite's last frame is what leads to
 * finished().
 */
#include "game/Effects/Gunfire.h"

#include "engine/render/AnimatedSprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Gunfire)

namespace {
// Just under the sprite's own run of 4 frames at 12 per second, about 0.33 seconds, so the flash
// is clear before it is hidden.
constexpr double FADE_SECONDS = 0.3;

Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sprite_Animation = "Gunfire01";
    r.Sprite_Color = Color::from_rgba8(255, 220, 120);
    r.Self_Start = false;
    r.Frees_On_Sprite = true;
    return r;
}

AnimationRef fade_out() {
    auto anim = std::make_shared<Animation>();
    anim->length = FADE_SECONDS;
    const int alpha = anim->add_value_track(".", "modulate");
    anim->insert_value_key(alpha, 0, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(alpha, FADE_SECONDS, Variant(Color(1, 1, 1, 0)));
    return anim;
}
}  // namespace

void Gunfire::bind(ClassInfo& c) {
    c.property("is_Activated", &Gunfire::is_Activated);
    c.property("Destroy", &Gunfire::Destroy);
    c.method("play", &Gunfire::play, CALL_SCRIPT);
}

Gunfire::Gunfire() : One_Shot_Effect(effect_row()) { set_name("Gunfire"); }

Node* Gunfire::build() {
    Node* e = make<Gunfire>();
    e->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("fade out", fade_out());
    return e;
}

void Gunfire::_ready() {
    One_Shot_Effect::_ready();
    hide();
}

void Gunfire::play() {
    is_Activated = true;
    show();
    if (sprite()) {
        sprite()->set_frame(0);
        sprite()->play(row_.Sprite_Animation);
    }
    if (auto* fade = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        // Stopped first so a second play() during a fade begins again from full alpha.
        fade->stop();
        fade->play("fade out");
    }
}

void Gunfire::finished() {
    hide();
    if (Destroy) queue_free();
    else is_Activated = false;
}

}  // namespace ff::game

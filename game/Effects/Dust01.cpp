/*
 * Plays a reusable dust puff: play() places it, restarts its sprite and the "fade out" animation,
 * and shows it. When that animation finishes, finished() hides the node and clears is_Occupied, so
 * the owner can tell which puffs are free. The node is never freed here. Derived scenes can reuse
 * add_puff_parts() under another sprite animation name and override finished().
 */
#include "game/Effects/Dust01.h"

#include "engine/render/AnimatedSprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dust01)

namespace {
// A pale puff that swells as it fades, drawn from the shared particle dot.
constexpr const char* PUFF_PICTURE = "Placeholder/Particle.png";
constexpr Color PUFF_COLOR = Color::from_rgba8(214, 196, 160, 220);
constexpr double PUFF_SECONDS = 0.4;
constexpr Vector2 PUFF_START_SCALE{2, 1.5};
constexpr Vector2 PUFF_END_SCALE{4, 2.5};
// The puff sits on the ground, its bottom at the played point.
constexpr Vector2 PUFF_OFFSET{0, -6};

AnimationRef fade_out() {
    auto anim = std::make_shared<Animation>();
    anim->length = PUFF_SECONDS;
    // Both tracks address the sprite by node name, which must stay the same as in
    // add_puff_parts().
    const int alpha = anim->add_value_track("AnimatedSprite", "modulate");
    anim->insert_value_key(alpha, 0, Variant(PUFF_COLOR));
    // Only alpha changes between the keys, from 220 of 255 to 0; the colour is repeated so the
    // puff does not shift in hue.
    anim->insert_value_key(alpha, PUFF_SECONDS, Variant(Color(PUFF_COLOR.r, PUFF_COLOR.g, PUFF_COLOR.b, 0)));
    const int size = anim->add_value_track("AnimatedSprite", "scale");
    anim->insert_value_key(size, 0, Variant(PUFF_START_SCALE));
    anim->insert_value_key(size, PUFF_SECONDS, Variant(PUFF_END_SCALE));
    return anim;
}
}  // namespace

void Dust01::bind(ClassInfo& c) {
    c.property("Display_pos", &Dust01::Display_pos);
    c.property("is_Occupied", &Dust01::is_Occupied);
    c.method("play", &Dust01::play, CALL_SCRIPT);
}

Node* Dust01::build() {
    auto* puff = new Dust01();
    add_puff_parts(puff, "default");
    return puff;
}

void Dust01::add_puff_parts(Node2D* puff, const char* anim) {
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_animation(anim);
    frames->add_frame(anim, load_texture(PUFF_PICTURE));
    frames->set_animation_loop(anim, false);
    auto* sprite = puff->add_new<AnimatedSprite>("AnimatedSprite", frames);
    sprite->set_animation(anim);
    sprite->set_position(PUFF_OFFSET);
    auto* player = puff->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("fade out", fade_out());
}

Dust01::Dust01() { set_name("Dust01"); }

void Dust01::_ready() {
    Node2D::_ready();
    sprite_ = dynamic_cast<AnimatedSprite*>(get_node_or_null("AnimatedSprite"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // This signal is what ends a puff. Without it the node would stay visible and occupied.
    if (animation_) animation_->signal_animation_finished.connect(this, &Dust01::on_animation_finished);
    hide();
}

void Dust01::play(Vector2 pos, double dir) {
    is_Occupied = true;
    Display_pos = pos;
    set_global_position(pos);
    if (sprite_) {
        if (dir != 0) sprite_->set_flip_h(dir < 0);
        // Sprite_Animation must name the animation given to add_puff_parts(), so a derived puff
        // sets both alike.
        sprite_->set_animation(Sprite_Animation);
        sprite_->set_frame(0);
        sprite_->play();
    }
    if (animation_) {
        // Stopping first makes a puff replayed in mid-fade start again at full colour and small
        // size.
        animation_->stop();
        animation_->play("fade out");
    }
    show();
}

void Dust01::_process(double delta) {
    // The parent's movement would carry the puff along, so the stored point is reapplied every
    // frame while it shows.
    if (is_visible()) set_global_position(Display_pos);
    Node2D::_process(delta);
}

void Dust01::on_animation_finished(const String& name) {
    // Other animations added to the player do not end the puff.
    if (name == "fade out") finished();
}

void Dust01::finished() {
    hide();
    is_Occupied = false;
}

}  // namespace ff::game

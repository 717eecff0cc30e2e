/*
 * Builds the corpse node and gives it its picture, hurt effect and death voice. build() assembles
 * the parts under fixed names, and the other methods look them up by those names, passing over a
 * missing one. set_deadbody() fills both sprites and calls play(), which starts the visuals at
 * once but puts the voice off until _ready() when the corpse is outside the tree. The voice_waits_
 * flag carries that request between the two.
 */
#include "game/Character/DeadBody.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/Texture.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DeadBody)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 BODY_SIZE{40, 20};
constexpr double HURT_SECONDS = 0.3;
// A little larger than the body, so it goes only once wholly off screen.
constexpr Rect2 SCREEN_RECT{-32, -32, 64, 64};
}  // namespace

void DeadBody::bind(ClassInfo& c) {
    c.property("Dead_Voice", &DeadBody::Dead_Voice);
    c.method("set_deadbody", &DeadBody::set_deadbody, CALL_SCRIPT);
    c.method("play", &DeadBody::play, CALL_SCRIPT);
}

Node* DeadBody::build() {
    auto* body = new DeadBody();
    body->set_name("DeadBody");
    // On no layer itself, so bodies looking for others by layer do not find it, while its mask
    // still lets it rest on ground and platforms.
    body->set_collision_layer(0);
    body->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    body->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(BODY_SIZE));
    body->add_new<AnimatedSprite>("AnimatedSprite");
    body->add_new<AnimatedSprite>("AnimatedSprite2");
    body->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("hurt", fade_animation("AnimatedSprite2", HURT_SECONDS, 1, 0));
    body->add_child(new Sound_Effect());
    auto* notifier = body->add_new<VisibilityNotifier2D>("VisibilityNotifier2D", SCREEN_RECT);
    // Freed through the queue because the signal comes from the corpse's own child, which must
    // outlive its emission.
    notifier->signal_screen_exited.connect(body, [body] { body->queue_free(); });
    return body;
}

DeadBody::DeadBody() { Name = "DeadBody"; }

AnimatedSprite* DeadBody::sprite(const char* name) const { return dynamic_cast<AnimatedSprite*>(get_node_or_null(name)); }

void DeadBody::set_deadbody(const String& tex, int64_t dead_voice) {
    // Both sprites share this one set of frames, so the fading copy matches the picture under it.
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_frame("default", load_texture(tex));
    for (const char* name : {"AnimatedSprite", "AnimatedSprite2"})
        if (AnimatedSprite* s = sprite(name)) s->set_sprite_frames(frames);
    // Must be set before play(), which reads it to decide whether there is a voice.
    Dead_Voice = dead_voice;
    play();
}

// The voice needs the sound node in the tree: a corpse not yet added waits
// for its ready.
void DeadBody::play() {
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("hurt");
    if (AnimatedSprite* flash = sprite("AnimatedSprite")) flash->set_shader_param("active", Variant(true));
    if (Dead_Voice == 0) return;
    if (is_inside_tree())
        play_voice();
    else
        voice_waits_ = true;
}

void DeadBody::_ready() {
    Network_Rigidbody::_ready();
    if (voice_waits_) play_voice();
}

void DeadBody::play_voice() {
    // Cleared first, so a later ready does not repeat the voice.
    voice_waits_ = false;
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect")))
        sound->play_character_sound(static_cast<uint32_t>(Dead_Voice));
}

}  // namespace ff::game

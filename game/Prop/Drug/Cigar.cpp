/*
 * Runs smoking from an animation instead of the consuming timer. use_prop() lights the cigar and
 * plays the animation, whose method keys call play_smoking_sound() at the start and create_smoke()
 * at PUFF_AT. The puff adds the smoke, spends a use and gives the buff. light() switches the tip,
 * the glow and the reveal area together, and cancel() puts them out.
 */
#include "game/Prop/Drug/Cigar.h"

#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Invisible_Enemy_Detect_Area.h"
#include "game/Game_Data/Collision_Layers.h"

#include <memory>

namespace ff::game {
namespace {

namespace L = Collision_Layers;

constexpr uint32_t SMOKING_SOUND = 1557449514;
constexpr const char* USE_CIGAR = "Use_Cigar";
// A release before this second stops the animation ahead of create_smoke(), so it costs no use and
// gives no buff.
constexpr double PUFF_AT = 1.0;
constexpr double SMOKE_SECONDS = 1.5;
constexpr Vector2 SMOKE_POINT{6, -4};
constexpr Vector2 REVEAL_SIZE{240, 160};

AnimationRef use_cigar_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SMOKE_SECONDS;
    const int calls = anim->add_method_track(".");
    // The keys call by name, so these strings must match the names registered in bind().
    anim->insert_method_key(calls, 0, "play_smoking_sound");
    anim->insert_method_key(calls, PUFF_AT, "create_smoke");
    return anim;
}

}  // namespace

FF_IMPLEMENT_CLASS(Cigar)

void Cigar::bind(ClassInfo& c) {
    c.method("play_smoking_sound", &Cigar::play_smoking_sound, CALL_ANIMATION);
    c.method("create_smoke", &Cigar::create_smoke, CALL_ANIMATION);
}

// The empty timer name makes dress() add no timer and lets the base's _ready() return without a
// warning.
Node* Cigar::build() {
    // The animation, not a timer, decides when a puff is taken.
    auto* cigar = make<Cigar>("Cigar", "", 0, true);
    auto* lit = cigar->add_new<Sprite>("Cigar_Light");
    lit->set_texture_path("Picture/Props/Drug/Cigar_Light.png");
    lit->hide();
    cigar->add_new<Light2D>("Light2D")->set_enabled(false);
    cigar->add_new<Node2D>("Smoke_Point")->set_position(SMOKE_POINT);
    auto* reveal = Invisible_Enemy_Detect_Area::build(REVEAL_SIZE, L::bit(L::ENEMY) | L::bit(L::HIDDEN_PLAYER));
    reveal->set_name("Invisible_Detect_Area");
    // Off until light(true), so a cigar that is merely held reveals nobody.
    reveal->monitoring = false;
    cigar->add_child(reveal);
    cigar->add_new<AnimationPlayer>("AnimationPlayer")->add_animation(USE_CIGAR, use_cigar_animation());
    return cigar;
}

Cigar::Cigar() = default;

void Cigar::_ready() {
    Consumable_Basic::_ready();
    player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

void Cigar::light(bool on) {
    if (auto* lit = dynamic_cast<Sprite*>(get_node_or_null("Cigar_Light"))) lit->set_visible(on);
    if (auto* glow = dynamic_cast<Light2D*>(get_node_or_null("Light2D"))) glow->set_enabled(on);
    // The area's switch is deferred, so it takes effect after this call, later than the sprite and
    // the glow.
    if (Node* reveal = get_node_or_null("Invisible_Detect_Area")) reveal->set_deferred("monitoring", Variant(on));
}

void Cigar::use_prop() {
    show();
    light(true);
    if (player_) player_->play(USE_CIGAR);
}

void Cigar::cancel() {
    light(false);
    if (player_) player_->stop();
}

void Cigar::play_smoking_sound() { play_sound(SMOKING_SOUND); }

void Cigar::create_smoke() {
    Character_basics* body = holder();
    // Without a holder the puff is dropped before a use is spent.
    if (!body) return;
    if (Node* smoke = SceneRegistry::get().instance("Effects/Cigar_Smoke")) {
        // The smoke belongs to the holder, not the cigar, so it does not move or vanish with the
        // prop. Its global position is set after it has its parent, since that position is worked
        // out against the parent.
        body->add_child(smoke);
        if (auto* puff = dynamic_cast<Node2D*>(smoke); puff && get_node_or_null("Smoke_Point"))
            puff->set_global_position(static_cast<Node2D*>(get_node_or_null("Smoke_Point"))->get_global_position());
    }
    spend_use();
    give_buff("Prop/Drug/Buff_Quick_Response");
}

}  // namespace ff::game

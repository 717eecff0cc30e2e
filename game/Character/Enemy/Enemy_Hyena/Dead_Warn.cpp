/*
 * Builds a short warning out of a ring picture, a gunshot circle and one animation, and lets that
 * animation drive the rest. build hangs the children that warn and alert later look up by name.
 * warn starts "Warn", which grows the ring and calls alert through a method key, and then hands
 * the node to free_when_finished. The ring and the circle share WARN_RADIUS, so what is drawn
 * matches what is heard.
 */
#include "game/Character/Enemy/Enemy_Hyena/Dead_Warn.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dead_Warn)

namespace {
constexpr const char* RING_PICTURE = "Picture/Character/Enemy_Hyena/Dead_Warn.png";
// The ring picture's radius, px: the ring grows from a dot to the circle's reach.
constexpr double RING_RADIUS = 32;
constexpr double RING_ALPHA = 0.35;

AnimationRef warn_animation() {
    AnimationRef anim = fade_animation("Range", Dead_Warn::WARN_SECONDS, RING_ALPHA, 0);
    const int scale = anim->add_value_track("Range", "scale");
    anim->insert_value_key(scale, 0, Variant(Vector2(0.1, 0.1)));
    // The scale that brings the picture to full reach: 400 / 32 = 12.5. The ring thus grows from
    // 0.1 * 32 = 3.2 px to 400 px.
    const double reach = Dead_Warn::WARN_RADIUS / RING_RADIUS;
    anim->insert_value_key(scale, Dead_Warn::WARN_SECONDS, Variant(Vector2(reach, reach)));
    anim->insert_method_key(anim->add_method_track("."), Dead_Warn::ALERT_AT, "alert");
    return anim;
}
}  // namespace

void Dead_Warn::bind(ClassInfo& c) {
    c.method("warn", &Dead_Warn::warn, CALL_SCRIPT);
    // The animation's method key finds alert by this string, so the two names must change
    // together.
    c.method("alert", &Dead_Warn::alert, CALL_SCRIPT | CALL_ANIMATION);
}

Node* Dead_Warn::build() {
    auto* warning = new Dead_Warn();
    auto* ring = warning->add_new<Sprite>("Range");
    ring->set_texture_path(RING_PICTURE);
    // Zero alpha keeps the ring unseen until the animation colours it.
    ring->set_modulate(Color(1, 1, 1, 0));
    Gunshots_Alert_Area* circle = Gunshots_Alert_Area::build();
    circle->Influence_Range = WARN_RADIUS;
    warning->add_child(circle);
    warning->add_new<AnimationPlayer>("Range_AnimationPlayer")->add_animation("Warn", warn_animation());
    return warning;
}

Dead_Warn::Dead_Warn() { set_name("Dead_Warn"); }

void Dead_Warn::warn() {
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("Range_AnimationPlayer"));
    if (player && player->has_animation("Warn")) player->play("Warn");
    else log_warning(cat(get_name(), " 没有警告动画，直接移除"));
    // Reached on both paths, even with a null player, so a warning without its animation is handed
    // over for freeing too.
    free_when_finished(*this, player);
}

void Dead_Warn::alert() {
    if (auto* circle = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"))) circle->warning();
}

}  // namespace ff::game

/*
 * Builds a ground mark that removes itself: the end of "Mark" starts the timer, its timeout plays
 * "dead", and the end of "dead" frees the node, so the code that spawns one only has to add it to
 * a scene and place it.
 */
#include "game/UI/Skill_UI/Location_Mark.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Location_Mark)

namespace {
constexpr const char* PICTURE = "Placeholder/Particle.png";
constexpr Color COLOR = Color::from_rgba8(90, 230, 120);
constexpr Vector2 SCALE{4, 2};
}  // namespace

Node* Location_Mark::build() {
    auto* mark = new Location_Mark();
    auto* picture = mark->add_new<Sprite>("Sprite");
    picture->set_texture_path(PICTURE);
    picture->set_modulate(COLOR);
    picture->set_scale(SCALE);
    mark->add_new<Timer>("Timer", STAY_SECONDS, true);
    auto* anim = mark->add_new<AnimationPlayer>("AnimationPlayer");
    // Both fades act on the mark itself and not on the Sprite, so the green modulate set on the
    // picture is not overwritten.
    anim->add_animation("Mark", fade_animation(".", MARK_SECONDS, 0, 1));
    anim->add_animation("dead", fade_animation(".", DEAD_SECONDS, 1, 0));
    return mark;
}

Location_Mark::Location_Mark() { set_name("Location_Mark"); }

void Location_Mark::_ready() {
    Node2D::_ready();
    auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    // With either child absent the chain could not reach its end, so the mark goes at once instead
    // of staying on the ground.
    if (!anim || !timer) {
        queue_free();
        return;
    }
    anim->signal_animation_finished.connect(this, &Location_Mark::on_animation_finished);
    timer->signal_timeout.connect(this, [anim] { anim->play("dead"); });
    show();
    anim->play("Mark");
}

void Location_Mark::on_animation_finished(const String& animation) {
    if (animation == "Mark") {
        if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start();
    } else if (animation == "dead") {
        queue_free();
    }
}

}  // namespace ff::game

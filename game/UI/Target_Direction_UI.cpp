/*
 * Turns an arrow toward a world position and hides it when the target is near.
 * show_target_direction stores the target and starts the per-frame update, which recomputes
 * visibility and rotation from the node's current place until hide_target_direction stops it. The
 * swing of the animation moves just the child rectangle, so it never disturbs the node's own
 * rotation.
 */
#include "game/UI/Target_Direction_UI.h"

#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Target_Direction_UI)

namespace {
constexpr Vector2 ARROW_SIZE{28, 8};
constexpr Color ARROW_COLOR = Color::from_rgba8(255, 214, 92);
constexpr double RUN_SECONDS = 0.6, RUN_STRIDE = 10;

// The arrow steps toward the target and back, so the eye finds it.
AnimationRef running() {
    auto anim = std::make_shared<Animation>();
    anim->length = RUN_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Arrow", "position");
    // The track sets the whole position, so each key repeats the y of -4 that keeps the bar
    // centred. x goes from 0 to 10 at 0.3 s and back to 0 at 0.6 s; equal first and last keys let
    // the loop close without a jump.
    const Vector2 rest{0, -ARROW_SIZE.y / 2};
    anim->insert_value_key(track, 0, Variant(rest));
    anim->insert_value_key(track, RUN_SECONDS / 2, Variant(rest + Vector2(RUN_STRIDE, 0)));
    anim->insert_value_key(track, RUN_SECONDS, Variant(rest));
    return anim;
}
}  // namespace

void Target_Direction_UI::bind(ClassInfo& c) {
    c.property("is_Activated", &Target_Direction_UI::is_Activated);
    c.property("Target_Position", &Target_Direction_UI::Target_Position);
    c.method("show_target_direction", &Target_Direction_UI::show_target_direction, CALL_SCRIPT);
    c.method("hide_target_direction", &Target_Direction_UI::hide_target_direction, CALL_SCRIPT);
}

Target_Direction_UI* Target_Direction_UI::build(Vector2 at) {
    auto* arrow = new Target_Direction_UI();
    arrow->set_position(at);
    auto* rect = arrow->add_new<ColorRect>("Arrow", "Arrow", ARROW_COLOR);
    // Half the height above the origin puts the pivot at the middle of the left edge, so the bar
    // swings around that end.
    rect->set_rect(Rect2({0, -ARROW_SIZE.y / 2}, ARROW_SIZE));
    rect->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    arrow->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Runing", running());
    arrow->hide();
    return arrow;
}

Target_Direction_UI::Target_Direction_UI() { set_name("Target_Direction_UI"); }

void Target_Direction_UI::_ready() {
    Node2D::_ready();
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // is_Activated is a bound property and may be set before the node is ready, so processing
    // follows it.
    set_process(is_Activated);
}

void Target_Direction_UI::show_target_direction(Vector2 pos) {
    Target_Position = pos;
    show();
    if (animation_) animation_->play("Runing");
    is_Activated = true;
    set_process(true);
    // Runs after show() and may hide the arrow again at once when the target is already near.
    point_at_target();
}

void Target_Direction_UI::hide_target_direction() {
    hide();
    if (animation_) animation_->stop();
    is_Activated = false;
    // Processing has to stop too, or the next frame's point_at_target would make a far target's
    // arrow visible again.
    set_process(false);
}

void Target_Direction_UI::_process(double delta) {
    point_at_target();
    Node2D::_process(delta);
}

// The arrow turns with the target and steps aside once the player is there.
void Target_Direction_UI::point_at_target() {
    const Vector2 to_target = Target_Position - get_global_position();
    // Changes visibility alone: is_Activated stays true, so the arrow returns once the distance
    // exceeds NEAR_DISTANCE again.
    set_visible(to_target.length() > NEAR_DISTANCE);
    set_rotation(to_target.angle());
}

}  // namespace ff::game

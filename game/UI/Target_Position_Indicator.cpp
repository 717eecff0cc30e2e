/*
 * Swings a bar round the middle of the screen to point from the camera toward a world position.
 * build makes the nodes, _ready looks them up by name and leaves processing off, and
 * show_position_indicator stores the target and turns processing on. From then on _process turns
 * the pointer and fades it out or back in as the player crosses NEAR_DISTANCE.
 */
#include "game/UI/Target_Position_Indicator.h"

#include "engine/render/Camera2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Node2D.h"
#include "engine/ui/ColorRect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Target_Position_Indicator)

namespace {
constexpr Vector2 POINTER_SIZE{48, 10};
constexpr Color POINTER_COLOR = Color::from_rgba8(255, 214, 92);
constexpr double SHOW_SECONDS = 0.3;
}  // namespace

void Target_Position_Indicator::bind(ClassInfo& c) {
    c.property("Target_Position", &Target_Position_Indicator::Target_Position);
    c.property("is_Showed", &Target_Position_Indicator::is_Showed);
    c.method("show_position_indicator", &Target_Position_Indicator::show_position_indicator, CALL_SCRIPT);
    c.method("hide_position_indicator", &Target_Position_Indicator::hide_position_indicator, CALL_SCRIPT);
}

Target_Position_Indicator* Target_Position_Indicator::build() {
    auto* widget = new Target_Position_Indicator();
    widget->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* pointer = widget->add_new<Control>("Pointer");
    pointer->set_mouse_filter(MOUSE_FILTER_IGNORE);
    pointer->set_position(SCREEN_CENTRE);
    // The bar starts at the centre and reaches out along the direction.
    auto* bar = pointer->add_new<ColorRect>("Bar", "Bar", POINTER_COLOR);
    // Half the thickness above the origin, (0, -5, 48, 10), so the bar turns about the middle of
    // its left end and points right at rotation 0.
    bar->set_rect(Rect2(0, -POINTER_SIZE.y / 2, POINTER_SIZE.x, POINTER_SIZE.y));
    bar->set_mouse_filter(MOUSE_FILTER_IGNORE);
    widget->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation("Pointer", SHOW_SECONDS, 0, 1));
    widget->hide();
    return widget;
}

Target_Position_Indicator::Target_Position_Indicator() { set_name("Target_Position_Indicator"); }

void Target_Position_Indicator::_ready() {
    Control::_ready();
    pointer_ = dynamic_cast<Control*>(get_node_or_null("Pointer"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    set_process(false);
}

void Target_Position_Indicator::show_position_indicator(Vector2 vector) {
    Target_Position = vector;
    set_process(true);
    show();
    if (animation_) animation_->play("show");
    is_Showed = true;
}

void Target_Position_Indicator::hide_position_indicator() {
    set_process(false);
    hide();
}

// Needs a non-null Player, which _process checks first. Only direct children are searched and the
// first camera wins: a player at (100, 50) with a camera offset of (0, -20) gives (100, 30).
Vector2 Target_Position_Indicator::camera_centre() const {
    Vector2 centre = Player->get_global_position();
    for (Node* child : Player->get_children())
        if (const auto* camera = dynamic_cast<const Camera2D*>(child)) return centre + camera->get_offset();
    return centre;
}

void Target_Position_Indicator::_process(double delta) {
    if (Player && pointer_) {
        const Vector2 to_target = Target_Position - camera_centre();
        // A zero vector has no direction, so the pointer keeps its last rotation.
        if (to_target.length() > 0) pointer_->set_rotation(to_target.normalized().angle());
        // Arrival is measured from the player, not the camera centre, so a camera offset can't
        // change it.
        const bool near = (Target_Position - Player->get_global_position()).length() < NEAR_DISTANCE;
        // Equal flags mean the shown state is out of date. At 390 units with is_Showed true the
        // fade runs backwards and is_Showed turns false, so the next frame doesn't start it again.
        if (near == is_Showed && animation_) {
            if (near) animation_->play_backwards("show");
            else animation_->play("show");
            is_Showed = !near;
        }
    }
    Control::_process(delta);
}

}  // namespace ff::game

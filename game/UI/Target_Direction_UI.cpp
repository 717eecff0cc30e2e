#include "game/UI/Target_Direction_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Target_Direction_UI)

void Target_Direction_UI::bind(ClassInfo& c) {
    c.property("is_Activated", &Target_Direction_UI::is_Activated);
    c.property("Target_Position", &Target_Direction_UI::Target_Position);
    c.method("show_target_direction", &Target_Direction_UI::show_target_direction, CALL_SCRIPT);
    c.method("hide_target_direction", &Target_Direction_UI::hide_target_direction, CALL_SCRIPT);
}

Target_Direction_UI::Target_Direction_UI() { set_name("Target_Direction_UI"); }

void Target_Direction_UI::_ready() {
    Node2D::_ready();
    set_process(is_Activated);
}

void Target_Direction_UI::show_target_direction(Vector2 pos) {
    Target_Position = pos;
    is_Activated = true;
    set_process(true);
    point_at_target();
}

void Target_Direction_UI::hide_target_direction() {
    is_Activated = false;
    set_process(false);
    hide();
}

void Target_Direction_UI::_process(double delta) {
    point_at_target();
    Node2D::_process(delta);
}

// The arrow turns with the target and steps aside once the player is there.
void Target_Direction_UI::point_at_target() {
    const Vector2 to_target = Target_Position - get_global_position();
    set_visible(to_target.length() > NEAR_DISTANCE);
    set_rotation(to_target.angle());
}

}  // namespace ff::game

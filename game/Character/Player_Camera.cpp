/*
 * Moves the view every physics step toward the player's aim, unless Lock_Camera is set, and tunes
 * the smoothing to the fall speed. Conversations and cut-scenes go through tween_view, which
 * blends zoom and position by calling this camera's own bound methods by name. Shake, drunk sway
 * and snow are child nodes that build() adds and _ready() looks up; the public calls for them are
 * thin forwards that do nothing when the part is missing.
 */
#include "game/Character/Player_Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Tween.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Drunk_Effects.h"
#include "game/Effects/ScreenShake.h"
#include "game/Effects/Snowstorm.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Player_Camera)

namespace {
// A fall this fast (px/s x 0.01) gets the quickest catch-up.
constexpr double FALL_SMOOTHING = 0.01;
constexpr double MIN_SMOOTHING = 5;
constexpr double MAX_SMOOTHING = 10;

// The dead zone is subtracted, so the lean grows from 0 at its edge instead of jumping. With x 500
// and a dead zone of 200 it is 0.35 * 300 = 105; with y -700 and a dead zone of 100 it would be
// -210 and is held at -180.
double lean(double d, double dead_zone, double lo, double hi) {
    if (std::abs(d) < dead_zone) return 0;
    return std::clamp(Player_Camera::LEAN * (d - std::copysign(dead_zone, d)), lo, hi);
}
}  // namespace

void Player_Camera::bind(ClassInfo& c) {
    using C = Player_Camera;
    c.property("Camera_Mode", &C::Camera_Mode);
    c.method("camera_advance", &C::camera_advance, CALL_SCRIPT);
    c.method("camera_advance_global", &C::camera_advance_global, CALL_SCRIPT);
    c.method("camera_reset", &C::camera_reset, CALL_SCRIPT);
    c.method("camera_zoom_in", &C::camera_zoom_in, CALL_SCRIPT);
    c.method("camera_set_position", &C::camera_set_position, CALL_SCRIPT);
    c.method("camera_set_position_global", &C::camera_set_position_global, CALL_SCRIPT);
    c.method("start_snowstorm", &C::start_snowstorm, CALL_SCRIPT);
    c.method("stop_snowstorm", &C::stop_snowstorm, CALL_SCRIPT);
    c.method("add_trauma", &C::add_trauma, CALL_SCRIPT);
    c.method("screen_shake", &C::screen_shake, CALL_SCRIPT);
    c.method("screen_shake_II", &C::screen_shake_II, CALL_SCRIPT);
    c.method("stop_screen_shake_II", &C::stop_screen_shake_II, CALL_SCRIPT);
    c.method("start_drunk", &C::start_drunk, CALL_SCRIPT);
    c.method("stop_drunk", &C::stop_drunk, CALL_SCRIPT);
    c.method("reduce_drunk", &C::reduce_drunk, CALL_SCRIPT);
    c.method("get_drunk_time_left", &C::get_drunk_time_left, CALL_SCRIPT);
}

Player_Camera* Player_Camera::build() {
    auto* camera = new Player_Camera();
    camera->set_name("Player_Camera");
    camera->set_smoothing_enabled(true);
    camera->set_rotating(true);
    camera->set_offset({0, ScreenShake::VIEW_LIFT});
    camera->add_child(ScreenShake::build());
    camera->add_child(Drunk_Effects::build());
    camera->add_child(Snowstorm::build());
    // _ready() finds the tween by this name, and tween_view does nothing without it.
    camera->add_new<Tween>("Tween");
    return camera;
}

void Player_Camera::_ready() {
    Camera2D::_ready();
    player_ = dynamic_cast<Character_Player_Basic*>(get_parent());
    if (Node* part = get_node_or_null("ScreenShake")) Screen_Shake = part->get_instance_id();
    if (Node* part = get_node_or_null("Drunk_Effects")) Drunk_Effects = part->get_instance_id();
    snow_ = dynamic_cast<Snowstorm*>(get_node_or_null("Snowstorm"));
    tween_ = dynamic_cast<Tween*>(get_node_or_null("Tween"));
    // The player's shake signal runs straight to the child, not through screen_shake below.
    if (ScreenShake* s = shake(); s && player_)
        player_->signal_screen_shake.connect(s, &ScreenShake::screen_shake);
}

ScreenShake* Player_Camera::shake() const { return object_cast<ScreenShake>(Screen_Shake); }
::ff::game::Drunk_Effects* Player_Camera::drunk() const {
    // Inside this class the id member Drunk_Effects hides the class of that name, so the type is
    // spelled out from the global namespace.
    return object_cast<::ff::game::Drunk_Effects>(Drunk_Effects);
}

Vector2 Player_Camera::look_ahead(Vector2 d) {
    return {lean(d.x, DEAD_ZONE.x, -MAX_LEAN_X, MAX_LEAN_X), lean(d.y, DEAD_ZONE.y, MIN_LEAN_Y, MAX_LEAN_Y)};
}

void Player_Camera::_physics_process(double delta) {
    if (player_) {
        // The distance is measured from the camera, which last step's lean has already moved. For
        // an aim 500 px to the right of an unscaled, unrotated player the lean goes 105, then
        // 68.25, then about 81, and settles near 78.
        if (!player_->Lock_Camera) set_position(look_ahead(player_->Aim - get_global_position()));
        // A fall at 700 px/s gives 7; below 500, at rest or rising it stays at 5, and from 1000 on
        // it stays at 10.
        set_smoothing_speed(std::clamp(FALL_SMOOTHING * player_->Velocity.y, MIN_SMOOTHING, MAX_SMOOTHING));
    }
    place_snow();
    Camera2D::_physics_process(delta);
}

void Player_Camera::place_snow() {
    // The view's centre is used rather than the node's position, because a smoothed view trails
    // behind the node.
    if (snow_) snow_->set_global_position(get_camera_screen_center() - Vector2(0, SNOW_ABOVE));
}

void Player_Camera::tween_view(Vector2 zoom, Vector2 pos, double seconds) {
    if (!tween_) return;
    // An earlier blend is dropped first, or two of them would write zoom and position at once. The
    // new one starts from the present values, so breaking in halfway makes no jump.
    tween_->remove_all();
    tween_->interpolate_method(this, "camera_zoom_in", get_zoom(), zoom, seconds, Tween::TRANS_SINE,
                               Tween::EASE_OUT);
    tween_->interpolate_method(this, "camera_set_position", get_position(), pos, seconds, Tween::TRANS_SINE,
                               Tween::EASE_OUT);
    tween_->start();
}

// The caller has to set Lock_Camera, or _physics_process overwrites the blended position with the
// lean.
void Player_Camera::camera_advance(Vector2 camera_pos) {
    // Bullet time ends before tween_view reads the zoom it starts from.
    if (player_) player_->quit_bullet_time();
    tween_view({CONVERSATION_ZOOM, CONVERSATION_ZOOM}, camera_pos, ADVANCE_SECONDS);
    if (player_ && player_->UI) player_->UI->enter_conversation();
}

// The position is blended in the parent's frame, so it lands on the global point.
void Player_Camera::camera_advance_global(Vector2 camera_pos) {
    const auto* parent = dynamic_cast<const Node2D*>(get_parent());
    // The point is converted once, with the parent's transform at the time of the call; if the
    // parent moves during the blend, the target moves along with it.
    camera_advance(parent ? parent->get_global_transform().affine_inverse().xform(camera_pos) : camera_pos);
}

void Player_Camera::camera_reset() {
    // The zero position is in the parent's frame, so the view comes back to the player itself.
    tween_view({1, 1}, Vector2(), RESET_SECONDS);
    if (player_ && player_->UI) player_->UI->quit_conversation();
    if (player_) player_->Lock_Camera = false;
}

void Player_Camera::camera_zoom_in(Vector2 zoom) {
    // Both parts must be above 0; a zoom such as (1, 0) is dropped whole and the last one stays.
    if (zoom.x > 0 && zoom.y > 0) set_zoom(zoom);
}

// This is also the step method of tween_view's blend, so it takes a position in the parent's
// frame.
void Player_Camera::camera_set_position(Vector2 pos) { set_position(pos); }
void Player_Camera::camera_set_position_global(Vector2 pos) { set_global_position(pos); }

void Player_Camera::start_snowstorm() {
    if (snow_) snow_->play();
}

void Player_Camera::stop_snowstorm() {
    if (snow_) snow_->stop();
}

void Player_Camera::add_trauma(double amount) {
    if (ScreenShake* s = shake()) s->add_trauma(amount);
}

void Player_Camera::screen_shake(double shake_length, double shake_power) {
    if (ScreenShake* s = shake()) s->screen_shake(shake_length, shake_power);
}

void Player_Camera::screen_shake_II(double shake_power) {
    if (ScreenShake* s = shake()) s->screen_shake_II(shake_power);
}

void Player_Camera::stop_screen_shake_II() {
    if (ScreenShake* s = shake()) s->stop_screen_shake_II();
}

void Player_Camera::start_drunk(int strength, double time) {
    if (auto* d = drunk()) d->start_drunk(strength, time);
}

void Player_Camera::stop_drunk() {
    if (auto* d = drunk()) d->stop_drunk();
}

void Player_Camera::reduce_drunk(int strength, double time) {
    if (auto* d = drunk()) d->reduce_drunk(strength, time);
}

double Player_Camera::get_drunk_time_left() const {
    const auto* d = drunk();
    // A missing part reads as no time left.
    return d ? d->get_drunk_time_left() : 0;
}

}  // namespace ff::game

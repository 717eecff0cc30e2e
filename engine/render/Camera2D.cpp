#include "engine/render/Camera2D.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"

#include <cmath>

namespace ff {

namespace {
// Every camera is in this group, so the tree lists them in tree order.
const String CAMERAS_GROUP = "_cameras";

// Right/bottom first, then left/top: a view wider than the limits ends up
// pinned to the left/top one.
double clamp_start(double start, double size, double lo, double hi) {
    if (start + size > hi) start = hi - size;
    if (start < lo) start = lo;
    return start;
}
}  // namespace

FF_IMPLEMENT_CLASS(Camera2D)

void Camera2D::bind(ClassInfo& c) {
    c.property("current", &Camera2D::is_current, &Camera2D::set_current);
    c.property("zoom", &Camera2D::get_zoom, &Camera2D::set_zoom);
    c.property("offset", &Camera2D::get_offset, &Camera2D::set_offset);
    c.property("limit_left", &Camera2D::get_limit_left, &Camera2D::set_limit_left);
    c.property("limit_top", &Camera2D::get_limit_top, &Camera2D::set_limit_top);
    c.property("limit_right", &Camera2D::get_limit_right, &Camera2D::set_limit_right);
    c.property("limit_bottom", &Camera2D::get_limit_bottom, &Camera2D::set_limit_bottom);
    c.property("smoothing_enabled", &Camera2D::is_smoothing_enabled, &Camera2D::set_smoothing_enabled);
    c.property("smoothing_speed", &Camera2D::get_smoothing_speed, &Camera2D::set_smoothing_speed);
    c.property("rotating", &Camera2D::is_rotating, &Camera2D::set_rotating);
    c.method("make_current", &Camera2D::make_current, CALL_SCRIPT);
    c.method("clear_current", &Camera2D::clear_current, CALL_SCRIPT);
    c.method("set_zoom", &Camera2D::set_zoom, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_zoom", &Camera2D::get_zoom, CALL_SCRIPT);
    c.method("get_camera_position", &Camera2D::get_camera_position, CALL_SCRIPT);
    c.method("get_camera_screen_center", &Camera2D::get_camera_screen_center, CALL_SCRIPT);
    c.method("reset_smoothing", &Camera2D::reset_smoothing, CALL_SCRIPT);
    c.method("force_update_scroll", &Camera2D::force_update_scroll, CALL_SCRIPT);
}

Camera2D::Camera2D() { add_to_group(CAMERAS_GROUP); }

void Camera2D::make_current() {
    current_ = true;
    if (!get_tree()) return;
    for (Node* n : get_tree()->get_nodes_in_group(CAMERAS_GROUP))
        if (auto* cam = dynamic_cast<Camera2D*>(n); cam && cam != this) cam->current_ = false;
}

void Camera2D::clear_current() { current_ = false; }

void Camera2D::set_zoom(Vector2 z) {
    if (!(z.x > 0) || !(z.y > 0)) {
        log_warning(cat("镜头缩放无效, 保持原值: (", z.x, ", ", z.y, ")"));
        return;
    }
    zoom_ = z;
}

void Camera2D::_enter_tree() {
    Node2D::_enter_tree();
    started_ = false;  // a camera (re)entering starts on its target
}

void Camera2D::_process(double delta) {
    const Vector2 target = get_global_position();
    // A non-number target (a script's division by zero) is passed over: one
    // such frame would otherwise stay in the smoothed centre for good.
    if (target.is_finite()) {
        if (!started_ || !smoothing_enabled_) {
            smoothed_ = target;
            started_ = true;
        } else {
            smoothed_ += (target - smoothed_) * clamp(smoothing_speed_ * delta, 0.0, 1.0);
        }
    }
    Node2D::_process(delta);
}

Vector2 Camera2D::followed() const {
    return smoothing_enabled_ && started_ ? smoothed_ : get_global_position();
}

void Camera2D::reset_smoothing() {
    smoothed_ = get_global_position();
    started_ = true;
}

void Camera2D::force_update_scroll() {
    if (!started_) reset_smoothing();
}

Vector2 Camera2D::get_camera_screen_center() const {
    const Vector2 size = logical_size() * zoom_;
    const Vector2 c = followed() + offset_;
    const double left = clamp_start(c.x - size.x / 2, size.x, limit_left_, limit_right_);
    const double top = clamp_start(c.y - size.y / 2, size.y, limit_top_, limit_bottom_);
    return {left + size.x / 2, top + size.y / 2};
}

Transform2D Camera2D::get_canvas_transform() const {
    // Screen -> world: scale by zoom and turn about the screen centre.
    Transform2D to_world = Transform2D::from(rotating_ ? get_global_rotation() : 0.0, {}, zoom_);
    to_world.origin = get_camera_screen_center() - to_world.basis_xform(logical_size() / 2);
    return to_world.affine_inverse();
}

Camera2D* get_current_camera(const SceneTree& tree) {
    // Listing a group only re-sorts its cache; the tree itself is unchanged.
    for (Node* n : const_cast<SceneTree&>(tree).get_nodes_in_group(CAMERAS_GROUP))
        if (auto* cam = dynamic_cast<Camera2D*>(n); cam && cam->is_current()) return cam;
    return nullptr;
}

}  // namespace ff

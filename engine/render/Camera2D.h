// Camera2D: which part of the world the screen shows. Zoom follows the game's
// engine: zoom > 1 shows MORE of the world (the visible size is the screen
// size x zoom), so moving closer means zooming toward 0.7 or 0.8.
//
// The camera's global position is the target; the screen centre follows it
// (at once, or by smoothing_speed x delta of the way each frame, in game time),
// then `offset` is added and the limits clamp the visible rect. When the
// limits are narrower than the view, the view is pinned to the left / top
// limit, as the game's levels were laid out against.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {

class SceneTree;

class Camera2D : public Node2D {
    FF_CLASS(Camera2D, Node2D)
public:
    static void bind(ClassInfo& c);
    static constexpr int NO_LIMIT = 10000000;

    Camera2D();

    // The one camera its tree looks through; others in the tree stop being current.
    void make_current();
    void clear_current();
    bool is_current() const { return current_; }
    void set_current(bool on) { on ? make_current() : clear_current(); }

    Vector2 get_zoom() const { return zoom_; }
    void set_zoom(Vector2 z);  // components must be > 0
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }

    int get_limit_left() const { return limit_left_; }
    int get_limit_top() const { return limit_top_; }
    int get_limit_right() const { return limit_right_; }
    int get_limit_bottom() const { return limit_bottom_; }
    void set_limit_left(int v) { limit_left_ = v; }
    void set_limit_top(int v) { limit_top_ = v; }
    void set_limit_right(int v) { limit_right_ = v; }
    void set_limit_bottom(int v) { limit_bottom_ = v; }

    bool is_smoothing_enabled() const { return smoothing_enabled_; }
    void set_smoothing_enabled(bool on) { smoothing_enabled_ = on; }
    double get_smoothing_speed() const { return smoothing_speed_; }
    void set_smoothing_speed(double s) { smoothing_speed_ = s < 0 ? 0 : s; }
    // The view turns with the camera's global rotation (screen shake, sway).
    bool is_rotating() const { return rotating_; }
    void set_rotating(bool on) { rotating_ = on; }

    // The point the camera follows: its global position.
    Vector2 get_camera_position() const { return get_global_position(); }
    // The world point at the centre of the screen, after smoothing, offset and limits.
    Vector2 get_camera_screen_center() const;
    // Jumps the smoothed centre to the target (after a teleport).
    void reset_smoothing();
    // Takes up the target now instead of at the next frame: a camera that has
    // not processed yet starts there instead of sliding in.
    void force_update_scroll();

    // World -> screen (logical pixels).
    Transform2D get_canvas_transform() const;

protected:
    void _enter_tree() override;
    void _process(double delta) override;

private:
    // Where the screen centre is before offset and limits.
    Vector2 followed() const;

    Vector2 zoom_{1, 1};
    Vector2 offset_;
    Vector2 smoothed_;
    double smoothing_speed_ = 5.0;
    int limit_left_ = -NO_LIMIT, limit_top_ = -NO_LIMIT;
    int limit_right_ = NO_LIMIT, limit_bottom_ = NO_LIMIT;
    bool current_ = false;
    bool smoothing_enabled_ = false;
    bool rotating_ = false;
    bool started_ = false;  // smoothed_ holds a centre
};

// The first current camera of the tree in tree order; null when none.
Camera2D* get_current_camera(const SceneTree& tree);

}  // namespace ff

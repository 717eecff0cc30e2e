/*
 * Turns a node's place relative to the listener into a gain and a pan, and hands both to its
 * playback. This happens before a sound starts and again after each step while it plays, so
 * movement of either the node or the camera is followed.
 */
#include "engine/audio/AudioStreamPlayer2D.h"

#include "engine/render/Camera2D.h"
#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(AudioStreamPlayer2D)

Vector2 listener_position(const SceneTree& tree) {
    if (const Camera2D* cam = get_current_camera(tree)) return cam->get_camera_screen_center();
    const Rect2 view = get_visible_world_rect(tree);
    return view.get_center();
}

Spatial spatial_for(const SceneTree& tree, Vector2 at, double max_distance, double attenuation,
                    double full_distance, double pan_distance) {
    const Vector2 ear = listener_position(tree);
    Spatial s;
    // With full_distance 400 and max_distance 2000, a sound 800 away is 400 beyond over a reach of
    // 1600, so d is 0.25 and the gain 0.75 with exponent 1, or 0.5625 with exponent 2. Without any
    // reach d is 1, which is silence.
    const double beyond = at.distance_to(ear) - std::max(full_distance, 0.0);
    const double reach = max_distance - std::max(full_distance, 0.0);
    const double d = reach > 0 ? std::max(beyond, 0.0) / reach : 1.0;
    // The test for d < 1 keeps the gain at 0 from max_distance on even with exponent 0, where pow
    // would give 1.
    s.attenuation = d < 1 ? std::pow(1.0 - d, std::max(attenuation, 0.0)) : 0.0;
    const double side = pan_distance > 0 ? pan_distance : get_visible_world_rect(tree).size.x * 0.5;
    // In a view 1280 wide the default side is 640, so a sound 320 to the right pans 0.5.
    s.pan = side > 0 ? std::clamp((at.x - ear.x) / side, -1.0, 1.0) : 0.0;
    return s;
}

void AudioStreamPlayer2D::bind(ClassInfo& c) {
    bind_player(c);
    c.property("max_distance", &AudioStreamPlayer2D::max_distance);
    c.property("attenuation", &AudioStreamPlayer2D::attenuation);
    c.property("full_distance", &AudioStreamPlayer2D::full_distance);
    c.property("pan_distance", &AudioStreamPlayer2D::pan_distance);
}

// Needs the node to be in the tree; play() checks that before before_start() gets here.
void AudioStreamPlayer2D::place() {
    const Spatial s =
        spatial_for(*get_tree(), get_global_position(), max_distance, attenuation, full_distance, pan_distance);
    playback_.set_spatial(s.attenuation, s.pan);
}

}  // namespace ff

#include "engine/audio/AudioStreamPlayer2D.h"

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(AudioStreamPlayer2D)

Vector2 listener_position(const SceneTree& tree) {
    if (const Camera2D* cam = get_current_camera(tree)) return cam->get_camera_screen_center();
    const Rect2 view = get_visible_world_rect(tree);
    return view.position + view.size * 0.5;
}

Spatial spatial_for(const SceneTree& tree, Vector2 at, double max_distance, double attenuation) {
    const Vector2 ear = listener_position(tree);
    Spatial s;
    const double d = max_distance > 0 ? at.distance_to(ear) / max_distance : 1.0;
    s.attenuation = d < 1 ? std::pow(1.0 - d, std::max(attenuation, 0.0)) : 0.0;
    const double half_width = get_visible_world_rect(tree).size.x * 0.5;
    s.pan = half_width > 0 ? std::clamp((at.x - ear.x) / half_width, -1.0, 1.0) : 0.0;
    return s;
}

void AudioStreamPlayer2D::bind(ClassInfo& c) {
    c.property("volume_db", &AudioStreamPlayer2D::get_volume_db, &AudioStreamPlayer2D::set_volume_db);
    c.property("bus", &AudioStreamPlayer2D::get_bus, &AudioStreamPlayer2D::set_bus);
    c.property("autoplay", &AudioStreamPlayer2D::autoplay);
    c.property("max_distance", &AudioStreamPlayer2D::max_distance);
    c.property("attenuation", &AudioStreamPlayer2D::attenuation);
    c.property("playing", &AudioStreamPlayer2D::is_playing, &AudioStreamPlayer2D::set_playing);
    c.method("play", &AudioStreamPlayer2D::play, CALL_SCRIPT | CALL_ANIMATION, Array{0.0});
    c.method("stop", &AudioStreamPlayer2D::stop, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_playing", &AudioStreamPlayer2D::is_playing, CALL_SCRIPT);
    c.method("get_playback_position", &AudioStreamPlayer2D::get_playback_position, CALL_SCRIPT);
    c.signal("finished", &AudioStreamPlayer2D::signal_finished);
}

void AudioStreamPlayer2D::play(double from) {
    if (!is_inside_tree()) {
        log_warning(cat("声音播放器不在场景树中, 无法播放: ", get_name()));
        return;
    }
    place();  // before the first samples are mixed
    playback_.start(stream_, from);
}

void AudioStreamPlayer2D::place() {
    const Spatial s = spatial_for(*get_tree(), get_global_position(), max_distance, attenuation);
    playback_.set_spatial(s.attenuation, s.pan);
}

void AudioStreamPlayer2D::_enter_tree() {
    clock_.attach(get_tree(), this, [this] { step(); });
    if (autoplay) play();
}

void AudioStreamPlayer2D::_exit_tree() {
    clock_.detach();
    playback_.stop();
}

void AudioStreamPlayer2D::step() {
    if (playback_.advance(SceneTree::PHYSICS_STEP)) {
        signal_finished.emit();
        return;
    }
    if (playback_.is_playing()) place();
}

}  // namespace ff

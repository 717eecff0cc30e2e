#include "engine/audio/AudioStreamPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

namespace ff {

FF_IMPLEMENT_CLASS(AudioStreamPlayer)

void StepClock::attach(SceneTree* tree, const Object* owner, std::function<void()> step) {
    connection_.disconnect();
    connection_ = tree->signal_physics_frame.connect(owner, [step = std::move(step)] { step(); });
}

void AudioStreamPlayer::bind(ClassInfo& c) {
    c.property("volume_db", &AudioStreamPlayer::get_volume_db, &AudioStreamPlayer::set_volume_db);
    c.property("bus", &AudioStreamPlayer::get_bus, &AudioStreamPlayer::set_bus);
    c.property("autoplay", &AudioStreamPlayer::autoplay);
    c.property("playing", &AudioStreamPlayer::is_playing, &AudioStreamPlayer::set_playing);
    c.method("play", &AudioStreamPlayer::play, CALL_SCRIPT | CALL_ANIMATION, Array{0.0});
    c.method("stop", &AudioStreamPlayer::stop, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_playing", &AudioStreamPlayer::is_playing, CALL_SCRIPT);
    c.method("get_playback_position", &AudioStreamPlayer::get_playback_position, CALL_SCRIPT);
    c.signal("finished", &AudioStreamPlayer::signal_finished);
}

void AudioStreamPlayer::play(double from) {
    if (!is_inside_tree()) {
        log_warning(cat("声音播放器不在场景树中, 无法播放: ", get_name()));
        return;
    }
    playback_.start(stream_, from);
}

void AudioStreamPlayer::_enter_tree() {
    clock_.attach(get_tree(), this, [this] { step(); });
    if (autoplay) play();
}

void AudioStreamPlayer::_exit_tree() {
    clock_.detach();
    playback_.stop();
}

void AudioStreamPlayer::step() {
    if (playback_.advance(SceneTree::PHYSICS_STEP)) signal_finished.emit();
}

}  // namespace ff

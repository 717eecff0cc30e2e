/*
 * Cross-fades between two playbacks that swap the roles of current and previous. play() and stop()
 * only set up the fades; step(), run by the clock while the node is in the tree, moves them on and
 * advances both tracks. Volume and bus are kept here as well, so a track started later gets them.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/scene/SceneTree.h"

namespace ff {

FF_IMPLEMENT_CLASS(MusicPlayer)

double MusicPlayer::Fade::level() const {
    // Also covers a fade of zero seconds, which would divide by zero below.
    if (done()) return to;
    return from + (to - from) * (elapsed / seconds);
}

namespace {
// NaN or negative: no fade. NaN would otherwise never finish and hold both channels.
double fade_time(double seconds) { return seconds > 0 ? seconds : 0.0; }
}  // namespace

void MusicPlayer::play(AudioStreamRef stream, double fade_seconds) {
    fade_seconds = fade_time(fade_seconds);
    if (!stream) {
        stop(fade_seconds);
        return;
    }
    // The swap below reuses this slot for the new track, so whatever still fades out in it is cut.
    previous().stop();
    if (current().is_playing()) fade(current_, 0.0, fade_seconds);
    current_ = 1 - current_;
    Playback& next = current();
    next.set_bus(bus_);
    next.set_volume_db(volume_db_);
    next.set_fade(fade_seconds > 0 ? 0.0 : 1.0);
    next.start(std::move(stream));
    fade(current_, 1.0, fade_seconds);
    // After the swap, previous() is the old track; no step would be needed to finish its fade, so
    // it ends here.
    if (fade_seconds <= 0) previous().stop();
}

void MusicPlayer::stop(double fade_seconds) {
    fade_seconds = fade_time(fade_seconds);
    previous().stop();
    if (fade_seconds <= 0) {
        current().stop();
        return;
    }
    // The fading track becomes the previous one, so a new track can come in.
    fade(current_, 0.0, fade_seconds);
    // The slot that becomes current was stopped above, so is_playing() is false from here on while
    // the old track fades out.
    current_ = 1 - current_;
}

AudioStreamRef MusicPlayer::get_stream() const { return current().is_playing() ? current().get_stream() : nullptr; }

void MusicPlayer::set_volume_db(double db) {
    volume_db_ = db;
    for (Playback& t : tracks_) t.set_volume_db(db);
}

void MusicPlayer::set_bus(const String& bus) {
    bus_ = bus;
    for (Playback& t : tracks_) t.set_bus(bus);
}

void MusicPlayer::fade(int track, double to, double seconds) {
    Fade& f = fades_[track];
    // Starts from the level reached so far, so there is no jump: a track halfway through its
    // fade-in fades out from 0.5, not from 1.
    f = Fade{tracks_[track].get_fade(), to, seconds, 0.0};
    tracks_[track].set_fade(f.level());
}

void MusicPlayer::step() {
    for (int i = 0; i < 2; ++i) {
        Playback& t = tracks_[i];
        if (!t.is_playing()) continue;
        Fade& f = fades_[i];
        if (!f.done()) {
            f.elapsed += SceneTree::PHYSICS_STEP;
            t.set_fade(f.level());
            // Only a fade towards silence ends its track; a finished fade-in plays on at full
            // level.
            if (f.done() && f.to <= 0) {
                t.stop();
                continue;
            }
        }
        t.advance(SceneTree::PHYSICS_STEP);
    }
}

void MusicPlayer::_enter_tree() {
    clock_.attach(get_tree(), this, [this] { step(); });
}

void MusicPlayer::_exit_tree() {
    clock_.detach();
    for (Playback& t : tracks_) t.stop();
}

}  // namespace ff


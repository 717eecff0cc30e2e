// MusicPlayer: one track at a time, changed by a cross-fade over two channels:
// the old track fades out while the new one fades in. A change during a fade
// cuts the track that was already fading out.
#pragma once

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Math.h"

namespace ff {

class MusicPlayer : public Node {
    FF_CLASS(MusicPlayer, Node)
public:
    MusicPlayer() = default;
    explicit MusicPlayer(String name) : Node(std::move(name)) {}

    // A null stream is stop(fade_seconds). fade_seconds <= 0 switches at once.
    void play(AudioStreamRef stream, double fade_seconds = 0.0);
    void stop(double fade_seconds = 0.0);

    // The track playing or fading in; null when none.
    AudioStreamRef get_stream() const;
    bool is_playing() const { return current().is_playing(); }
    // Whether the track before is still fading out.
    bool is_fading_out() const { return previous().is_playing(); }
    double get_playback_position() const { return current().get_position(); }
    const Playback& get_current_playback() const { return current(); }

    void set_volume_db(double db);
    double get_volume_db() const { return volume_db_; }
    void set_bus(const String& bus);  // "Music" by default
    const String& get_bus() const { return bus_; }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    struct Fade {
        double from = 1, to = 1, seconds = 0, elapsed = 0;
        double level() const;
        bool done() const { return elapsed + TIME_EPSILON >= seconds; }
    };
    Playback& current() { return tracks_[current_]; }
    const Playback& current() const { return tracks_[current_]; }
    Playback& previous() { return tracks_[1 - current_]; }
    const Playback& previous() const { return tracks_[1 - current_]; }
    void step();
    void fade(int track, double to, double seconds);

    Playback tracks_[2];
    Fade fades_[2];
    int current_ = 0;
    double volume_db_ = 0;
    String bus_ = "Music";
    StepClock clock_;
};

}  // namespace ff

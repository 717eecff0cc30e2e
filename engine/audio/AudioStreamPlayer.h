// AudioStreamPlayer: plays a stream heard the same wherever the camera is
// (interface sounds, music). "Playing" runs from play() until the stream's
// length has passed in real time, counted in the tree's physics steps (60 a
// second of real time, also paused or in bullet time); then finished. A
// looping stream never finishes. A player that leaves the tree stops.
#pragma once

#include "engine/audio/Playback.h"
#include "engine/scene/Node.h"

namespace ff {

class SceneTree;

// Calls a function once per physics step of the tree its node is in.
class StepClock {
public:
    void attach(SceneTree* tree, const Object* owner, std::function<void()> step);
    void detach() { connection_.disconnect(); }

private:
    Connection connection_;
};

class AudioStreamPlayer : public Node {
    FF_CLASS(AudioStreamPlayer, Node)
public:
    static void bind(ClassInfo& c);

    AudioStreamPlayer() = default;
    explicit AudioStreamPlayer(String name) : Node(std::move(name)) {}

    void set_stream(AudioStreamRef stream) { stream_ = std::move(stream); }
    const AudioStreamRef& get_stream() const { return stream_; }
    double get_volume_db() const { return playback_.get_volume_db(); }
    void set_volume_db(double db) { playback_.set_volume_db(db); }
    const String& get_bus() const { return playback_.get_bus(); }
    void set_bus(const String& bus) { playback_.set_bus(bus); }
    bool autoplay = false;

    // Restarts from `from` seconds; outside the tree, or without a stream, nothing plays.
    void play(double from = 0.0);
    void stop() { playback_.stop(); }
    bool is_playing() const { return playback_.is_playing(); }
    void set_playing(bool on) { on ? play() : stop(); }
    double get_playback_position() const { return playback_.get_position(); }
    // For checks of what the mixer is given.
    const Playback& get_playback() const { return playback_; }

    Signal<> signal_finished;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void step();

    AudioStreamRef stream_;
    Playback playback_;
    StepClock clock_;
};

}  // namespace ff

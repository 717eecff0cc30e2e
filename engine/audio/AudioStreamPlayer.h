// AudioStreamPlayer: plays a stream heard the same wherever the camera is
// (interface sounds, music). "Playing" runs from play() until the stream's
// length has passed in real time, counted in the tree's physics steps (60 a
// second of real time, also in bullet time); then finished. A looping stream
// never finishes. A player that leaves the tree stops; one that the pause
// stops (its pause mode does not process) holds its sound until the game goes on.
#pragma once

#include "engine/audio/Playback.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace ff {

// Calls a function once per physics step of the tree its node is in.
class StepClock {
public:
    void attach(SceneTree* tree, const Object* owner, std::function<void()> step);
    void detach() { connection_.disconnect(); }

private:
    Connection connection_;
};

// What the plain and the positional player share, over their node class.
template <class Base>
class StreamPlayerNode : public Base {
public:
    using Base::Base;

    void set_stream(AudioStreamRef stream) { stream_ = std::move(stream); }
    const AudioStreamRef& get_stream() const { return stream_; }
    double get_volume_db() const { return playback_.get_volume_db(); }
    void set_volume_db(double db) { playback_.set_volume_db(db); }
    const String& get_bus() const { return playback_.get_bus(); }
    void set_bus(const String& bus) { playback_.set_bus(bus); }
    bool autoplay = false;

    // Restarts from `from` seconds; outside the tree, or without a stream, nothing plays.
    void play(double from = 0.0) {
        if (!this->is_inside_tree()) {
            log_warning(cat("声音播放器不在场景树中, 无法播放: ", this->get_name()));
            return;
        }
        before_start();
        playback_.start(stream_, from);
    }
    void stop() { playback_.stop(); }
    bool is_playing() const { return playback_.is_playing(); }
    void set_playing(bool on) { on ? play() : stop(); }
    double get_playback_position() const { return playback_.get_position(); }
    // For checks of what the mixer is given.
    const Playback& get_playback() const { return playback_; }

    Signal<> signal_finished;

protected:
    static void bind_player(ClassInfo& c) {
        using P = StreamPlayerNode;
        c.property("volume_db", &P::get_volume_db, &P::set_volume_db);
        c.property("bus", &P::get_bus, &P::set_bus);
        c.property("autoplay", &P::autoplay);
        c.property("playing", &P::is_playing, &P::set_playing);
        c.method("play", &P::play, CALL_SCRIPT | CALL_ANIMATION, Array{0.0});
        c.method("stop", &P::stop, CALL_SCRIPT | CALL_ANIMATION);
        c.method("is_playing", &P::is_playing, CALL_SCRIPT);
        c.method("get_playback_position", &P::get_playback_position, CALL_SCRIPT);
        c.signal("finished", &P::signal_finished);
    }
    // Before the first samples are mixed, and after each step while playing.
    virtual void before_start() {}
    virtual void after_step() {}

    void _enter_tree() override {
        clock_.attach(this->get_tree(), this, [this] { step(); });
        if (autoplay) play();
    }
    void _exit_tree() override {
        clock_.detach();
        playback_.stop();
    }

    Playback playback_;

private:
    void step() {
        playback_.set_paused(!this->can_process());
        if (playback_.is_paused()) return;
        if (playback_.advance(SceneTree::PHYSICS_STEP)) {
            signal_finished.emit();
            return;
        }
        if (playback_.is_playing()) after_step();
    }

    AudioStreamRef stream_;
    StepClock clock_;
};

class AudioStreamPlayer : public StreamPlayerNode<Node> {
    FF_CLASS(AudioStreamPlayer, Node)
public:
    static void bind(ClassInfo& c) { bind_player(c); }

    AudioStreamPlayer() = default;
    explicit AudioStreamPlayer(String name) : StreamPlayerNode(std::move(name)) {}
};

}  // namespace ff

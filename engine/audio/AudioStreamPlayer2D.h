// AudioStreamPlayer2D: a stream heard from where the node is. Each physics
// step its channel is attenuated by the distance to the listener and
// balanced by the side it is on. Timing is AudioStreamPlayer's.
#pragma once

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/scene/Node2D.h"

namespace ff {

// The current camera's screen centre, else the centre of the view.
Vector2 listener_position(const SceneTree& tree);

// Gain 1 at the listener falling to 0 at max_distance, shaped by the
// attenuation exponent; pan by the horizontal offset over half the visible
// width, -1 (left) .. 1.
struct Spatial {
    double attenuation = 1;
    double pan = 0;
};
Spatial spatial_for(const SceneTree& tree, Vector2 at, double max_distance, double attenuation);

class AudioStreamPlayer2D : public Node2D {
    FF_CLASS(AudioStreamPlayer2D, Node2D)
public:
    static void bind(ClassInfo& c);

    AudioStreamPlayer2D() = default;
    explicit AudioStreamPlayer2D(String name) : Node2D(std::move(name)) {}

    void set_stream(AudioStreamRef stream) { stream_ = std::move(stream); }
    const AudioStreamRef& get_stream() const { return stream_; }
    double get_volume_db() const { return playback_.get_volume_db(); }
    void set_volume_db(double db) { playback_.set_volume_db(db); }
    const String& get_bus() const { return playback_.get_bus(); }
    void set_bus(const String& bus) { playback_.set_bus(bus); }
    bool autoplay = false;
    double max_distance = 2000;  // pixels
    double attenuation = 1;      // the falloff's exponent

    void play(double from = 0.0);
    void stop() { playback_.stop(); }
    bool is_playing() const { return playback_.is_playing(); }
    void set_playing(bool on) { on ? play() : stop(); }
    double get_playback_position() const { return playback_.get_position(); }
    const Playback& get_playback() const { return playback_; }

    Signal<> signal_finished;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void step();
    void place();

    AudioStreamRef stream_;
    Playback playback_;
    StepClock clock_;
};

}  // namespace ff

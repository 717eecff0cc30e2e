// AudioStreamPlayer2D: a stream heard from where the node is. Each physics
// step its channel is attenuated by the distance to the listener and
// balanced by the side it is on. Timing is AudioStreamPlayer's.
#pragma once

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/scene/Node2D.h"

namespace ff {

// The current camera's screen centre, else the centre of the view.
Vector2 listener_position(const SceneTree& tree);

// Gain 1 up to full_distance from the listener, falling to 0 at max_distance,
// shaped by the attenuation exponent; pan by the horizontal offset over
// pan_distance (0: half the visible width), -1 (left) .. 1.
struct Spatial {
    double attenuation = 1;
    double pan = 0;
};
Spatial spatial_for(const SceneTree& tree, Vector2 at, double max_distance, double attenuation,
                    double full_distance = 0, double pan_distance = 0);

class AudioStreamPlayer2D : public StreamPlayerNode<Node2D> {
    FF_CLASS(AudioStreamPlayer2D, Node2D)
public:
    static void bind(ClassInfo& c);

    AudioStreamPlayer2D() = default;
    explicit AudioStreamPlayer2D(String name) : StreamPlayerNode(std::move(name)) {}

    double max_distance = 2000;  // pixels
    double attenuation = 1;      // the falloff's exponent
    double full_distance = 0;    // pixels heard at full level
    double pan_distance = 0;     // pixels to the side for a full pan; 0: half the view

protected:
    void before_start() override { place(); }
    void after_step() override { place(); }

private:
    void place();
};

}  // namespace ff

// ScreenShake: the player camera's shake, three kinds added into its offset:
// the noise shake explosions feed with trauma, the tweened shake of hits and
// gunfire, and the continuous shake a relic holds while it fires. It rests
// while the player is drunk (the sway owns the camera then), keeping trauma.
#pragma once

#include "engine/core/Noise.h"
#include "engine/scene/Node.h"

namespace ff {
class Camera2D;
class Tween;
}  // namespace ff

namespace ff::game {

class ScreenShake : public Node {
    FF_CLASS(ScreenShake, Node)
public:
    static void bind(ClassInfo& c);
    static ScreenShake* build();

    // The view sits this far above the camera when nothing shakes.
    static constexpr double VIEW_LIFT = -60;
    // The continuous shake ends in a tweened one this long.
    static constexpr double CONTINUOUS_FADE = 0.4;

    double trauma = 0;
    // Trauma lost per second.
    double decay = 0.8;
    // Shake amount = trauma to this power, so small knocks stay small.
    int trauma_power = 2;
    // The largest noise offset and roll, at full trauma.
    Vector2 max_offset{100, 50};
    double max_roll = 0.1;
    int64_t noise_y = 0;
    Vector2 Camera_Offset;
    bool Continuous_Shake = false;
    double Continuous_Shake_Power = 0;
    bool is_Shaking_I = false;
    bool is_Shaking_II = false;
    // Each kind's share of the last shaken frame.
    Vector2 Noise_Offset;
    Vector2 Continuous_Offset;
    // The tweened shake's current reach, px.
    double Shake_Power = 0;

    void add_trauma(double amount);
    void screen_shake(double shake_length, double shake_power);
    void screen_shake_II(double shake_power);
    void stop_screen_shake_II();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    bool player_is_drunk() const;
    void noise_step(double delta);
    static Vector2 random_offset(double power);
    void on_shake_done();

    Camera2D* camera_ = nullptr;
    Tween* tween_ = nullptr;
    Noise noise_;
    double noise_seed_ = 0;
};

}  // namespace ff::game

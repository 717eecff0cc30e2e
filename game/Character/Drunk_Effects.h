// Drunk_Effects: the player camera's drunkenness, a blurred screen and a slow
// sway of the view while the drink lasts, then a 4 s return to sober. The
// drunk buff and the yogurt drive it; the player hands over the interface's
// blur picture (Blurry_Effects_Tex, an object id) at start-up and resumes the
// tween after a revival; the shake rests while is_Drunk.
#pragma once

#include "engine/scene/Node.h"

namespace ff {
class Camera2D;
class CanvasItem;
class Timer;
class Tween;
}  // namespace ff

namespace ff::game {

class Drunk_Effects : public Node {
    FF_CLASS(Drunk_Effects, Node)
public:
    static void bind(ClassInfo& c);
    static Drunk_Effects* build();

    static constexpr int MAX_LAYERS = 5;
    static constexpr double STRENGTH_PER_LAYER = 0.2;
    static constexpr double MIN_STRENGTH = 0.1;
    static constexpr double MIN_TIME_LEFT = 0.5;
    static constexpr double BLUR_PER_STRENGTH = 3;
    static constexpr double ROTATE_PER_STRENGTH = 10;  // degrees
    static constexpr double SWAY_SECONDS = 1.5;
    static constexpr double BLUR_JITTER = 0.8;
    static constexpr double RETURN_SECONDS = 4;

    int Strength_Layers = 0;
    double Drunk_Strength = 0;
    bool is_Drunk = false;
    double Blur_Value = 0;
    double Max_Camera_Rotate = 0;
    ObjectId Blurry_Effects_Tex;

    void start_drunk(int strength, double time);
    void stop_drunk();
    void reduce_drunk(int strength, double time);
    double get_drunk_time_left() const;
    // The blur picture's "blur_amount", which the sway tweens.
    double get_blur() const;
    void set_blur(double amount);

protected:
    void _ready() override;

private:
    void recompute();
    void sway();
    void return_to_sober();
    void on_tween_done();
    CanvasItem* blur_picture() const;
    void tween_view(double blur, double degrees, double seconds);

    enum class Phase { REST, SWAY, RETURN };
    Phase phase_ = Phase::REST;
    Camera2D* camera_ = nullptr;
    Timer* timer_ = nullptr;
    Tween* tween_ = nullptr;
};

}  // namespace ff::game

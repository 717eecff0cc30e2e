// Player_Camera: the local player's camera. It looks ahead toward the aim
// point, catches up faster in a fast fall, moves in for conversations and
// cut-scenes (callers set the player's Lock_Camera to hold it), and carries
// the shake, the drunk sway and the snowstorm. Global's bullet time eases
// its zoom; Explosion_Basic reaches its "ScreenShake" by path.
#pragma once

#include "engine/render/Camera2D.h"

namespace ff {
class Tween;
}

namespace ff::game {

class Character_Player_Basic;
class Drunk_Effects;
class ScreenShake;
class Snowstorm;

class Player_Camera : public Camera2D {
    FF_CLASS(Player_Camera, Camera2D)
public:
    static void bind(ClassInfo& c);
    static Player_Camera* build();

    // The aim must be this far off before the view leans toward it, px.
    static constexpr Vector2 DEAD_ZONE{200, 100};
    // The share of the aim's distance beyond the dead zone the view leans.
    static constexpr double LEAN = 0.35;
    static constexpr double MAX_LEAN_X = 240;
    static constexpr double MIN_LEAN_Y = -180;
    static constexpr double MAX_LEAN_Y = 360;
    static constexpr double CONVERSATION_ZOOM = 0.7;
    static constexpr double ADVANCE_SECONDS = 1;
    static constexpr double RESET_SECONDS = 0.6;
    // The snow hangs this far above the screen's centre.
    static constexpr double SNOW_ABOVE = 448;

    // Online: the view follows this player alone or the whole squad.
    enum Camera_Modes { Solo, Multi };
    Camera_Modes Camera_Mode = Multi;

    // Ids, so a part freed or replaced is never called through.
    ObjectId Screen_Shake;
    ObjectId Drunk_Effects;

    // Where the view leans for an aim `d` away from the camera.
    static Vector2 look_ahead(Vector2 d);

    void camera_advance(Vector2 camera_pos);
    void camera_advance_global(Vector2 camera_pos);
    void camera_reset();
    void camera_zoom_in(Vector2 zoom);
    void camera_set_position(Vector2 pos);
    void camera_set_position_global(Vector2 pos);
    void start_snowstorm();
    void stop_snowstorm();
    void add_trauma(double amount);
    void screen_shake(double shake_length, double shake_power);
    void screen_shake_II(double shake_power);
    void stop_screen_shake_II();
    void start_drunk(int strength, double time);
    void stop_drunk();
    void reduce_drunk(int strength, double time);
    double get_drunk_time_left() const;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void tween_view(Vector2 zoom, Vector2 pos, double seconds);
    void place_snow();
    ScreenShake* shake() const;
    ::ff::game::Drunk_Effects* drunk() const;

    Character_Player_Basic* player_ = nullptr;
    Snowstorm* snow_ = nullptr;
    Tween* tween_ = nullptr;
};

}  // namespace ff::game

// Shooting_Target: the teaching mission's target in the training house. It
// stands up as a plain (type 1) or listening (type 2) target, patrols its
// track on its wait timer, turns toward a gunshot it hears and lights up,
// and reports breaks, heard shots and hits from behind while in mission mode.
// Its child body Shooting_Target_Node takes the bullets.
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/StaticBody.h"

namespace ff {
class AnimationPlayer;
class Timer;
}  // namespace ff

namespace ff::game {

class Shooting_Target_Node;

class Shooting_Target : public StaticBody {
    FF_CLASS(Shooting_Target, StaticBody)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Shooting_Target".
    static Node* build();

    // The track runs this far to the left in this time.
    static constexpr double TRACK_LENGTH = 400;
    static constexpr double TRACK_SECONDS = 2;
    // How long it waits at an end before it turns, then before it runs.
    static constexpr double END_WAIT = 2;
    static constexpr double TURN_WAIT = 1;
    static constexpr double RESET_WAIT = 0.5;

    Shooting_Target();

    bool Has_Showed = false;
    // 1: plain; 2: hears gunshots and can be hit from behind.
    int Shooting_Target_Type = 2;
    bool is_Face_Left = false;
    // Patrols its track.
    bool Moving_Mode = false;
    // After a reset it stands up again and patrols by itself.
    bool Automatic_Mode = false;
    bool in_Mission_Mode = false;
    // What the wait timer does next.
    String Current_State;

    void show_Shooting_Target(int type);
    void hide_Shooting_Target();
    void start_move();
    void target_move_left();
    void target_move_right();
    void target_face_left();
    void target_face_right();
    void stop_target();
    void reset_target();
    void gun_alert(Vector2 pos);

    Shooting_Target_Node* target_node() const;
    // The child body takes its break through here.
    void broken();

    Signal<String> signal_mission_objective_completed;
    Signal<String> signal_Gunshot_Detected;
    Signal<String> signal_Back_Hit;

protected:
    void _ready() override;

private:
    AnimationPlayer* player(const char* name) const;
    void set_light(bool on);
    void set_detection(bool on);
    void set_picture_visible(bool on);
    void on_track_finished(const String& animation);
    void on_wait_Timer_timeout();
    void on_gunshot_area_entered(Node* area);
    void start_wait(double seconds);
    Task reset_then_patrol();
    Task hide_after_fold();
    Task detect_after_stand_up();
    Task report_after_break();
};

}  // namespace ff::game

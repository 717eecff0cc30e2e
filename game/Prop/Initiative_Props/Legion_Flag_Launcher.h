// Legion_Flag_Launcher: the effect node of the legion flag. A press starts a
// chant of 60 x Chant_Time physics frames; held to the end it raises the flag
// and inspires every character of the holder's camp standing in its area,
// the holder included, and the flag stands until its timer ends. A release
// before the end aborts the chant and spends nothing. The boss's flag holder
// plays the same node.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Area;
class ProgressBar;
}

namespace ff::game {

class Legion_Flag_Launcher : public Node2D {
    FF_CLASS(Legion_Flag_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Legion_Flag_Launcher();

    ObjectId Prop_Use_System;
    String Buff_Inspired = "Prop/Initiative_Props/Legion_Flag/Buff_Inspired";
    Array Character_List;
    // Seconds of chanting, counted in physics frames.
    double Chant_Time = 1.5;
    bool is_Chanting = false;
    bool is_Running = false;
    // How long a raised flag stands.
    static constexpr double FLAG_SECONDS = 10;
    static constexpr uint32_t LAUNCH_SOUND = 3873974586u;

    void play();
    void cancel();
    void interrupt();

    Signal<> signal_inspire_launch;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Node* holder() const;
    void launch();
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void set_area(bool on);
    void flag_down();

    ProgressBar* progress_ = nullptr;
    Area* area_ = nullptr;
};

}  // namespace ff::game

// Alert_Light: the alarm lamp that reinforcement points and defense maps
// switch on for one "Duration_Timer" period; an `alert()` meanwhile is
// ignored. Online the host's alert is mirrored to the clients.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Alert_Light : public Node2D {
    FF_CLASS(Alert_Light, Node2D)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Alert_Light".
    static Node* build();

    static constexpr double DURATION_SECONDS = 5;
    static constexpr uint32_t ALARM_SOUND = 873513812u;
    // The middleware's stop event of the ringing: here it stops the players.
    static constexpr uint32_t ALARM_STOP_SOUND = 273881426u;

    Alert_Light();

    bool In_Alert = false;

    void alert();

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void show_alert(bool on);
    void end_alert();
    void stop_ringing();
};

}  // namespace ff::game

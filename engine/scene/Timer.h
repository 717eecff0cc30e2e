// Timer: counts game time (scaled by the time scale) and stops while its
// node is paused, like every node. Emits timeout, then stops or restarts.
#pragma once

#include "engine/scene/Node.h"

namespace ff {

class Timer : public Node {
    FF_CLASS(Timer, Node)
public:
    enum ProcessMode { TIMER_PROCESS_PHYSICS, TIMER_PROCESS_IDLE };

    static void bind(ClassInfo& c);

    Timer() = default;
    explicit Timer(double wait, bool one_shot_ = false, bool autostart_ = false)
        : wait_time(wait), one_shot(one_shot_), autostart(autostart_) {}

    // Non-positive time: wait_time.
    void start(double time = -1);
    void stop();
    bool is_stopped() const { return stopped_; }
    double get_time_left() const { return stopped_ ? 0 : time_left_; }
    // A paused timer keeps its time left.
    void set_paused(bool p) { paused_ = p; }
    bool is_paused() const { return paused_; }

    double wait_time = 1.0;
    bool one_shot = false;
    bool autostart = false;
    ProcessMode process_mode = TIMER_PROCESS_IDLE;
    // Counts real time: the time scale (bullet time) does not slow it.
    bool ignore_time_scale = false;

    Signal<> signal_timeout;

protected:
    void _ready() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

private:
    void tick(double delta);

    double time_left_ = 0;
    bool stopped_ = true;
    bool paused_ = false;
};

}  // namespace ff

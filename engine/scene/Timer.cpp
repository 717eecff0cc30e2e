/*
 * Counts a timer down in either the idle or the physics callback and emits timeout when it runs
 * out.
 */
#include "engine/scene/Timer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

namespace ff {

FF_IMPLEMENT_CLASS(Timer)

void Timer::bind(ClassInfo& c) {
    c.method("start", &Timer::start, CALL_SCRIPT | CALL_ANIMATION, Array{-1.0});
    c.method("stop", &Timer::stop, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_stopped", &Timer::is_stopped, CALL_SCRIPT);
    c.property("wait_time", &Timer::wait_time);
    c.property("one_shot", &Timer::one_shot);
    c.property("autostart", &Timer::autostart);
    c.property("ignore_time_scale", &Timer::ignore_time_scale);
    c.signal("timeout", &Timer::signal_timeout);
}

void Timer::_ready() {
    Node::_ready();
    if (autostart) start();
}

void Timer::start(double time) {
    // A positive time also replaces wait_time, so later rounds use it too.
    if (time > 0) wait_time = time;
    if (wait_time <= 0) {
        log_error(cat("计时器 ", get_path(), " 的时间必须大于 0"));
        return;
    }
    time_left_ = wait_time;
    stopped_ = false;
}

void Timer::stop() {
    stopped_ = true;
    time_left_ = 0;
}

void Timer::_process(double delta) {
    // Each callback checks process_mode, so a frame is not counted twice.
    if (process_mode == TIMER_PROCESS_IDLE) tick(ignore_time_scale && get_tree() ? get_tree()->get_real_delta() : delta);
    Node::_process(delta);
}

void Timer::_physics_process(double delta) {
    if (process_mode == TIMER_PROCESS_PHYSICS) tick(ignore_time_scale ? SceneTree::PHYSICS_STEP : delta);
    Node::_physics_process(delta);
}

void Timer::tick(double delta) {
    if (stopped_ || paused_) return;
    time_left_ -= delta;
    if (time_left_ > TIME_EPSILON) return;
    if (one_shot) {
        stop();
    } else {
        // Keep the phase: a long frame does not push later timeouts back.
        time_left_ += wait_time;
        // With wait_time 1 and 0.1 left, a 0.3 frame leaves 0.8. A 2.5 frame would leave -1.4, so
        // a full wait begins: one timeout per tick, not a burst.
        if (time_left_ <= TIME_EPSILON) time_left_ = wait_time;
    }
    // Comes last, so a start() or stop() in a handler is not overwritten.
    signal_timeout.emit();
}

}  // namespace ff

/*
 * Runs coroutines from a table of reusable slots and wakes them through tickets. start puts a
 * frame in a slot and runs it; at a co_await the awaiter gets a ticket from suspend and files it
 * in a wait list or a signal slot, and resume later checks that ticket and runs the task again. A
 * slot's generation tells successive tasks apart, and its serial tells apart the waits of one
 * task. Frames are destroyed through destroy, once finished, cancelled or left over at shutdown.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <cmath>
#include <exception>

namespace ff {
namespace {
TaskScheduler* g_current = nullptr;
}  // namespace

// Rethrows the active exception to read its message; the catch-all keeps others from escaping this
// noexcept function. The coroutine then reaches its final suspension, so run sees it as done and
// destroys it.
void Task::promise_type::unhandled_exception() noexcept {
    std::string what = "未知错误";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log_error(cat("协程出错 ", scheduler ? scheduler->owner_name(id) : std::string(), ": ", what));
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

// Slot 0 is a placeholder, so index 0 can mean a null TaskId.
TaskScheduler::TaskScheduler() : slots_(1) {}

TaskScheduler::~TaskScheduler() {
    for (uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].handle) destroy({i, slots_[i].generation});
    if (g_current == this) g_current = nullptr;
}

TaskScheduler* TaskScheduler::current() { return g_current; }
void TaskScheduler::set_current(TaskScheduler* s) { g_current = s; }

TaskScheduler::Slot* TaskScheduler::slot(TaskId id) {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    Slot& s = slots_[id.index];
    return s.handle && s.generation == id.generation ? &s : nullptr;
}

const TaskScheduler::Slot* TaskScheduler::slot(TaskId id) const {
    return const_cast<TaskScheduler*>(this)->slot(id);
}

TaskId TaskScheduler::start(Task task, ObjectId owner) {
    Task::Handle h = task.release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.handle = h;
    s.owner = owner;
    s.serial = 0;
    s.running = false;
    s.cancelled = false;
    ++live_;
    TaskId id{index, s.generation};
    // The promise needs both before the first run, because awaiters reach suspend through them. A
    // task that finishes in that run is already destroyed when start returns its id.
    h.promise().id = id;
    h.promise().scheduler = this;
    run(id);
    return id;
}

bool TaskScheduler::is_alive(TaskId id) const { return slot(id) != nullptr; }

ObjectId TaskScheduler::owner_of(TaskId id) const {
    const Slot* s = slot(id);
    return s ? s->owner : ObjectId{};
}

bool TaskScheduler::cancel(TaskId id) {
    Slot* s = slot(id);
    if (!s) return false;
    // A running frame cannot be destroyed under its own feet, so it is only marked; run destroys
    // it once control comes back.
    if (s->running) {
        s->cancelled = true;
        return true;
    }
    destroy(id);
    return true;
}

TaskScheduler::Ticket TaskScheduler::suspend(TaskId id) {
    Slot* s = slot(id);
    if (!s || s->cancelled) return {};
    // Raising the serial voids the tickets of earlier waits: if the last one was 3, only 4 matches
    // now.
    return {id, ++s->serial};
}

bool TaskScheduler::is_waiting(Ticket t) const {
    const Slot* s = slot(t.id);
    return s && !s->running && !s->cancelled && s->serial == t.serial;
}

void TaskScheduler::resume(Ticket t) {
    if (!is_waiting(t)) return;
    ++slot(t.id)->serial;  // the ticket is spent
    run(t.id);
}

void TaskScheduler::run(TaskId id) {
    Slot* s = slot(id);
    Task::Handle h = s->handle;
    s->running = true;
    TaskId outer = running_;
    running_ = id;
    h.resume();  // may start tasks and so move slots_: look the slot up again
    running_ = outer;
    s = slot(id);
    s->running = false;
    if (h.done() || s->cancelled) destroy(id);
}

void TaskScheduler::destroy(TaskId id) {
    Slot* s = slot(id);
    Task::Handle h = s->handle;
    // The slot is given up before the frame goes, so destructors that call back in find the id
    // dead and may even start a task in the same slot.
    s->handle = {};
    ++s->generation;
    free_.push_back(id.index);
    --live_;
    h.destroy();  // runs the locals' destructors; they may touch the scheduler
}

void TaskScheduler::wait_seconds(Ticket t, double seconds) {
    if (std::isnan(seconds)) {
        // A NaN would never count down: the task would hang for good.
        log_error(cat("等待时间无效 ", owner_name(t.id), ": NaN, 按 0 秒处理"));
        seconds = 0;
    }
    timed_.push_back({t, seconds});
}

void TaskScheduler::resume_list(std::vector<Ticket>& list) {
    // After the swap the caller's list is empty, so a task that waits again while being resumed
    // lands there and runs on the next call, not in this loop.
    resuming_.swap(list);
    for (size_t i = 0; i < resuming_.size(); ++i) resume(resuming_[i]);
    resuming_.clear();
}

void TaskScheduler::resume_next_frame() {
    if (!resuming_.empty()) return;  // not re-entrant
    resume_list(next_frame_);
}

void TaskScheduler::resume_next_physics_frame() {
    if (!resuming_.empty()) return;
    resume_list(next_physics_);
}

void TaskScheduler::advance_waits(double delta, const std::function<bool(ObjectId)>& can_run) {
    due_.clear();
    // Compacts in place: kept is at most i, so only entries already read are overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < timed_.size(); ++i) {
        TimedWait w = timed_[i];
        if (!is_waiting(w.ticket)) continue;  // cancelled or freed: drop
        const bool advances = !can_run || can_run(owner_of(w.ticket.id));
        if (advances) w.left -= delta;
        if (advances && w.left <= TIME_EPSILON)
            due_.push_back(w.ticket);
        else
            timed_[kept++] = w;
    }
    timed_.resize(kept);
    // Resumed tasks may add new waits to timed_; due_ is ours alone.
    std::vector<Ticket> due;
    due.swap(due_);
    for (const Ticket& t : due) resume(t);
    due.clear();
    if (due_.empty()) due_.swap(due);  // keep the capacity
}

}  // namespace ff

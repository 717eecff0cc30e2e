// Task: a coroutine owned by a node. It starts when spawned, runs until its
// first co_await, and is resumed by the scheduler only through tickets, so a
// stale wake-up (freed owner, cancelled task, a wait that already ended) is
// a no-op. Callers never await a Task; they compose through signals.
//
// g++ 12 rules: awaiters declare their constructors; coroutine lambdas take
// parameters instead of captures; no co_await inside braced initialisers or ?:.
#pragma once

#include "engine/core/ObjectId.h"
#include "engine/core/Signal.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ff {

class TaskScheduler;

struct TaskId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool is_null() const { return index == 0; }
    friend bool operator==(TaskId a, TaskId b) { return a.index == b.index && a.generation == b.generation; }
};

class Task {
public:
    struct promise_type {
        TaskId id;
        TaskScheduler* scheduler = nullptr;

        Task get_return_object() noexcept { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();  // a task never spawned is destroyed unrun

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

class TaskScheduler {
public:
    // One wait of one task: valid until the task is resumed, cancelled or freed.
    struct Ticket {
        TaskId id;
        uint32_t serial = 0;
        bool valid() const { return !id.is_null(); }
    };

    TaskScheduler();
    ~TaskScheduler();  // destroys every frame still suspended
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler of the running tree, for code that spawns outside a node.
    static TaskScheduler* current();
    static void set_current(TaskScheduler* s);

    // Runs the task now up to its first suspension.
    TaskId start(Task task, ObjectId owner);
    bool is_alive(TaskId id) const;
    // A running task (cancelling itself or through a call it made) stops at
    // its next suspension; a suspended one is destroyed now.
    bool cancel(TaskId id);
    TaskId running() const { return running_; }
    ObjectId owner_of(TaskId id) const;
    size_t count() const { return live_; }

    // For awaiters, from await_suspend: no ticket when the task was cancelled.
    Ticket suspend(TaskId id);
    bool is_waiting(Ticket t) const;
    void resume(Ticket t);
    void wait_next_frame(Ticket t) { next_frame_.push_back(t); }
    void wait_next_physics_frame(Ticket t) { next_physics_.push_back(t); }
    void wait_seconds(Ticket t, double seconds);  // NaN is logged and waits no time

    // Driven by the tree. can_run decides per owner while the game is paused;
    // an empty function lets every wait advance.
    void resume_next_frame();
    void resume_next_physics_frame();
    void advance_waits(double delta, const std::function<bool(ObjectId)>& can_run);

    // Names an owner in error lines (the tree gives node paths).
    std::function<std::string(ObjectId)> describe_owner;
    std::string owner_name(TaskId id) const { return describe_owner ? describe_owner(owner_of(id)) : std::string(); }

private:
    struct Slot {
        Task::Handle handle;
        ObjectId owner;
        uint32_t generation = 1;
        uint32_t serial = 0;
        bool running = false;
        bool cancelled = false;
    };
    struct TimedWait {
        Ticket ticket;
        double left;
    };

    Slot* slot(TaskId id);
    const Slot* slot(TaskId id) const;
    void run(TaskId id);
    void destroy(TaskId id);
    void resume_list(std::vector<Ticket>& list);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    TaskId running_;
    std::vector<Ticket> next_frame_, next_physics_, resuming_;
    std::vector<TimedWait> timed_;
    std::vector<Ticket> due_;
};

// ---- awaiters -------------------------------------------------------------

namespace detail {
inline TaskScheduler::Ticket suspend_here(Task::Handle h) { return h.promise().scheduler->suspend(h.promise().id); }
}  // namespace detail

// Resumes when the next frame's per-frame updates begin, before any of them.
struct NextFrame {
    NextFrame() noexcept {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto t = detail::suspend_here(h);
        if (t.valid()) h.promise().scheduler->wait_next_frame(t);
    }
    void await_resume() const noexcept {}
};
inline NextFrame next_frame() { return NextFrame(); }

// Resumes at the start of the next physics step, before its updates.
struct NextPhysicsFrame {
    NextPhysicsFrame() noexcept {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto t = detail::suspend_here(h);
        if (t.valid()) h.promise().scheduler->wait_next_physics_frame(t);
    }
    void await_resume() const noexcept {}
};
inline NextPhysicsFrame next_physics_frame() { return NextPhysicsFrame(); }

// Game-time seconds: bullet time stretches them, and they stand still while
// the owner is paused.
struct Wait {
    explicit Wait(double s) noexcept : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto t = detail::suspend_here(h);
        if (t.valid()) h.promise().scheduler->wait_seconds(t, seconds);
    }
    void await_resume() const noexcept {}
    double seconds;
};
inline Wait wait(double seconds) { return Wait(seconds); }

// Resumes inside the emission and yields the signal's arguments: nothing, the
// single value, or a tuple. If the emitter is freed first the task simply
// stays suspended until its owner goes.
template <class... A>
class SignalAwaiter {
public:
    using Result = std::tuple<std::decay_t<A>...>;

    explicit SignalAwaiter(Signal<A...>& s) : signal_(&s), result_(std::make_shared<std::optional<Result>>()) {}
    SignalAwaiter(SignalAwaiter&& o) noexcept = default;
    ~SignalAwaiter() { connection_.disconnect(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        TaskScheduler* s = h.promise().scheduler;
        auto t = s->suspend(h.promise().id);
        if (!t.valid()) return;
        auto result = result_;
        connection_ = signal_->connect(
            object_from_id(s->owner_of(t.id)),
            [s, t, result](const A&... a) {
                if (!s->is_waiting(t)) return;
                result->emplace(a...);
                s->resume(t);
            },
            CONNECT_ONESHOT);
    }
    auto await_resume() {
        if constexpr (sizeof...(A) == 0)
            return;
        else if constexpr (sizeof...(A) == 1)
            return std::get<0>(std::move(**result_));
        else
            return std::move(**result_);
    }

private:
    Signal<A...>* signal_;
    std::shared_ptr<std::optional<Result>> result_;
    Connection connection_;
};

template <class... A>
SignalAwaiter<A...> signal(Signal<A...>& s) {
    return SignalAwaiter<A...>(s);
}

}  // namespace ff

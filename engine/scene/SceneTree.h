// SceneTree: the main loop. One iteration is one frame, in this order:
//   1. queued input events: _input, the interface's controls (GuiHook), then
//      _unhandled_input;
//   2. physics steps at a fixed 60 per second of real time, whatever the time
//      scale; each: next-physics-frame waiters, _physics_process(step x scale),
//      the step hook (the physics world), message-queue flush;
//   3. next-frame waiters, before any _process;
//   4. idle_frame, scene timers and task waits, _process(delta x scale);
//   5. message-queue flush, then the free pass for queue_free'd nodes.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace ff {

class InputEvent;

// Per-step work the tree owns and runs after _physics_process and before the
// step's message-queue flush. The physics world installs itself here, so the
// tree needs to know nothing of it.
class StepHook {
public:
    virtual ~StepHook() = default;
    virtual void physics_step(double delta) = 0;
};

// The interface's share of each input event, run between _input and
// _unhandled_input. The controls live in engine/ui, so the tree only knows this
// much of them; a control that takes the event calls set_input_as_handled.
class GuiHook {
public:
    virtual ~GuiHook() = default;
    virtual void gui_input(const InputEvent& event) = 0;
};

// A one-shot timer owned by the tree (create_timer); freed after it fires.
class SceneTreeTimer : public Object {
    FF_CLASS(SceneTreeTimer, Object)
public:
    SceneTreeTimer(double seconds, bool process_while_paused)
        : time_left(seconds), process_while_paused(process_while_paused) {}
    Signal<> signal_timeout;
    double time_left;
    bool process_while_paused;
    bool fired = false;
};

class SceneTree : public Object {
    FF_CLASS(SceneTree, Object)
public:
    static constexpr double PHYSICS_STEP = 1.0 / 60.0;

    SceneTree();
    ~SceneTree() override;

    // The tree the app runs; set while a tree exists.
    static SceneTree* get_singleton();

    Node* get_root() const { return root_.get(); }
    Node* get_current_scene() const;
    void set_current_scene(Node* scene);
    // Autoload singletons: children of the root, before any scene.
    void add_autoload(Node* node);

    void set_pause(bool paused);
    bool is_paused() const { return paused_; }
    void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }
    double get_time_scale() const { return time_scale_; }
    // The running frame's length before the time scale.
    double get_real_delta() const { return real_delta_; }

    // Asks the loop that drives the tree to stop after this frame.
    void quit() { quit_requested_ = true; }
    bool is_quit_requested() const { return quit_requested_; }

    // Runs one frame of `real_delta` seconds. Tests pass exactly 1/60.
    void iteration(double real_delta);
    void set_max_physics_steps(int n) { max_physics_steps_ = n < 1 ? 1 : n; }
    uint64_t get_frame_count() const { return frames_; }
    uint64_t get_physics_frame_count() const { return physics_frames_; }
    bool is_in_physics_frame() const { return in_physics_; }

    // Queued for the next frame's input phase.
    void push_input(std::shared_ptr<InputEvent> event);
    void set_input_as_handled() { input_handled_ = true; }
    bool is_input_handled() const { return input_handled_; }

    // Game-time seconds. By default it also runs while paused.
    SceneTreeTimer* create_timer(double seconds, bool process_while_paused = true);

    // Members in tree order.
    std::vector<Node*> get_nodes_in_group(const String& group);
    bool has_group(const String& group) const;
    // By-name call on every member that has the method (CALL_SCRIPT).
    void call_group(const String& group, const String& method, const Array& args = Array());
    Node* get_first_node_in_group(const String& group);

    TaskScheduler& tasks() { return tasks_; }

    // Replacing a hook destroys the old one; the tree destroys the last one
    // after its nodes.
    void set_step_hook(std::unique_ptr<StepHook> hook) { step_hook_ = std::move(hook); }
    StepHook* get_step_hook() const { return step_hook_.get(); }
    void set_gui_hook(std::unique_ptr<GuiHook> hook) { gui_hook_ = std::move(hook); }
    GuiHook* get_gui_hook() const { return gui_hook_.get(); }

    Signal<> signal_idle_frame;
    Signal<> signal_physics_frame;
    Signal<Node*> signal_node_added;
    Signal<Node*> signal_node_removed;

private:
    friend class Node;

    struct Entry {
        Node* node;
        ObjectId id;
    };
    struct Group {
        std::vector<Node*> nodes;
        uint64_t sorted_version = 0;
    };
    enum class Phase { PHYSICS, PROCESS, INPUT, UNHANDLED_INPUT };

    void node_entered(Node* n);
    void node_exiting(Node* n);
    void group_add(const String& group, Node* n);
    void group_remove(const String& group, Node* n);
    void mark_dirty() { ++version_; }
    void queue_delete(Node* n);

    void input_phase();
    void physics_phase(double real_delta);
    void process_phase(double delta);
    void advance_timers(double delta);
    void free_pass();
    void rebuild_lists();
    void collect(Node* n, bool parent_runs);
    void run_list(const std::vector<Entry>& list, Phase phase, double delta, const InputEvent* event);
    void dispatch(Node* n, Phase phase, double delta, const InputEvent* event);

    std::unique_ptr<Node> root_;
    ObjectId current_scene_;
    bool paused_ = false;
    double time_scale_ = 1.0;
    double real_delta_ = 0;
    double accumulator_ = 0.0;
    int max_physics_steps_ = 8;
    uint64_t frames_ = 0;
    uint64_t physics_frames_ = 0;
    bool in_physics_ = false;
    bool quit_requested_ = false;

    std::vector<std::shared_ptr<InputEvent>> input_queue_;
    bool input_handled_ = false;

    std::unordered_map<String, Group> groups_;
    uint64_t version_ = 1;  // bumped on any change of tree order, flags or pause
    uint64_t lists_version_ = 0;
    std::vector<Entry> process_list_, physics_list_, input_list_, unhandled_list_;

    std::vector<std::unique_ptr<SceneTreeTimer>> timers_;
    std::vector<ObjectId> delete_queue_;
    TaskScheduler tasks_;
    std::unique_ptr<StepHook> step_hook_;
    std::unique_ptr<GuiHook> gui_hook_;
};

}  // namespace ff

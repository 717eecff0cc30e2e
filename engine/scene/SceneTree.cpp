/*
 * Runs the node tree frame by frame: input, fixed physics steps, timers and per-frame handlers,
 * then deletions. mark_dirty raises version_, and rebuild_lists and get_nodes_in_group redo their
 * work only when that number has moved. run_list walks the built lists and rechecks nodes once the
 * version moves during a pass. Since handlers may free nodes, call_group, the timers and the
 * delete queue hold ids and resolve them just before use.
 */
#include "engine/scene/SceneTree.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(SceneTreeTimer)
FF_IMPLEMENT_CLASS(SceneTree)

namespace {
SceneTree* g_tree = nullptr;
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    if (g_tree) log_warning("已有场景树, 新的场景树取代它");
    g_tree = this;
    TaskScheduler::set_current(&tasks_);
    // The owner is looked up by id because a task may be described after its node is gone.
    tasks_.describe_owner = [](ObjectId id) {
        Node* n = object_cast<Node>(id);
        return n ? n->get_path() : String("(已释放)");
    };
    root_->set_pause_mode(Node::PAUSE_MODE_INHERIT);
    // No parent adds the root, so its entry and ready passes are started by hand.
    root_->propagate_enter_tree(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Nodes go first: their destructors cancel tasks in tasks_.
    root_->propagate_exit_tree();
    root_.reset();
    // Nodes taken out of the tree and then queued are no child of anything.
    free_pass();
    timers_.clear();
    MessageQueue::get().flush();
    // A newer tree may have taken over g_tree; then it is left alone.
    if (g_tree == this) g_tree = nullptr;
}

SceneTree* SceneTree::get_singleton() { return g_tree; }

Node* SceneTree::get_current_scene() const { return object_cast<Node>(current_scene_); }

// Kept as an id, so get_current_scene gives nullptr once the scene is freed.
void SceneTree::set_current_scene(Node* scene) { current_scene_ = scene ? scene->get_instance_id() : ObjectId{}; }

void SceneTree::add_autoload(Node* node) { root_->add_child(node); }

void SceneTree::set_pause(bool paused) {
    // collect reads paused_, so a real change must make the lists stale.
    if (paused_ != paused) mark_dirty();
    paused_ = paused;
}

void SceneTree::node_entered(Node*) { mark_dirty(); }

void SceneTree::node_exiting(Node* n) {
    mark_dirty();
    if (n->get_instance_id() == current_scene_) current_scene_ = {};
}

void SceneTree::group_add(const String& group, Node* n) {
    Group& g = groups_[group];
    g.nodes.push_back(n);
    // version_ starts at 1 and only grows, so 0 never matches and the next query sorts the group.
    g.sorted_version = 0;
}

void SceneTree::group_remove(const String& group, Node* n) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    auto& v = it->second.nodes;
    auto pos = std::find(v.begin(), v.end(), n);
    // Erasing keeps the rest in order, so sorted_version stays valid.
    if (pos != v.end()) v.erase(pos);
}

// Sorts only if the tree changed or a member joined since the last sort. The result is a copy, so
// a caller's loop is not disturbed by changes to the group.
std::vector<Node*> SceneTree::get_nodes_in_group(const String& group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return {};
    Group& g = it->second;
    if (g.sorted_version != version_) {
        std::stable_sort(g.nodes.begin(), g.nodes.end(), [](Node* a, Node* b) { return b->is_greater_than(a); });
        g.sorted_version = version_;
    }
    return g.nodes;
}

bool SceneTree::has_group(const String& group) const {
    auto it = groups_.find(group);
    return it != groups_.end() && !it->second.nodes.empty();
}

Node* SceneTree::get_first_node_in_group(const String& group) {
    auto nodes = get_nodes_in_group(group);
    return nodes.empty() ? nullptr : nodes.front();
}

void SceneTree::call_group(const String& group, const String& method, const Array& args) {
    // A called method may free later members, so ids are gathered first and those that no longer
    // resolve are skipped.
    std::vector<ObjectId> ids;
    for (Node* n : get_nodes_in_group(group)) ids.push_back(n->get_instance_id());
    for (ObjectId id : ids)
        if (Node* n = object_cast<Node>(id))
            if (n->has_method(method)) n->call(method, args);
}

// The tree owns the timer and destroys it in the same advance_timers call that fires it, so the
// returned pointer must not be used after the timeout.
SceneTreeTimer* SceneTree::create_timer(double seconds, bool process_while_paused) {
    timers_.push_back(std::make_unique<SceneTreeTimer>(seconds, process_while_paused));
    return timers_.back().get();
}

void SceneTree::push_input(std::shared_ptr<InputEvent> event) {
    if (event) input_queue_.push_back(std::move(event));
}

void SceneTree::queue_delete(Node* n) { delete_queue_.push_back(n->get_instance_id()); }

// ---- the frame ----------------------------------------------------------

void SceneTree::iteration(double real_delta) {
    real_delta_ = real_delta;
    // Another tree may have made its own scheduler current since the last frame.
    TaskScheduler::set_current(&tasks_);
    input_phase();
    physics_phase(real_delta);
    tasks_.resume_next_frame();
    process_phase(real_delta * time_scale_);
    MessageQueue::get().flush();
    free_pass();
    // Raised last, so the whole frame sees one number.
    ++frames_;
}

void SceneTree::input_phase() {
    std::vector<std::shared_ptr<InputEvent>> events;
    // Events pushed by a handler land in the emptied queue and wait for the next frame.
    events.swap(input_queue_);
    Input::get_singleton().begin_frame(frames_, physics_frames_);
    for (const auto& e : events) {
        Input::get_singleton().parse_input_event(*e);
        input_handled_ = false;
        // Checked for each event, as the handlers of the one before may have changed the tree.
        rebuild_lists();
        run_list(input_list_, Phase::INPUT, 0, e.get());
        if (!input_handled_ && gui_hook_) gui_hook_->gui_input(*e);
        if (!input_handled_) {
            rebuild_lists();
            run_list(unhandled_list_, Phase::UNHANDLED_INPUT, 0, e.get());
        }
    }
    input_handled_ = false;
}

void SceneTree::physics_phase(double real_delta) {
    accumulator_ += real_delta;
    // The epsilon counts a sum a hair short of a step as that step; the remainder may then dip
    // below 0 and is cleared. From an empty accumulator, 0.05 s gives 3 steps, and 0.5 s gives 30,
    // which the default cap cuts to 8.
    int steps = int(std::floor((accumulator_ + TIME_EPSILON) / PHYSICS_STEP));
    accumulator_ -= steps * PHYSICS_STEP;
    if (accumulator_ < 0) accumulator_ = 0;
    if (steps > max_physics_steps_) {
        // Behind by more than the cap: drop the debt rather than spiral.
        steps = max_physics_steps_;
        accumulator_ = 0;
    }
    Input& input = Input::get_singleton();
    for (int i = 0; i < steps; ++i) {
        in_physics_ = true;
        input.begin_physics_step(physics_frames_);
        tasks_.resume_next_physics_frame();
        signal_physics_frame.emit();
        rebuild_lists();
        // The time scale changes the length of a step, not the number of steps: at 0.5 each one
        // covers 1/120 s.
        run_list(physics_list_, Phase::PHYSICS, PHYSICS_STEP * time_scale_, nullptr);
        if (step_hook_) step_hook_->physics_step(PHYSICS_STEP * time_scale_);
        // Calls deferred during this step run before the next step begins.
        MessageQueue::get().flush();
        in_physics_ = false;
        input.end_physics_step();
        ++physics_frames_;
    }
}

void SceneTree::process_phase(double delta) {
    signal_idle_frame.emit();
    advance_timers(delta);
    rebuild_lists();
    run_list(process_list_, Phase::PROCESS, delta, nullptr);
}

void SceneTree::advance_timers(double delta) {
    // Timers created by a timeout handler start counting next frame.
    const size_t n = timers_.size();
    // Timeouts are emitted only after the countdown loop, so all due timers are marked before a
    // handler runs. With a delta of 0.05, a 0.1 s timer fires on its second countdown.
    std::vector<ObjectId> fired;
    for (size_t i = 0; i < n; ++i) {
        SceneTreeTimer* t = timers_[i].get();
        if (paused_ && !t->process_while_paused) continue;
        t->time_left -= delta;
        if (t->time_left <= TIME_EPSILON) {
            t->fired = true;
            fired.push_back(t->get_instance_id());
        }
    }
    for (ObjectId id : fired)
        if (auto* t = object_cast<SceneTreeTimer>(id)) t->signal_timeout.emit();
    std::erase_if(timers_, [](const std::unique_ptr<SceneTreeTimer>& t) { return t->fired; });

    // Stays empty while unpaused. During a pause it accepts only tasks whose owner is a live node
    // that can_process allows.
    std::function<bool(ObjectId)> can_run;
    if (paused_)
        can_run = [](ObjectId owner) {
            Node* node = object_cast<Node>(owner);
            return node && node->can_process();
        };
    tasks_.advance_waits(delta, can_run);
}

void SceneTree::free_pass() {
    // Exit handlers may queue more nodes; they go in this pass too.
    while (!delete_queue_.empty()) {
        // The swap lets nodes queued during this batch gather for the next round. An id queued
        // twice, or freed along with its parent, no longer resolves and is skipped.
        std::vector<ObjectId> batch;
        batch.swap(delete_queue_);
        for (ObjectId id : batch)
            if (Node* n = object_cast<Node>(id)) n->free();
        MessageQueue::get().flush();
    }
}

// ---- per-node dispatch ---------------------------------------------------

void SceneTree::rebuild_lists() {
    if (lists_version_ == version_) return;
    process_list_.clear();
    physics_list_.clear();
    input_list_.clear();
    unhandled_list_.clear();
    collect(root_.get(), !paused_);
    // collect lists parents before children; input goes the other way. A root with child A, itself
    // holding B and C, is served C, B, A, root.
    std::reverse(input_list_.begin(), input_list_.end());
    std::reverse(unhandled_list_.begin(), unhandled_list_.end());
    lists_version_ = version_;
}

namespace {

// A node whose class keeps the empty base handler would be called for
// nothing; rooms hold thousands of such nodes. g++ can read which function a
// node's virtual slot holds; other compilers call every node, as before.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
template <auto Handler>
bool handles(Node* n) {
    using Fn = void (*)();
    // Read once off a short-lived plain node, so no object outlives the call.
    static const Fn base = [] {
        Node plain;
        return reinterpret_cast<Fn>(plain.*Handler);
    }();
    // Equal addresses mean the class kept Node's empty handler. Each Handler has its own
    // instantiation and so its own base.
    return reinterpret_cast<Fn>(n->*Handler) != base;
}
#pragma GCC diagnostic pop
#else
template <auto Handler>
bool handles(Node*) {
    return true;
}
#endif

}  // namespace

// Whether a node runs is passed down: INHERIT takes the parent's answer, PROCESS runs regardless,
// STOP runs only while unpaused. Children are visited even below a stopped node, because a PROCESS
// child there still runs.
void SceneTree::collect(Node* n, bool parent_runs) {
    bool runs = parent_runs;
    if (n->pause_mode_ == Node::PAUSE_MODE_PROCESS) runs = true;
    if (n->pause_mode_ == Node::PAUSE_MODE_STOP) runs = !paused_;
    if (runs) {
        Entry e{n, n->get_instance_id()};
        if (n->process_ && handles<&Node::_process>(n)) process_list_.push_back(e);
        if (n->physics_process_ && handles<&Node::_physics_process>(n)) physics_list_.push_back(e);
        if (n->process_input_ && handles<&Node::_input>(n)) input_list_.push_back(e);
        if (n->process_unhandled_input_ && handles<&Node::_unhandled_input>(n)) unhandled_list_.push_back(e);
    }
    for (Node* c : n->children_) collect(c, runs);
}

void SceneTree::run_list(const std::vector<Entry>& list, Phase phase, double delta, const InputEvent* event) {
    // The list is a snapshot: nodes added meanwhile wait for the next pass,
    // nodes freed or taken out meanwhile are skipped.
    const uint64_t built = lists_version_;
    for (size_t i = 0; i < list.size(); ++i) {
        const Entry& e = list[i];
        // While the version is unmoved the list is still exact and the checks are skipped.
        // Otherwise the id is resolved first, so the pointer of a freed node is compared but not
        // followed.
        if (version_ != built && (object_from_id(e.id) != e.node || e.node->tree_ != this || !e.node->can_process()))
            continue;
        // Once an event is handled, the remaining nodes in the list do not receive it.
        if ((phase == Phase::INPUT || phase == Phase::UNHANDLED_INPUT) && input_handled_) break;
        dispatch(e.node, phase, delta, event);
    }
}

void SceneTree::dispatch(Node* n, Phase phase, double delta, const InputEvent* event) {
    guarded(
        [&] {
            // The flags are read again because an earlier handler in this pass may have switched
            // the node off after it was listed.
            switch (phase) {
                case Phase::PROCESS:
                    if (n->process_) n->_process(delta);
                    break;
                case Phase::PHYSICS:
                    if (n->physics_process_) n->_physics_process(delta);
                    break;
                case Phase::INPUT:
                    if (n->process_input_) n->_input(*event);
                    break;
                case Phase::UNHANDLED_INPUT:
                    if (n->process_unhandled_input_) n->_unhandled_input(*event);
                    break;
            }
        },
        [&] { return cat("节点 ", n->get_path(), " "); });
}

}  // namespace ff

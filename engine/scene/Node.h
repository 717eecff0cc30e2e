// Node: an element of the scene tree. A node owns its children; names are
// unique among siblings so that a path names one node on every machine.
//
// Handler order, as every script relies on it: _ready of each override starts
// by calling its base's (base first); _process, _physics_process, _input and
// _unhandled_input overrides do their own work and end by calling the base's
// (most derived first). Every node processes unless set_process(false).
#pragma once

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ff {

class SceneTree;
class InputEvent;

class Node : public Object {
    FF_CLASS(Node, Object)
public:
    enum PauseMode { PAUSE_MODE_INHERIT, PAUSE_MODE_STOP, PAUSE_MODE_PROCESS };

    static void bind(ClassInfo& c);

    Node();
    explicit Node(String name);
    ~Node() override;

    // ---- names and the tree ----
    const String& get_name() const { return name_; }
    void set_name(const String& name);
    Node* get_parent() const { return parent_; }
    int get_child_count() const { return int(children_.size()); }
    Node* get_child(int index) const;
    const std::vector<Node*>& get_children() const { return children_; }
    int get_index() const;

    // Takes ownership. A clashing name becomes Name2, Name3, ...
    void add_child(Node* child);
    template <class T, class... A>
    T* add_new(const String& name, A&&... args) {
        T* n = new T(std::forward<A>(args)...);
        n->set_name(name);
        add_child(n);
        return n;
    }
    // Gives ownership back to the caller.
    void remove_child(Node* child);
    void move_child(Node* child, int to_index);
    void raise();  // to the end of its parent's children

    // Relative ("A/B", "../C", ".") or absolute ("/root/Main") paths.
    Node* get_node_or_null(const String& path) const;
    Node* get_node(const String& path) const;  // logs when the node is missing
    bool has_node(const String& path) const { return get_node_or_null(path) != nullptr; }
    template <class T>
    T* get_node_as(const String& path) const { return dynamic_cast<T*>(get_node(path)); }
    // Mask with * and ?; owned limits the search to nodes that have an owner.
    Node* find_node(const String& mask, bool recursive = true, bool owned = true) const;
    String get_path() const;
    // Path from `from` to this node, for messages about it.
    String get_path_from(const Node* from) const;

    Node* get_owner() const;
    void set_owner(Node* owner);
    const String& get_scene_file_path() const { return scene_file_path_; }
    void set_scene_file_path(const String& p) { scene_file_path_ = p; }

    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* get_tree() const { return tree_; }
    bool is_ready() const { return ready_done_; }
    bool is_a_parent_of(const Node* node) const;
    // Later in tree order (depth-first, parents before children).
    bool is_greater_than(const Node* node) const;

    // ---- groups ----
    void add_to_group(const String& group);
    void remove_from_group(const String& group);
    bool is_in_group(const String& group) const;
    const std::vector<String>& get_groups() const { return groups_; }

    // ---- processing and pause ----
    void set_process(bool on);
    bool is_processing() const { return process_; }
    void set_physics_process(bool on);
    bool is_physics_processing() const { return physics_process_; }
    void set_process_input(bool on);
    bool is_processing_input() const { return process_input_; }
    void set_process_unhandled_input(bool on);
    bool is_processing_unhandled_input() const { return process_unhandled_input_; }
    void set_pause_mode(PauseMode mode);
    PauseMode get_pause_mode() const { return pause_mode_; }
    // Whether this node runs now, given the tree's pause and inherited modes.
    bool can_process() const;

    // ---- lifetime ----
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    void free() override;

    // ---- coroutines ----
    // Starts the task now; it is destroyed with this node.
    TaskId spawn(Task task);
    void cancel_tasks();
    // This node's and its descendants' tasks, leaf-first.
    void cancel_subtree_tasks();

    Signal<> signal_tree_entered;
    Signal<> signal_ready;
    Signal<> signal_tree_exiting;
    Signal<> signal_tree_exited;
    Signal<> signal_renamed;

protected:
    virtual void _enter_tree() {}
    virtual void _exit_tree() {}
    virtual void _ready() {}
    virtual void _process(double delta) {}
    virtual void _physics_process(double delta) {}
    virtual void _input(const InputEvent& event) {}
    virtual void _unhandled_input(const InputEvent& event) {}
    // After this node was given a parent or taken from one.
    virtual void _parent_changed() {}

private:
    bool subtree_busy() const;
    friend class SceneTree;

    String unique_child_name(const String& wanted) const;
    void propagate_enter_tree(SceneTree* tree);
    void propagate_ready();
    void propagate_exit_tree();
    void detach_silently();
    void structure_changed();
    const Node* resolve_step(const Node* at, const String& step) const;

    String name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::unordered_map<String, Node*> child_names_;
    SceneTree* tree_ = nullptr;
    ObjectId owner_;
    String scene_file_path_;
    std::vector<String> groups_;
    std::vector<TaskId> tasks_;
    PauseMode pause_mode_ = PAUSE_MODE_INHERIT;
    bool process_ = true;
    bool physics_process_ = true;
    bool process_input_ = true;
    bool process_unhandled_input_ = true;
    bool ready_done_ = false;
    bool queued_for_deletion_ = false;
    int busy_ = 0;  // running its tree exit, or a removal of a child
};

}  // namespace ff

/*
 * Keeps the tree of nodes: ownership of children, unique names among siblings, path lookup, groups
 * and the tasks a node runs. add_child links a branch, then sends it through enter and ready;
 * remove_child sends it through exit and then unlinks it, leaving the caller to own it. Handlers
 * run in the middle of these walks and may change the tree, so the loops go by index and free is
 * put off while an exit is running. Changes to structure or processing flags mark the SceneTree
 * dirty.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(Node)

namespace {
// Marks a node whose tree exit or child removal is on the stack.
struct BusyScope {
    // A count, not a flag, because an exit can start inside a removal of the same node and the
    // inner scope must not clear the outer one.
    explicit BusyScope(int& n) : n_(n) { ++n_; }
    ~BusyScope() { --n_; }
    int& n_;
};
}  // namespace

void Node::bind(ClassInfo& c) {
    c.method("queue_free", &Node::queue_free, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_name", &Node::get_name, CALL_SCRIPT);
    c.method("set_name", &Node::set_name, CALL_SCRIPT);
    c.method("add_to_group", &Node::add_to_group, CALL_SCRIPT);
    c.method("remove_from_group", &Node::remove_from_group, CALL_SCRIPT);
    c.method("is_in_group", &Node::is_in_group, CALL_SCRIPT);
    c.method("set_process", &Node::set_process, CALL_SCRIPT);
    c.method("set_physics_process", &Node::set_physics_process, CALL_SCRIPT);
    c.signal("tree_entered", &Node::signal_tree_entered);
    c.signal("ready", &Node::signal_ready);
    c.signal("tree_exiting", &Node::signal_tree_exiting);
    c.signal("tree_exited", &Node::signal_tree_exited);
    c.signal("renamed", &Node::signal_renamed);
}

namespace {

// Runs one handler; an exception stops that handler only, never the frame.
template <class F>
void guarded(const Node* n, const char* what, F&& f) {
    ff::guarded(f, [&] { return cat("节点 ", n->get_path(), " 的 ", what, " "); });
}

// A '*' tries each remaining suffix, the empty one included, and '?' takes exactly one character.
// For "Gun*" and "Gun2", the rest of the mask is empty: it fails against "2", then matches at the
// end of the string.
bool wildcard_match(const char* mask, const char* s) {
    for (; *mask; ++mask, ++s) {
        if (*mask == '*') {
            for (const char* t = s;; ++t) {
                if (wildcard_match(mask + 1, t)) return true;
                if (!*t) return false;
            }
        }
        if (!*s || (*mask != '?' && *mask != *s)) return false;
    }
    return !*s;
}

}  // namespace

Node::Node() = default;
Node::Node(String name) { set_name(name); }

Node::~Node() {
    // Comes before detaching, which clears tree_: cancel_tasks finds the scheduler through it.
    cancel_tasks();
    if (parent_) detach_silently();
    // Children were taken out of the tree with us; delete them leaf-first.
    std::vector<Node*> kids;
    // Swapped out so children_ is already empty while the children die. Each gets a null parent
    // first, so its destructor does not try to detach from this node.
    kids.swap(children_);
    child_names_.clear();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        (*it)->parent_ = nullptr;
        delete *it;
    }
}

// A node deleted directly (not through free) leaves its parent without
// handlers: they could not run on a half-destroyed object anyway.
void Node::detach_silently() {
    if (tree_) {
        for (const String& g : groups_) tree_->group_remove(g, this);
        tree_->mark_dirty();
        tree_ = nullptr;
    }
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_->child_names_.erase(name_);
    parent_ = nullptr;
}

Node* Node::get_child(int index) const {
    // Negative indices count from the end: with three children, -1 becomes 2, and -4 becomes -1
    // and gives null.
    if (index < 0) index += int(children_.size());
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Node::get_index() const {
    if (!parent_) return -1;
    const auto& sib = parent_->children_;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

String Node::unique_child_name(const String& wanted) const {
    String base = wanted.empty() ? get_class_info().name() : wanted;
    if (!child_names_.count(base)) return base;
    // Strip a trailing number so Enemy2's clash becomes Enemy3, not Enemy22.
    size_t end = base.size();
    while (end > 0 && base[end - 1] >= '0' && base[end - 1] <= '9') --end;
    // A name made of digits alone is kept whole as the stem, so a second "12" becomes "122".
    String stem = end > 0 ? base.substr(0, end) : base;
    for (int i = 2;; ++i) {
        String candidate = cat(stem, i);
        if (!child_names_.count(candidate)) return candidate;
    }
}

void Node::set_name(const String& name) {
    if (name == name_ && !name.empty()) return;
    String clean = name;
    // "/" and ":" would split a path; "." and ".." would walk it.
    std::replace(clean.begin(), clean.end(), '/', '_');
    std::replace(clean.begin(), clean.end(), ':', '_');
    if (clean == "." || clean == "..") clean = "_";
    if (parent_) {
        // The old name is released first, or the node would clash with itself: "a/b" set on a node
        // called "a_b" must stay "a_b". An empty name takes the class name here; without a parent
        // it stays empty until add_child.
        parent_->child_names_.erase(name_);
        name_ = parent_->unique_child_name(clean);
        parent_->child_names_[name_] = this;
    } else {
        name_ = clean;
    }
    signal_renamed.emit();
}

void Node::add_child(Node* child) {
    if (!child) return;
    if (child->parent_) {
        log_error(cat("添加子节点失败: ", child->name_, " 已有父节点"));
        return;
    }
    if (child == this || child->is_a_parent_of(this)) {
        log_error(cat("添加子节点失败: ", child->name_, " 是 ", name_, " 的祖先"));
        return;
    }
    // The child may be renamed here to stay unique, so read its name back rather than rely on the
    // one it was given.
    child->name_ = unique_child_name(child->name_);
    child->parent_ = this;
    children_.push_back(child);
    child_names_[child->name_] = child;
    child->_parent_changed();
    if (tree_) {
        tree_->mark_dirty();
        // The branch enters as a whole before its ready pass starts, so a _ready can look up
        // siblings that come later in the branch.
        child->propagate_enter_tree(tree_);
        child->propagate_ready();
    }
}

void Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) {
        log_error(cat("移除子节点失败: 不是 ", name_, " 的子节点"));
        return;
    }
    BusyScope busy(busy_);
    if (tree_) child->propagate_exit_tree();
    // Searched for only after the exit handlers have run, since they may have changed children_
    // and made an earlier iterator invalid.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child_names_.erase(child->name_);
    child->parent_ = nullptr;
    child->_parent_changed();
}

void Node::move_child(Node* child, int to_index) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    // The index applies to the list without the child. With three children two remain, so -1
    // becomes 2 + 1 - 1 = 2, the end; values out of range are clamped.
    to_index = std::clamp(to_index < 0 ? int(children_.size()) + 1 + to_index : to_index, 0, int(children_.size()));
    children_.insert(children_.begin() + to_index, child);
    structure_changed();
}

void Node::raise() {
    if (parent_) parent_->move_child(this, -1);
}

void Node::structure_changed() {
    if (tree_) tree_->mark_dirty();
}

// Goes parent first. Groups and the tree's own record are set up before _enter_tree, so the
// handler finds the node already registered. Children that already entered through add_child in a
// handler are skipped.
void Node::propagate_enter_tree(SceneTree* tree) {
    tree_ = tree;
    for (const String& g : groups_) tree_->group_add(g, this);
    tree_->node_entered(this);
    guarded(this, "_enter_tree", [&] { _enter_tree(); });
    signal_tree_entered.emit();
    tree_->signal_node_added.emit(this);
    // By index: an _enter_tree may add children, which then enter here.
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->tree_) children_[i]->propagate_enter_tree(tree);
}

// Goes children first, so a node's _ready can use children that are ready. While ready_done_ is
// set, coming back into the tree does not run _ready again.
void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i];
        if (c->tree_ == tree_) c->propagate_ready();
    }
    if (ready_done_ || !tree_) return;
    ready_done_ = true;
    guarded(this, "_ready", [&] { _ready(); });
    signal_ready.emit();
}

// Leaves in the reverse of entering: last child first, and children before their parent. tree_
// stays set through _exit_tree and tree_exiting so handlers can still use it, and is null by
// tree_exited.
void Node::propagate_exit_tree() {
    for (size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->propagate_exit_tree();
    if (!tree_) return;
    BusyScope busy(busy_);
    guarded(this, "_exit_tree", [&] { _exit_tree(); });
    signal_tree_exiting.emit();
    SceneTree* t = tree_;
    t->signal_node_removed.emit(this);
    for (const String& g : groups_) t->group_remove(g, this);
    t->node_exiting(this);
    tree_ = nullptr;
    signal_tree_exited.emit();
}

const Node* Node::resolve_step(const Node* at, const String& step) const {
    if (step.empty() || step == ".") return at;
    if (step == "..") return at->parent_;
    auto it = at->child_names_.find(step);
    return it == at->child_names_.end() ? nullptr : it->second;
}

Node* Node::get_node_or_null(const String& path) const {
    if (path.empty()) return nullptr;
    const Node* at = this;
    size_t pos = 0;
    if (path[0] == '/') {
        if (!tree_) return nullptr;
        at = tree_->get_root();
        // "/root" names the root itself.
        const String root_prefix = "/" + at->name_;
        // The character after the root's name must be a slash or the end, so with a root called
        // "root", "/root/A" passes and "/rootA" does not.
        if (path.compare(0, root_prefix.size(), root_prefix) != 0 ||
            (path.size() > root_prefix.size() && path[root_prefix.size()] != '/'))
            return nullptr;
        pos = root_prefix.size();
    }
    while (at && pos < path.size()) {
        // Leading, doubled and trailing slashes are skipped, so "A//B/" finds the same node as
        // "A/B".
        if (path[pos] == '/') {
            ++pos;
            continue;
        }
        size_t next = path.find('/', pos);
        if (next == String::npos) next = path.size();
        at = resolve_step(at, path.substr(pos, next - pos));
        pos = next;
    }
    return const_cast<Node*>(at);
}

Node* Node::get_node(const String& path) const {
    Node* n = get_node_or_null(path);
    if (!n) log_error(cat("节点不存在: ", path, " (从 ", get_path(), ")"));
    return n;
}

// Depth first: a child's name is tested, then its whole branch, before the next sibling. This node
// itself is not tested.
Node* Node::find_node(const String& mask, bool recursive, bool owned) const {
    for (Node* c : children_) {
        if ((!owned || !c->owner_.is_null()) && wildcard_match(mask.c_str(), c->name_.c_str())) return c;
        if (recursive)
            if (Node* f = c->find_node(mask, true, owned)) return f;
    }
    return nullptr;
}

String Node::get_path() const {
    if (!parent_) return tree_ ? "/" + name_ : name_;
    return parent_->get_path() + "/" + name_;
}

// Climbs from `from`, adding ".." per level, until it meets an ancestor of this node (or the node
// itself), then walks down. From A/B to A/C/D, B is no ancestor and gives "..", A is one, and the
// result is "../C/D". Without a common ancestor it falls back to get_path.
String Node::get_path_from(const Node* from) const {
    std::vector<const Node*> up;
    for (const Node* n = this; n; n = n->parent_) up.push_back(n);
    String result;
    for (const Node* a = from; a; a = a->parent_) {
        auto it = std::find(up.begin(), up.end(), a);
        if (it != up.end()) {
            for (auto j = std::make_reverse_iterator(it); j != up.rend(); ++j)
                result += (result.empty() ? "" : "/") + (*j)->name_;
            return result.empty() ? "." : result;
        }
        result += result.empty() ? ".." : "/..";
    }
    return get_path();
}

Node* Node::get_owner() const { return object_cast<Node>(owner_); }

void Node::set_owner(Node* owner) {
    if (owner && !owner->is_a_parent_of(this)) {
        log_error(cat("设置所有者失败: ", owner->name_, " 不是 ", name_, " 的祖先"));
        return;
    }
    owner_ = owner ? owner->get_instance_id() : ObjectId{};
}

bool Node::is_a_parent_of(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// True when this node comes after `node` in tree order, where a parent comes before its children.
// Otherwise the first ancestors that differ are siblings, and their indices decide.
bool Node::is_greater_than(const Node* node) const {
    // Compare the index paths from the common ancestor.
    std::vector<const Node*> a, b;
    for (const Node* n = this; n; n = n->parent_) a.push_back(n);
    for (const Node* n = node; n; n = n->parent_) b.push_back(n);
    auto ia = a.rbegin(), ib = b.rbegin();
    while (ia != a.rend() && ib != b.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == a.rend()) return false;  // this is an ancestor of node (or node itself)
    if (ib == b.rend()) return true;   // node is an ancestor of this
    return (*ia)->get_index() > (*ib)->get_index();
}

void Node::add_to_group(const String& group) {
    if (is_in_group(group)) return;
    // The node keeps its own list so that propagate_enter_tree can register the groups when it
    // enters a tree.
    groups_.push_back(group);
    if (tree_) tree_->group_add(group, this);
}

void Node::remove_from_group(const String& group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (tree_) tree_->group_remove(group, this);
}

bool Node::is_in_group(const String& group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::set_process(bool on) {
    if (process_ != on) structure_changed();
    process_ = on;
}
void Node::set_physics_process(bool on) {
    if (physics_process_ != on) structure_changed();
    physics_process_ = on;
}
void Node::set_process_input(bool on) {
    if (process_input_ != on) structure_changed();
    process_input_ = on;
}
void Node::set_process_unhandled_input(bool on) {
    if (process_unhandled_input_ != on) structure_changed();
    process_unhandled_input_ = on;
}
void Node::set_pause_mode(PauseMode mode) {
    if (pause_mode_ != mode) structure_changed();
    pause_mode_ = mode;
}

bool Node::can_process() const {
    if (!tree_) return false;
    if (!tree_->is_paused()) return true;
    // The nearest node with a mode of its own decides, starting with this one: under a
    // PAUSE_MODE_STOP parent, a PAUSE_MODE_PROCESS child still runs.
    for (const Node* n = this; n; n = n->parent_) {
        if (n->pause_mode_ == PAUSE_MODE_PROCESS) return true;
        if (n->pause_mode_ == PAUSE_MODE_STOP) return false;
    }
    return false;  // the root stops when paused
}

void Node::queue_free() {
    if (queued_for_deletion_) return;
    queued_for_deletion_ = true;
    if (SceneTree* t = tree_ ? tree_ : SceneTree::get_singleton()) {
        t->queue_delete(this);
    } else {
        // Pushed by id because the node may be deleted before the message runs.
        ObjectId id = get_instance_id();
        MessageQueue::get().push(id, [id] {
            if (Node* n = object_cast<Node>(id)) n->free();
        });
    }
}

bool Node::subtree_busy() const {
    if (busy_) return true;
    for (const Node* c : children_)
        if (c->subtree_busy()) return true;
    return false;
}

void Node::free() {
    // Freed from a handler of its own exit (or a descendant's): deleting now
    // would pull the node out from under the exit that is still running.
    if (subtree_busy()) {
        log_warning(cat("节点 ", name_, " 正在离开场景树, 改为帧末释放"));
        queue_free();
        return;
    }
    // Task locals are destroyed while their owners are still whole objects:
    // their destructors may call the owner's overrides.
    cancel_subtree_tasks();
    // Removal comes before deletion so exit handlers run on a whole object; the destructor then
    // finds no parent to detach from.
    if (parent_) parent_->remove_child(this);
    delete this;
}

TaskId Node::spawn(Task task) {
    TaskScheduler* s = tree_ ? &tree_->tasks() : TaskScheduler::current();
    if (!s) {
        log_error(cat("协程无法启动: ", name_, " 不在场景树中"));
        return {};
    }
    // Ended tasks are dropped at each spawn, or a node that spawns often would gather dead ids.
    std::erase_if(tasks_, [s](TaskId id) { return !s->is_alive(id); });
    TaskId id = s->start(std::move(task), get_instance_id());
    // A task that is already over when start returns has nothing left to cancel.
    if (s->is_alive(id)) tasks_.push_back(id);
    return id;
}

void Node::cancel_subtree_tasks() {
    for (size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->cancel_subtree_tasks();
    cancel_tasks();
}

void Node::cancel_tasks() {
    if (tasks_.empty()) return;
    TaskScheduler* s = tree_ ? &tree_->tasks() : TaskScheduler::current();
    std::vector<TaskId> ids;
    // Taken out first, so tasks_ is not being walked if destructors run by a cancel change it.
    ids.swap(tasks_);
    if (s)
        for (TaskId id : ids) s->cancel(id);
}

}  // namespace ff

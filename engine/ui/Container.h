// Container: a control that places its children itself. It lays them out
// again, once per message-queue flush at most, whenever a child's minimum
// size, size flags or visibility change, a child comes, goes or moves, or
// the container is resized. Hidden children take no room.
#pragma once

#include "engine/core/ObjectId.h"
#include "engine/ui/Control.h"

#include <unordered_map>
#include <vector>

namespace ff {

class Container : public Control {
    FF_CLASS(Container, Control)
public:
    static void bind(ClassInfo& c);

    Container();
    explicit Container(String name);

    // Places `child` in `rect` as its size flags say (fill, or its minimum
    // at the start, centre or end), now.
    void fit_child_in_rect(Control& child, Rect2 rect);
    // A layout at the next flush; requests before it make one layout.
    void queue_sort();
    // Lays the children out now.
    void sort_children();
    bool is_sort_queued() const { return sort_queued_; }

    // What _compute_minimum_size gives, kept until a child's minimum, size
    // flags or visibility change (or the next layout): lists ask it often.
    Vector2 get_minimum_size() const final;

    // Emitted after each layout.
    Signal<> signal_sort_children;

protected:
    // Subclasses place their children here.
    virtual void _layout_children() {}
    // What the children need, as the subclass lays them out.
    virtual Vector2 _compute_minimum_size() const { return {}; }
    // A subclass setting that changes the minimum calls this.
    void minimum_changed();
    // Visible control children, in order: the ones a layout places.
    std::vector<Control*> get_layout_children() const;
    // Placing a child runs its resize handlers, which may free it or its
    // siblings: layouts keep the children's ids and look each up again.
    static std::vector<ObjectId> ids_of(const std::vector<Control*>& children);
    // The control child with `id`, or null once it is gone or leaving.
    Control* layout_child(ObjectId id) const;

    void _size_changed() override;
    void _child_controls_changed() override;
    void _process(double delta) override;

private:
    struct Watch {
        Connection min_size, size_flags;
    };
    void on_child_layout_changed();
    void on_child_minimum_changed();
    void watch_children();
    void drop_watches();
    bool children_moved() const;

    std::unordered_map<ObjectId, Watch> watches_;  // by child
    std::vector<ObjectId> sorted_order_;  // the control children at the last layout
    Vector2 announced_minimum_;
    mutable Vector2 minimum_cache_;
    mutable bool minimum_valid_ = false;
    bool sort_queued_ = false;
};

}  // namespace ff

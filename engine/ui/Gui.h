// Gui: the interface's share of input for one SceneTree (its GuiHook).
// Mouse and touch go to the topmost control under the pointer: higher canvas
// layer first, then higher z, then later in tree order; keys, pads and
// actions go to the focused control. It also keeps the hover, the focus and
// the control a held mouse button belongs to.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Side.h"

#include <vector>

namespace ff {

class Control;
class InputEvent;

class Gui : public GuiHook {
public:
    // The tree's Gui, installed on first use.
    static Gui& get(SceneTree& tree);
    // Null when the tree has none (yet).
    static Gui* find(const SceneTree& tree);

    explicit Gui(SceneTree& tree);

    void gui_input(const InputEvent& event) override;

    // The control that would take a mouse event at `screen` (logical pixels).
    Control* pick(Vector2 screen);
    Control* get_hovered() const;
    Control* get_focus_owner() const;
    Vector2 get_mouse_position() const { return mouse_position_; }

    // Where focus goes from `from`: the neighbour set on that side, else the
    // nearest visible focusable control that way (null: none).
    Control* find_focus_neighbour(Control& from, Side side);
    // The next (or previous) focusable control in tree order, wrapping.
    Control* find_next_focus(Control& from, bool backward);

    // Controls in hit-test order, topmost first: visible, in the tree. Built
    // anew for each pointer event; exposed for tests and benchmarks.
    const std::vector<Control*>& collect_controls();

private:
    friend class Control;

    struct Candidate {
        Control* control;
        Transform2D to_local;  // screen -> control
        int layer;
        int z;
        int seq;
    };

    void set_focus(Control* c);
    void set_hovered(Control* c);
    void control_gone(Control& c);
    void mark_handled();
    void pointer_event(const InputEvent& event, Vector2 screen, bool press, bool release, bool motion);
    void deliver_mouse(Control* target, const InputEvent& event, Vector2 screen);
    void focus_event(const InputEvent& event);
    bool navigate(const InputEvent& event);
    void collect(Node* node, int layer, const Transform2D& canvas, bool clipped, const Rect2& clip);
    Control* pick_from(Vector2 screen) const;
    std::vector<Control*> focusable_in_order();

    SceneTree& tree_;
    ObjectId focus_;
    ObjectId hovered_;
    ObjectId pressed_;
    int pressed_buttons_ = 0;
    Vector2 mouse_position_;
    bool handled_ = false;
    std::vector<Candidate> candidates_;
    std::vector<Control*> ordered_;
};

}  // namespace ff

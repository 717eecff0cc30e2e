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
    friend class Popup;

    struct Candidate {
        Control* control;
        Transform2D to_local;  // screen -> control
        int layer;             // the canvas layer's number (the world: 0)
        int slot;              // which canvas, in tree order
        int z;
        int seq;   // tree order
        int clip;  // index of the nearest clipping control above, or -1
    };
    struct Walk {
        int slot;
        int layer;
        Transform2D canvas;  // canvas -> screen
    };

    void set_focus(Control* c);
    void set_hovered(Control* c);
    void control_gone(Control& c);
    void mark_handled();
    void popup_opened(Control& popup);
    void popup_closed(Control& popup);
    Control* top_popup() const;
    bool popup_swallows(Vector2 screen);

    void pointer_button(const InputEvent& event, Vector2 screen, int button, bool pressed);
    void pointer_motion(const InputEvent& event, Vector2 screen);
    void touch(const InputEvent& event, int index, Vector2 screen, bool pressed, bool drag);
    void deliver_mouse(ObjectId target, const InputEvent& event);
    void grab_on_press(ObjectId control);
    void focus_input(const InputEvent& event);
    bool navigate(const InputEvent& event, Control& from);
    void collect(Node* node, const Walk& walk, const Transform2D& parent_xform, int parent_z, bool chained,
                 int clip);
    void collect_unchained(Node* node, const Walk& walk);
    void skip_hidden(Node* node, const Walk& walk);
    bool inside(int index, Vector2 screen) const;
    // Whether a point on the screen is on the control (not its clip).
    bool on_control(const Control& c, Vector2 screen) const;
    Control* pick_collected(Vector2 screen) const;
    void focusable_in_order(Node* node, std::vector<Control*>& out);

    SceneTree& tree_;
    ObjectId focus_;
    ObjectId hovered_;
    ObjectId pressed_;
    int pressed_buttons_ = 0;
    static constexpr int MAX_TOUCHES = 10;
    ObjectId touched_[MAX_TOUCHES];
    std::vector<ObjectId> popups_;  // open, the last on top
    Vector2 mouse_position_;
    bool handled_ = false;
    int slots_ = 0;
    std::vector<Candidate> candidates_;
    std::vector<int> order_;
    std::vector<Control*> ordered_;
};

}  // namespace ff

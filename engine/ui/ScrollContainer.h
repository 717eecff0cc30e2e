// ScrollContainer: shows part of content larger than itself, with scroll
// bars for the axes that need them. The wheel scrolls, a finger drags the
// content, and with follow_focus a control focused inside is scrolled into
// view. The content is clipped to the container.
#pragma once

#include "engine/ui/Container.h"

namespace ff {

class HScrollBar;
class VScrollBar;
class ScrollBar;

class ScrollContainer : public Container {
    FF_CLASS(ScrollContainer, Container)
public:
    static void bind(ClassInfo& c);

    explicit ScrollContainer(String name = "ScrollContainer");

    // Pixels scrolled, clamped to what the content leaves.
    double get_h_scroll() const;
    void set_h_scroll(double px);
    double get_v_scroll() const;
    void set_v_scroll(double px);
    // An axis that does not scroll fits its content to the container.
    bool is_h_scroll_enabled() const { return h_enabled_; }
    void set_enable_h_scroll(bool on);
    bool is_v_scroll_enabled() const { return v_enabled_; }
    void set_enable_v_scroll(bool on);
    bool is_following_focus() const { return follow_focus_; }
    void set_follow_focus(bool on) { follow_focus_ = on; }

    // Scrolls the least that brings `control` (inside the content) into view.
    void ensure_control_visible(const Control& control);

    HScrollBar* get_h_scrollbar() const { return h_bar_; }
    VScrollBar* get_v_scrollbar() const { return v_bar_; }
    // The visible part of the content area: the size less the shown bars.
    Vector2 get_view_size() const;

    // The content's minimum on the axes that do not scroll.
    Vector2 _compute_minimum_size() const override;

protected:
    void _layout_children() override;
    void _gui_input(const InputEvent& event) override;
    void _process(double delta) override;

private:
    bool is_bar(const Control* c) const;
    std::vector<Control*> content() const;
    void update_bars(Vector2 content_min);
    void place_bars();
    void on_scrolled(double value);
    bool wheel(int button, bool shift);
    void follow_focus_change();

    HScrollBar* h_bar_;
    VScrollBar* v_bar_;
    bool h_enabled_ = true;
    bool v_enabled_ = true;
    bool follow_focus_ = false;
    bool touch_dragging_ = false;
    int touch_index_ = 0;
    Vector2 touch_from_;
    Vector2 scroll_from_;
    ObjectId seen_focus_;
};

}  // namespace ff

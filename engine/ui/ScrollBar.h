// ScrollBar: a Range drawn as a track ("scroll") with a grabber ("grabber")
// whose length shows page against the whole range. Dragging the grabber
// scrolls; a press on the track moves a page; the wheel moves a quarter page.
#pragma once

#include "engine/ui/Range.h"

namespace ff {

class ScrollBar : public Range {
    FF_CLASS(ScrollBar, Range)
public:
    static constexpr double THICKNESS = 12;
    static constexpr double MIN_GRABBER = 16;

    ScrollBar(String name, bool vertical);

    bool is_vertical() const { return vertical_; }
    // The grabber, in the bar's own pixels.
    Rect2 get_grabber_rect() const;
    bool is_dragging() const { return dragging_; }

    Vector2 get_minimum_size() const override;

protected:
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;

private:
    double track_length() const;
    double grabber_length() const;
    double axis(Vector2 v) const { return vertical_ ? v.y : v.x; }
    void press(double at);
    void drag_to(double at);
    void end_drag() { dragging_ = false; }

    bool vertical_;
    bool dragging_ = false;
    double drag_from_value_ = 0;
    double drag_from_at_ = 0;
};

class HScrollBar : public ScrollBar {
    FF_CLASS(HScrollBar, ScrollBar)
public:
    explicit HScrollBar(String name = "HScrollBar") : ScrollBar(std::move(name), false) {}
};

class VScrollBar : public ScrollBar {
    FF_CLASS(VScrollBar, ScrollBar)
public:
    explicit VScrollBar(String name = "VScrollBar") : ScrollBar(std::move(name), true) {}
};

}  // namespace ff

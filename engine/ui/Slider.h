// Slider: a Range set by dragging its grabber along a track, by the wheel,
// and when focused by "ui_left"/"ui_right" (HSlider) or "ui_down"/"ui_up"
// (VSlider), one step at a time (a sixteenth of the range with no step).
#pragma once

#include "engine/ui/Range.h"

namespace ff {

class Slider : public Range {
    FF_CLASS(Slider, Range)
public:
    static constexpr double GRABBER = 16;  // the grabber's length and the track's thickness

    Slider(String name, bool vertical);

    bool is_vertical() const { return vertical_; }
    bool is_dragging() const { return dragging_; }
    // In the slider's own pixels.
    Rect2 get_grabber_rect() const;

    Vector2 get_minimum_size() const override;

protected:
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;

private:
    double nudge() const;
    // The value under `local` (the grabber's centre there).
    double value_at(Vector2 local) const;
    void end_drag() { dragging_ = false; }

    bool vertical_;
    bool dragging_ = false;
};

class HSlider : public Slider {
    FF_CLASS(HSlider, Slider)
public:
    explicit HSlider(String name = "HSlider") : Slider(std::move(name), false) {}
};

class VSlider : public Slider {
    FF_CLASS(VSlider, Slider)
public:
    explicit VSlider(String name = "VSlider") : Slider(std::move(name), true) {}
};

}  // namespace ff

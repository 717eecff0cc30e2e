// Range: a value between min_value and max_value, for bars, sliders and
// scroll bars. The value snaps to `step` from min_value (0: no snapping),
// to whole numbers when `rounded`, and stays within min_value and
// max_value - page (page: the part a scroll bar shows at once).
#pragma once

#include "engine/ui/Control.h"

namespace ff {

class Range : public Control {
    FF_CLASS(Range, Control)
public:
    static void bind(ClassInfo& c);

    Range();
    explicit Range(String name);

    double get_value() const { return value_; }
    void set_value(double v);
    double get_min() const { return min_; }
    // Max follows up when it would fall below.
    void set_min(double v);
    double get_max() const { return max_; }
    // Not below min_value.
    void set_max(double v);
    double get_step() const { return step_; }
    void set_step(double v);
    double get_page() const { return page_; }
    // Between 0 and max_value - min_value.
    void set_page(double v);
    bool is_rounded() const { return rounded_; }
    void set_rounded(bool on);

    // Where the value lies between min_value and max_value, 0..1.
    double get_as_ratio() const;
    void set_as_ratio(double ratio);

    Signal<double> signal_value_changed;
    // min_value, max_value, step or page changed.
    Signal<> signal_changed;

protected:
    // After value_changed.
    virtual void _value_changed() {}

private:
    double snapped(double v) const;
    void settle(bool announce_change);

    double value_ = 0;
    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
    double page_ = 0;
    bool rounded_ = false;
};

}  // namespace ff

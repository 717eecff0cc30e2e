/*
 * Keeps a number inside adjustable bounds and reports its changes. Setters drop non-finite input
 * and return early when nothing would change; bound, step, page and rounding changes then go
 * through settle(), which refits the page and the value. Both set_value and settle() pass the
 * value through snapped(), so the two agree on what is allowed.
 */
#include "engine/ui/Range.h"

#include "engine/core/ClassInfo.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(Range)

void Range::bind(ClassInfo& c) {
    c.property("value", &Range::get_value, &Range::set_value);
    c.property("min_value", &Range::get_min, &Range::set_min);
    c.property("max_value", &Range::get_max, &Range::set_max);
    c.property("step", &Range::get_step, &Range::set_step);
    c.property("page", &Range::get_page, &Range::set_page);
    c.property("rounded", &Range::is_rounded, &Range::set_rounded);
    c.method("get_value", &Range::get_value, CALL_SCRIPT);
    c.method("set_value", &Range::set_value, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_min", &Range::set_min, CALL_SCRIPT);
    c.method("set_max", &Range::set_max, CALL_SCRIPT);
    c.signal("value_changed", &Range::signal_value_changed);
    c.signal("changed", &Range::signal_changed);
}

Range::Range() = default;
Range::Range(String name) : Control(std::move(name)) {}

double Range::snapped(double v) const {
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    // The limits come after both roundings and win over them: with 0..10 and step 4, 10 snaps to
    // 12 and is cut back to 10, so the end stays reachable off the grid.
    if (rounded_) v = std::round(v);
    // Snapping may step past an end that is not on the grid.
    v = std::min(v, max_ - page_);
    return std::max(v, min_);
}

void Range::set_value(double v) {
    if (!std::isfinite(v)) return;
    v = snapped(v);
    // Compared after snapping: with step 1, setting 5.3 on a value of 5 emits nothing.
    if (v == value_) return;
    value_ = v;
    signal_value_changed.emit(value_);
    _value_changed();
}

// After a change of the bounds: the page fits, the value is brought back in.
void Range::settle(bool announce_change) {
    // The page goes first because snapped() subtracts it from the maximum. Handlers of
    // signal_changed run before the value is refitted, so they may still read one outside the new
    // bounds.
    page_ = std::clamp(page_, 0.0, max_ - min_);
    if (announce_change) signal_changed.emit();
    const double v = snapped(value_);
    if (v != value_) {
        value_ = v;
        signal_value_changed.emit(value_);
        _value_changed();
    }
}

void Range::set_min(double v) {
    if (!std::isfinite(v) || v == min_) return;
    min_ = v;
    max_ = std::max(max_, min_);
    settle(true);
}

void Range::set_max(double v) {
    if (!std::isfinite(v)) return;
    // Raised to the minimum before the comparison, so repeating a too low maximum does not count
    // as a change.
    v = std::max(v, min_);
    if (v == max_) return;
    max_ = v;
    settle(true);
}

void Range::set_step(double v) {
    if (!std::isfinite(v)) return;
    v = std::max(0.0, v);
    if (v == step_) return;
    step_ = v;
    settle(true);
}

void Range::set_page(double v) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, 0.0, max_ - min_);
    if (v == page_) return;
    page_ = v;
    settle(true);
}

void Range::set_rounded(bool on) {
    if (on == rounded_) return;
    rounded_ = on;
    settle(false);
}

double Range::get_as_ratio() const {
    const double span = max_ - min_;
    return span > 0 ? std::clamp((value_ - min_) / span, 0.0, 1.0) : 0.0;
}

void Range::set_as_ratio(double ratio) {
    if (!std::isfinite(ratio)) return;
    // The page still limits the result: on 0..100 with page 20, a ratio of 1 gives 80.
    set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_));
}

}  // namespace ff

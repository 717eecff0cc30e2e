// VisibilityNotifier2D: tells when its rectangle comes onto or leaves the
// screen, judged once a frame against the part of the world the current
// camera shows. A notifier starts off screen, so one that is on screen at
// its first frame reports screen_entered.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff {

class VisibilityNotifier2D : public Node2D {
    FF_CLASS(VisibilityNotifier2D, Node2D)
public:
    static void bind(ClassInfo& c);

    VisibilityNotifier2D() = default;
    // The watched rectangle in local coordinates.
    explicit VisibilityNotifier2D(Rect2 rect) : rect_(rect) {}

    Rect2 get_rect() const { return rect_; }
    void set_rect(Rect2 rect) { rect_ = rect; }
    bool is_on_screen() const { return on_screen_; }

    Signal<> signal_screen_entered;
    Signal<> signal_screen_exited;

protected:
    void _process(double delta) override;

private:
    Rect2 global_rect() const;

    Rect2 rect_{{-10, -10}, {20, 20}};
    bool on_screen_ = false;
};

}  // namespace ff

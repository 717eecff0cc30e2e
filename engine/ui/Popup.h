// Popup: a control shown above the rest of its canvas layer on demand. It
// closes on "ui_cancel", and on a press outside it unless exclusive; while it
// is open, presses outside never reach what lies below and focus moves only
// among its own controls. Starts hidden.
#pragma once

#include "engine/ui/Control.h"

namespace ff {

class Popup : public Control {
    FF_CLASS(Popup, Control)
public:
    // Above every other item of the layer that keeps z within CanvasItem's range.
    static constexpr int POPUP_Z = 4000;

    static void bind(ClassInfo& c);

    Popup();
    explicit Popup(String name);

    // Shows it; a non-empty `bounds` places it there first (parent pixels).
    void popup(Rect2 bounds = Rect2());
    // Shows it centred in its parent's area, at `size` when given.
    void popup_centered(Vector2 size = Vector2());
    bool is_exclusive() const { return exclusive_; }
    void set_exclusive(bool on) { exclusive_ = on; }

    Signal<> signal_about_to_show;
    Signal<> signal_popup_hide;

protected:
    void _draw(Canvas& canvas) override;
    void _exit_tree() override;

private:
    void init();
    void on_hide();

    bool exclusive_ = false;
    bool open_ = false;
    bool showing_ = false;  // inside about_to_show
};

}  // namespace ff

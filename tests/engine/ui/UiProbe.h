// A control that records what reaches it, for the interface tests.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>
#include <vector>

namespace ff::test {

// Only the named constructor connects the signals, so on a default-constructed Probe the four
// counters stay 0 while got still fills.
class Probe : public Control {
    FF_CLASS(Probe, Control)
public:
    Probe() = default;
    explicit Probe(String name, Rect2 rect = Rect2()) : Control(std::move(name)) {
        set_position(rect.position);
        set_size(rect.size);
        signal_mouse_entered.connect([this] { ++entered; });
        signal_mouse_exited.connect([this] { ++exited; });
        signal_focus_entered.connect([this] { ++focus_in; });
        signal_focus_exited.connect([this] { ++focus_out; });
    }

    // One event as it arrived: local is the position the event carried, or zero for actions and
    // for kinds recorded as "other".
    struct Got {
        std::string what;
        Vector2 local;
    };
    std::vector<Got> got;
    // Counts presses of whichever mouse button, wheel included; touches are recorded as "touch"
    // and don't count.
    int presses() const {
        int n = 0;
        for (const Got& g : got) n += g.what == "press";
        return n;
    }
    bool accept = false;  // accept_event() on everything
    int entered = 0, exited = 0, focus_in = 0, focus_out = 0;

protected:
    // Records first and accepts afterwards, so got is the same whatever accept says. An action is
    // stored as its name plus a sign: pressing ui_down gives "ui_down+" and releasing it
    // "ui_down-". Key events have no branch and end up as "other".
    void _gui_input(const InputEvent& e) override {
        if (const auto* b = dynamic_cast<const InputEventMouseButton*>(&e))
            got.push_back({b->pressed ? "press" : "release", b->position});
        else if (const auto* m = dynamic_cast<const InputEventMouseMotion*>(&e))
            got.push_back({"motion", m->position});
        else if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&e))
            got.push_back({t->pressed ? "touch" : "lift", t->position});
        else if (const auto* d = dynamic_cast<const InputEventScreenDrag*>(&e))
            got.push_back({"drag", d->position});
        else if (const auto* a = dynamic_cast<const InputEventAction*>(&e))
            got.push_back({a->action() + (a->is_pressed() ? "+" : "-"), Vector2()});
        else
            got.push_back({"other", Vector2()});
        if (accept) accept_event();
    }
};

}  // namespace ff::test

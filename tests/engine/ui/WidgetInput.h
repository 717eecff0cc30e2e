// The fixture of the widget tests: no translation tables but the test's own,
// the locale "zh", and input handed to controls as the tree's Gui hands it:
// pointer events to one control with their positions in its own pixels,
// the rest to the focused control. The Gui's own routing (picking, hover,
// the held button's target) is tested with the Gui; this keeps the widget
// tests on the widgets' handling, one event per frame.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/io/TranslationServer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Gui.h"
#include "tests/support/Headless.h"

#include <string>

namespace ff::test {

// _gui_input is the Gui's to call; a member pointer named through a derived
// class reaches it the same way.
struct GuiInputAccess : Control {
    static void deliver(Control& c, const InputEvent& e) { (c.*&GuiInputAccess::_gui_input)(e); }
};

class WidgetTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        reset_translations();
    }
    void TearDown() override {
        reset_translations();
        Headless::TearDown();
    }
    static void reset_translations() {
        TranslationServer::get().clear();
        TranslationServer::get().set_locale("zh");
    }
    static void use_table(const char* csv) { ASSERT_TRUE(TranslationServer::get().add_table(csv, "test").ok()); }
    static void set_locale(const char* locale) { TranslationServer::get().set_locale(locale); }

    // A pointer event at `screen` (logical pixels) to `c`.
    template <class E>
    void pointer(Control& c, E event, Vector2 screen) {
        event.position = c.get_screen_transform().affine_inverse().xform(screen);
        GuiInputAccess::deliver(c, event);
        run_frames(1);
    }
    void press(Control& c, Vector2 screen) { pointer(c, InputEventMouseButton(MOUSE_BUTTON_LEFT, true, {}), screen); }
    void release(Control& c, Vector2 screen) {
        pointer(c, InputEventMouseButton(MOUSE_BUTTON_LEFT, false, {}), screen);
    }
    void move(Control& c, Vector2 screen) { pointer(c, InputEventMouseMotion(), screen); }
    void click(Control& c, Vector2 screen) {
        press(c, screen);
        release(c, screen);
    }
    // To the focused control, if any.
    void focused(const InputEvent& e) {
        const Gui* gui = Gui::find(tree());
        if (Control* f = gui ? gui->get_focus_owner() : nullptr) GuiInputAccess::deliver(*f, e);
        run_frames(1);
    }
    void action(const std::string& name, bool pressed) { focused(InputEventAction(name, pressed)); }
    void key(int64_t code, bool echo = false) { focused(InputEventKey(code, true, echo)); }
    void type(const std::string& text) { focused(InputEventText(text)); }
};

}  // namespace ff::test

/*
 * Gives dialogue options their shared frame: a button child, hover passed on to it, and a way to
 * close the surrounding bar. A press of the button and joypad_pressed() both end in the virtual
 * action(), which a derived option overrides with its own work. build_into() must add the button
 * before _ready() runs, because the signal is connected there.
 */
#include "game/UI/Dialogue_Option/Dialogue_Option_Basic.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dialogue_Option_Basic)

namespace {
using D = Dialogue_Option_Basic;
constexpr const char* BUTTON = "Dialogue_Options_Button";
}  // namespace

void Dialogue_Option_Basic::bind(ClassInfo& c) {
    c.property("Player", &D::Player);
    c.method("hover", &D::hover, CALL_SCRIPT);
    c.method("hover_off", &D::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &D::joypad_pressed, CALL_SCRIPT);
}

Dialogue_Option_Basic* Dialogue_Option_Basic::build_into(Dialogue_Option_Basic* option, const String& name,
                                                         const String& text) {
    option->set_name(name);
    option->set_custom_minimum_size(Dialogue_Options_Button::SIZE);
    option->set_size(Dialogue_Options_Button::SIZE);
    // When no button can be made the option is still returned, sized and named, and action() stays
    // reachable through joypad_pressed().
    if (auto* button = Dialogue_Options_Button::make(BUTTON, text))
        option->add_child(button);
    else
        log_warning(cat("对话选项没有按钮：", name));
    return option;
}

Dialogue_Option_Basic::Dialogue_Option_Basic(const String& name) : Control(name) {}

void Dialogue_Option_Basic::_ready() {
    Control::_ready();
    // Connected through the virtual method, so the derived option's override is what runs.
    if (Dialogue_Options_Button* b = button()) b->signal_button_pressed.connect(this, &D::action);
}

Dialogue_Options_Button* Dialogue_Option_Basic::button() const { return get_node_as<Dialogue_Options_Button>(BUTTON); }

void Dialogue_Option_Basic::hover() {
    Dialogue_Options_Button* b = button();
    // A disabled button keeps its look, whether the cursor comes or goes.
    if (b && !b->is_Disabled) b->hover();
}

void Dialogue_Option_Basic::hover_off() {
    Dialogue_Options_Button* b = button();
    if (b && !b->is_Disabled) b->hover_off();
}

void Dialogue_Option_Basic::joypad_pressed() { action(); }

// Reached only by an option that does not override it.
void Dialogue_Option_Basic::action() { log_warning(cat("对话选项没有动作：", get_name())); }

Character_Player_Basic* Dialogue_Option_Basic::player() const { return object_cast<Character_Player_Basic>(Player); }

Dialogue_Options_UI* Dialogue_Option_Basic::options_UI() const {
    // Climbs through all ancestors, so an option may sit at any depth inside the bar.
    for (Node* up = get_parent(); up; up = up->get_parent())
        if (auto* bar = dynamic_cast<Dialogue_Options_UI*>(up)) return bar;
    log_warning(cat("对话选项不在选项栏中：", get_name()));
    return nullptr;
}

void Dialogue_Option_Basic::close_bar() const {
    if (Dialogue_Options_UI* bar = options_UI()) bar->quit();
}

}  // namespace ff::game

// Skill_Page_Button: the parts every button of the second skill page shares,
// the supply, assist and squad buttons alike: a tinted back, a hover light, a
// full-size press area wired to the button's own pressed/hover/hover_off,
// the way into and out of release mode and the HUD's small notices.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"

namespace ff::game::skill_page_button {

inline constexpr Color HOVER = Color::from_rgba8(255, 255, 255, 60);

// First child, so everything else draws over it.
inline void add_back(Control& button, Color back_color) {
    auto* back = button.add_new<ColorRect>("Back", "Back", back_color);
    back->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    back->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

// A one-line text of the button, centred in height, that lets the pointer through.
inline Label* add_text(Control& parent, const char* name, Rect2 rect, Label::Align align) {
    constexpr int FONT_SIZE = 18;
    auto* label = parent.add_new<Label>(name);
    label->set_rect(rect);
    label->set_align(align);
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", FONT_SIZE);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

// Last children: the light and the area that takes the clicks over the rest.
inline void add_hover_and_press_area(Control& button) {
    auto* hover = button.add_new<ColorRect>("Hover_Rect", "Hover_Rect", HOVER);
    hover->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    hover->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    hover->hide();
    button.add_new<BaseButton>("Button")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
}

template <class B>
void connect_press_area(B& button) {
    if (auto* inner = dynamic_cast<BaseButton*>(button.get_node_or_null("Button"))) {
        inner->signal_pressed.connect(&button, &B::pressed);
        inner->signal_mouse_entered.connect(&button, &B::hover);
        inner->signal_mouse_exited.connect(&button, &B::hover_off);
    }
}

inline void show_hover(Control& button, bool on) {
    if (auto* rect = dynamic_cast<CanvasItem*>(button.get_node_or_null("Hover_Rect"))) rect->set_visible(on);
}

// The light on, and the page scrolled so that the button shows.
inline void hover_into_view(Control& button) {
    show_hover(button, true);
    for (Node* up = button.get_parent(); up; up = up->get_parent())
        if (auto* scroll = dynamic_cast<ScrollContainer*>(up)) {
            scroll->ensure_control_visible(button);
            break;
        }
}

// A press: the pages go into release mode with `button`; the player's new
// locator, or the null id (logged) without pages.
inline ObjectId enter_release_mode(Node& button, ObjectId pages_id, const char* no_pages_line) {
    auto* pages = object_cast<Skill_System_UI>(pages_id);
    if (!pages) {
        log_warning(no_pages_line);
        return ObjectId();
    }
    pages->enter_skill_release_mode(&button);
    Global* global = Global::get();
    Node* locator = global ? global->generate_locator() : nullptr;
    return locator ? locator->get_instance_id() : ObjectId();
}

// Leaving release mode: the locator goes.
inline void quit_locator(ObjectId& locator) {
    if (auto* l = object_cast<Skill_Locator>(locator)) l->quit();
    locator = ObjectId();
}

// A small notice of the HUD for the local player.
inline void notify(const char* key, const char* colour) {
    const Global* global = Global::get();
    if (Character_Player_Control* player = global ? global->get_player() : nullptr)
        player->signal_UI_display_notification.emit(key, "", colour);
}

}  // namespace ff::game::skill_page_button

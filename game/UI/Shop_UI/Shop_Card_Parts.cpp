/*
 * Puts together the child nodes that shop cards and panels have in common. Each builder adds its
 * nodes to the given parent under fixed or given names, by which callers and animations find them
 * later. The order of calls sets the drawing order, since later children lie over earlier ones.
 */
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/UI/Button_Normal.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace ff::game::Shop_Card_Parts {

void add_frames(Control& card) {
    Button_Normal::add_frame(card, "Frame", "Picture/UI/Button/Frame_1.png");
    Button_Normal::add_frame(card, "Glow", "Picture/UI/Button/Frame_2.png");
    if (auto* glow = dynamic_cast<Control*>(card.get_node_or_null("Glow"))) glow->set_modulate(HIDDEN);
}

void tint_frames(Control& card, Color theme) {
    // The theme goes to self modulate, which is separate from modulate, so the Glow keeps the zero
    // alpha that add_frames gave it until a hover lights it.
    for (const char* frame : {"Frame", "Glow"})
        if (auto* f = dynamic_cast<Control*>(card.get_node_or_null(frame))) f->set_self_modulate(theme);
}

AnimationPlayer* add_animations(Control& card, double press_seconds) {
    auto* anim = card.add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("Hover", Button_Normal::fade("Glow", HOVER_SECONDS, HIDDEN, SHOWN, false));
    // Added to every card, even one without an Unlock_UI such as the newsstand's, which does not
    // play it. The flash lasts 0.12 * 2 = 0.24 seconds.
    anim->add_animation("Hover_Lock", Button_Normal::fade("Unlock_UI/Lock", HOVER_SECONDS * 2, SHOWN, FLASH, true));
    anim->add_animation("Press", Button_Normal::fade("Frame", press_seconds, SHOWN, FLASH, true));
    return anim;
}

Control* add_panel(Control& window, const char* name, Rect2 rect, Color back) {
    auto* panel = window.add_new<Control>(name);
    panel->set_rect(rect);
    panel->add_new<ColorRect>("Back", "Back", back)->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    return panel;
}

void add_close_button(Control& panel, float y) {
    Button_Normal* close = Button_Normal::make("Close_Button", "K_Close");
    if (!close) return;
    // Centres by the panel's present width, so the panel must have its size already, as add_panel
    // gives it.
    close->set_position({(panel.get_size().x - Button_Normal::SIZE.x) / 2, y});
    panel.add_child(close);
}

Label* add_text(Control& parent, const char* name, Rect2 rect, int size, const String& text) {
    auto* label = parent.add_new<Label>(name);
    label->set_position(rect.position);
    label->set_size(rect.size);
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    label->set_text(text);
    return label;
}

TextureRect* add_picture(Control& parent, const char* name, Rect2 rect, const char* picture) {
    auto* icon = parent.add_new<TextureRect>(name);
    icon->set_position(rect.position);
    icon->set_size(rect.size);
    // Expanding frees the node from the texture's own size, and the stretch mode then fits the
    // picture into rect without distorting it.
    icon->set_expand(true);
    icon->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    icon->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    if (picture) icon->set_texture(load_texture(picture));
    return icon;
}

}  // namespace ff::game::Shop_Card_Parts

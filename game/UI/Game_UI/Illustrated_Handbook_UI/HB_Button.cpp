/*
 * Turns clicks, hovers and controller presses into one look and one notice to the handbook.
 * Lighting up is immediate, while leaving an unpressed button fades back through "Hold" played in
 * reverse. A pressed button ignores hover, leave and further presses until release() is called,
 * which is how the handbook keeps its choice lit. Child nodes are looked up by name on each use,
 * and a missing one is skipped.
 */
#include "game/UI/Game_UI/Illustrated_Handbook_UI/HB_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(HB_Button)

namespace {
constexpr int FONT_SIZE = 18;

// "Hold": the released look to the pressed one; backwards it lets go.
AnimationRef hold_animation() {
    // Both tracks run over the same 0.12 seconds, so frame and caption change together. They write
    // the same properties as set_look(), and a running player would therefore overwrite colours
    // set by hand.
    auto anim = std::make_shared<Animation>();
    anim->length = HB_Button::HOLD_SECONDS;
    const int frame = anim->add_value_track("Frame", "color");
    anim->insert_value_key(frame, 0, Variant(HB_Button::RELEASED_FRAME));
    anim->insert_value_key(frame, HB_Button::HOLD_SECONDS, Variant(HB_Button::PRESSED_FRAME));
    const int text = anim->add_value_track("Caption", "modulate");
    anim->insert_value_key(text, 0, Variant(HB_Button::RELEASED_TEXT));
    anim->insert_value_key(text, HB_Button::HOLD_SECONDS, Variant(HB_Button::PRESSED_TEXT));
    return anim;
}
}  // namespace

void HB_Button::bind(ClassInfo& c) {
    c.property("Data", &HB_Button::Data);
    c.property("Type", &HB_Button::Type);
    c.property("Handbook", &HB_Button::Handbook);
    c.property("is_Pressed", &HB_Button::is_Pressed);
    c.method("set_button", &HB_Button::set_button, CALL_SCRIPT);
    c.method("release", &HB_Button::release, CALL_SCRIPT);
    c.method("pressed", &HB_Button::pressed, CALL_SCRIPT);
    c.method("hover", &HB_Button::hover, CALL_SCRIPT);
    c.method("hover_off", &HB_Button::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &HB_Button::joypad_pressed, CALL_SCRIPT);
}

Node* HB_Button::build() {
    auto* button = new HB_Button();
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    auto* frame = button->add_new<ColorRect>("Frame", "Frame", RELEASED_FRAME);
    frame->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    frame->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // White text under a modulate: black at rest, white when lit, so one
    // animation track takes it from one to the other.
    auto* caption = button->add_new<Label>("Caption");
    caption->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    caption->set_align(Label::ALIGN_CENTER);
    caption->set_valign(Label::VALIGN_CENTER);
    caption->add_font_size_override("font_size", FONT_SIZE);
    caption->add_color_override("font_color", PRESSED_TEXT);
    caption->set_modulate(RELEASED_TEXT);
    caption->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // The click area covers the whole button; frame and caption ignore the mouse so that they
    // don't take its events.
    button->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    button->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Hold", hold_animation());
    return button;
}

HB_Button::HB_Button() : Control("HB_Button") {}

void HB_Button::_ready() {
    Control::_ready();
    if (auto* inner = dynamic_cast<BaseButton*>(get_node_or_null("Button"))) {
        inner->signal_pressed.connect(this, &HB_Button::pressed);
        inner->signal_mouse_entered.connect(this, &HB_Button::hover);
        inner->signal_mouse_exited.connect(this, &HB_Button::hover_off);
    }
}

AnimationPlayer* HB_Button::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

ColorRect* HB_Button::frame() const { return dynamic_cast<ColorRect*>(get_node_or_null("Frame")); }

Label* HB_Button::caption_label() const { return dynamic_cast<Label*>(get_node_or_null("Caption")); }

void HB_Button::set_look(Color frame_color, Color text) {
    if (ColorRect* f = frame()) f->set_frame_color(frame_color);
    if (Label* c = caption_label()) c->set_modulate(text);
}

void HB_Button::set_button(const Dictionary& data, int type) {
    Data = data;
    // The range test must come before the cast to Types. The kinds run from 0 to 2, so a type of 3
    // or -1 is logged and stored as Enemy.
    if (type < Enemy || type > NPC) {
        log_warning(cat("图鉴按钮类型未知，按敌人处理：", type));
        type = Enemy;
    }
    Type = Types(type);
    // A row without "Name_UI" gives an empty caption.
    if (Label* c = caption_label()) c->set_text(data.get("Name_UI", "").as_string());
}

void HB_Button::release() {
    // The player stops first, or a fade still under way would go on writing over the released
    // colours.
    if (AnimationPlayer* player = animation()) player->stop();
    set_look(RELEASED_FRAME, RELEASED_TEXT);
    is_Pressed = false;
}

void HB_Button::pressed() {
    if (is_Pressed) return;
    // Stops a fade left by an earlier hover_off(), which would otherwise darken the caption of a
    // button that has just been chosen.
    if (AnimationPlayer* player = animation()) player->stop();
    set_look(PRESSED_FRAME, PRESSED_TEXT);
    // The handbook is reached by id and method name, so this class needs no knowledge of its type,
    // and a button without a handbook still lights. is_Pressed turns true after the call, so it
    // still reads false while choose_item() runs.
    if (Object* handbook = object_from_id(Handbook))
        handbook->call("choose_item", Array{Variant(static_cast<Node*>(this))});
    is_Pressed = true;
}

void HB_Button::hover() {
    if (!is_Pressed) set_look(PRESSED_FRAME, PRESSED_TEXT);
}

void HB_Button::hover_off() {
    if (is_Pressed) return;
    // The reversed animation begins at the pressed colours that hover() set, so the frame goes
    // from (103, 83, 57) to (173, 154, 121) without a jump. Without a player the released look is
    // set at once.
    if (AnimationPlayer* player = animation())
        player->play_backwards("Hold");
    else
        set_look(RELEASED_FRAME, RELEASED_TEXT);
}

// With no "Frame" child the result is a default Color, not the released one.
Color HB_Button::frame_color() const {
    const ColorRect* f = frame();
    return f ? f->get_frame_color() : Color();
}

Color HB_Button::caption_color() const {
    const Label* c = caption_label();
    return c ? c->get_modulate() : Color();
}

String HB_Button::caption() const {
    const Label* c = caption_label();
    return c ? c->get_text() : String();
}

}  // namespace ff::game

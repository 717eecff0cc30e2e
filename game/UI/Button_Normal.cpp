/*
 * Builds a button from two frame pictures, two labels, an inner BaseButton and two animation
 * players, and turns clicks into a delayed signal. Pointer events from the inner button and calls
 * from a controller meet in hover, hover_off and click. A click starts "Pressed", whose end emits
 * signal_pressed and starts the next queued click, if there is one. _ready finds the nodes by
 * name, so the names in add_parts, the animation paths and the lookups have to agree. Texts,
 * colours and is_Disabled set before the button enters the tree are applied there.
 */
#include "game/UI/Button_Normal.h"

#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Sound/Sound_UI.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Button_Normal)

namespace {
constexpr const char* FRAME_1 = "Picture/UI/Button/Frame_1.png";
constexpr const char* FRAME_2 = "Picture/UI/Button/Frame_2.png";
constexpr int FONT_SIZE = 22;
constexpr int SMALL_FONT_SIZE = 14;
// The second frame is the hover light; the first flashes at a press.
constexpr Color HIDDEN{1, 1, 1, 0};
constexpr Color SHOWN{1, 1, 1, 1};
constexpr Color FLASH{1.6, 1.6, 1.6, 1};
}  // namespace

AnimationRef Button_Normal::fade(const char* path, double length, Color from, Color to, bool back) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    const int track = anim->add_value_track(path, "modulate");
    anim->insert_value_key(track, 0, Variant(from));
    if (back) anim->insert_value_key(track, length / 2, Variant(to));
    anim->insert_value_key(track, length, Variant(back ? from : to));
    return anim;
}

void Button_Normal::add_frame(Control& button, const char* name, const char* picture) {
    auto* frame = button.add_new<TextureRect>(name);
    frame->set_texture(load_texture(picture));
    frame->set_expand(true);
    frame->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    frame->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

Label* Button_Normal::add_label(Control& button, const char* name, int size) {
    auto* label = button.add_new<Label>(name);
    label->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    label->set_align(Label::ALIGN_CENTER);
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

void Button_Normal::bind(ClassInfo& c) {
    c.property("Text_1", &Button_Normal::Text_1);
    c.property("Text_2", &Button_Normal::Text_2);
    c.property("Theme_Color", &Button_Normal::Theme_Color);
    c.property("Text_Color", &Button_Normal::Text_Color);
    c.property("is_Disabled", &Button_Normal::is_Disabled);
    c.method("set_text", &Button_Normal::set_text, CALL_SCRIPT);
    c.method("set_disabled", &Button_Normal::set_disabled, CALL_SCRIPT);
    c.method("hover", &Button_Normal::hover, CALL_SCRIPT);
    c.method("hover_off", &Button_Normal::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &Button_Normal::joypad_pressed, CALL_SCRIPT);
    c.signal("pressed", &Button_Normal::signal_pressed);
}

Node* Button_Normal::build() {
    auto* button = new Button_Normal();
    add_parts(*button);
    return button;
}

void Button_Normal::add_parts(Button_Normal& button) {
    button.set_custom_minimum_size(SIZE);
    button.set_size(SIZE);
    add_frame(button, "Frame_1", FRAME_1);
    add_frame(button, "Frame_2", FRAME_2);
    add_label(button, "Label_1", FONT_SIZE);
    auto* second = add_label(button, "Label_2", SMALL_FONT_SIZE);
    second->set_valign(Label::VALIGN_BOTTOM);
    // Added after the pictures and labels, which ignore the mouse, so the pointer reaches this
    // part across the whole button.
    auto* inner = button.add_new<BaseButton>("Button");
    inner->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* hover = button.add_new<AnimationPlayer>("Hover_Animation");
    hover->add_animation("Hover", fade("Frame_2", HOVER_SECONDS, HIDDEN, SHOWN, false));
    auto* press = button.add_new<AnimationPlayer>("Pressed_Animation");
    press->add_animation("Pressed", fade("Frame_1", PRESSED_SECONDS, SHOWN, FLASH, true));
}

Button_Normal* Button_Normal::make(const String& name, const String& text_1) {
    auto* button = SceneRegistry::get().instance_as<Button_Normal>("UI/Button_Normal");
    if (!button) return nullptr;
    button->set_name(name);
    // Stored, not drawn: _ready hands it to the label. Once the button is in the tree, a new
    // caption has to go through set_text.
    button->Text_1 = text_1;
    return button;
}

Button_Normal::Button_Normal() : Control("Button_Normal") {}

Label* Button_Normal::label(const char* name) const { return dynamic_cast<Label*>(get_node_or_null(name)); }

void Button_Normal::_ready() {
    Control::_ready();
    Hover_Animation = get_node_as<AnimationPlayer>("Hover_Animation");
    Pressed_Animation = get_node_as<AnimationPlayer>("Pressed_Animation");
    Inner_Button = get_node_as<BaseButton>("Button");
    // The tint goes into self_modulate because the animations write modulate; sharing one property
    // would let a fade erase the theme colour.
    for (const char* frame : {"Frame_1", "Frame_2"})
        if (auto* f = get_node_as<Control>(frame)) f->set_self_modulate(Theme_Color);
    if (auto* glow = get_node_as<Control>("Frame_2")) glow->set_modulate(HIDDEN);
    for (const char* name : {"Label_1", "Label_2"})
        if (Label* l = label(name)) l->add_color_override("font_color", Text_Color);
    set_text(Text_1, Text_2);
    if (Inner_Button) {
        Inner_Button->signal_mouse_entered.connect(this, &Button_Normal::hover);
        Inner_Button->signal_mouse_exited.connect(this, &Button_Normal::hover_off);
        Inner_Button->signal_pressed.connect(this, &Button_Normal::click);
        // A set_disabled called before this point had no inner button to reach, so its flag is
        // passed on here.
        Inner_Button->set_disabled(is_Disabled);
    }
    if (Pressed_Animation)
        Pressed_Animation->signal_animation_finished.connect(this, &Button_Normal::on_press_finished);
    if (is_Disabled) set_modulate(DISABLED_TINT);
}

void Button_Normal::set_text(const String& text_1, const String& text_2) {
    Text_1 = text_1;
    Text_2 = text_2;
    if (Label* first = label("Label_1")) first->set_text(text_1);
    if (Label* second = label("Label_2")) {
        second->set_text(text_2);
        second->set_visible(!text_2.empty());
    }
}

void Button_Normal::set_disabled(bool flag) {
    if (flag == is_Disabled) return;
    is_Disabled = flag;
    if (Inner_Button) Inner_Button->set_disabled(flag);
    set_modulate(flag ? DISABLED_TINT : Color(1, 1, 1, 1));
    if (!flag) return;
    // Greyed, it drops its light at once: enabled again it shows none until hovered.
    queued_clicks_ = 0;
    // Stopped before the light is hidden, or a running fade would write the modulate again.
    if (Hover_Animation) Hover_Animation->stop();
    if (auto* glow = get_node_as<Control>("Frame_2")) glow->set_modulate(HIDDEN);
    hovering_ = false;
}

void Button_Normal::hover() {
    // hovering_ keeps a second call from restarting the fade, for example when the pad and the
    // pointer both light the button.
    if (is_Disabled || hovering_) return;
    hovering_ = true;
    if (Hover_Animation) Hover_Animation->play("Hover");
}

void Button_Normal::hover_off() {
    // Backward from the end would flash a button never lit.
    if (is_Disabled || !hovering_) return;
    hovering_ = false;
    if (Hover_Animation) Hover_Animation->play_backwards("Hover");
}

void Button_Normal::joypad_pressed() { click(); }

// A click during "Pressed" waits for it and then plays its own.
void Button_Normal::click() {
    // Checked here too, since joypad_pressed comes in without passing the inner button.
    if (is_Disabled) return;
    if (Pressed_Animation && Pressed_Animation->is_playing()) {
        // Three quick clicks play one animation and queue two; each end takes one off the queue,
        // so signal_pressed goes out three times in all, one animation apart.
        ++queued_clicks_;
        return;
    }
    start_press();
}

void Button_Normal::start_press() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(CLICK_SOUND);
    // Without the animation there is no end to wait for, so the signal goes out at once.
    if (!Pressed_Animation) {
        signal_pressed.emit();
        return;
    }
    Pressed_Animation->play("Pressed");
}

void Button_Normal::on_press_finished(const String& anim) {
    if (anim != "Pressed") return;
    // A handler may disable or free the button; the queue is read first.
    const bool more = queued_clicks_ > 0 && !is_Disabled;
    if (more) --queued_clicks_;
    signal_pressed.emit();
    // A handler that disabled the button has emptied the queue, but more was read earlier; the
    // second test keeps the dropped click from playing.
    if (more && !is_Disabled) start_press();
}

}  // namespace ff::game

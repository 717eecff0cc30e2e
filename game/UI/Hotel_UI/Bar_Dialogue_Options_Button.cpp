/*
 * Makes one labelled option and reports its presses through a signal, without knowing what the
 * option does. make builds the children under fixed names, and _ready finds the button among them
 * to connect the pointer. The screen that owns the option decides which signals to connect.
 */
#include "game/UI/Hotel_UI/Bar_Dialogue_Options_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bar_Dialogue_Options_Button)

namespace {
using O = Bar_Dialogue_Options_Button;
constexpr double PRESS_SECONDS = 0.2;
}  // namespace

void Bar_Dialogue_Options_Button::bind(ClassInfo& c) {
    c.property("Goods_Type", &O::Goods_Type);
    c.property("is_Pressed", &O::is_Pressed);
    c.signal("button_pressed", &O::signal_button_pressed);
}

Bar_Dialogue_Options_Button* Bar_Dialogue_Options_Button::make(const String& name, const String& goods_type) {
    auto* option = new Bar_Dialogue_Options_Button();
    // The node name is part of the path by which Bar_Option finds an option, as in "Drinks";
    // renaming one breaks that lookup.
    option->set_name(name);
    option->Goods_Type = goods_type;
    option->set_size(SIZE);
    option->set_custom_minimum_size(SIZE);
    Shop_Card_Parts::add_frames(*option);
    // The text keeps 8 free above and below: 56 - 16 = 40 high.
    Shop_Card_Parts::add_text(*option, "Label", {{0, 8}, {SIZE.x, SIZE.y - 16}}, 22, goods_type);
    Shop_Card_Parts::add_animations(*option, PRESS_SECONDS);
    option->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return option;
}

Bar_Dialogue_Options_Button::Bar_Dialogue_Options_Button() : Control("Bar_Dialogue_Options_Button") {}

void Bar_Dialogue_Options_Button::_ready() {
    Control::_ready();
    Shop_Card_Parts::connect_pointer(get_node_as<BaseButton>("Button"), this, &O::_on_Button_pressed,
                                     &O::_on_Button_mouse_entered, &O::_on_Button_mouse_exited);
}

void Bar_Dialogue_Options_Button::_on_Button_pressed() {
    // Set before the signal goes out, so a listener already reads true. This class doesn't set it
    // back.
    is_Pressed = true;
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Press");
    signal_button_pressed.emit();
}

void Bar_Dialogue_Options_Button::_on_Button_mouse_entered() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Hover");
}

void Bar_Dialogue_Options_Button::_on_Button_mouse_exited() {
    // Leaving runs the hover animation in reverse, which undoes the highlight without a second
    // animation.
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards("Hover");
}

}  // namespace ff::game

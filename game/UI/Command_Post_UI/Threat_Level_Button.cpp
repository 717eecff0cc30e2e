/*
 * Builds a mode button of the threat-level screen and fills it from the MODES table. build lays
 * out the parts with neutral contents, _ready then writes the name, bars and price for
 * Adjustment_Mode and connects the inner BaseButton that covers the whole area. A press goes to
 * the screen as a mode number; the button itself changes no level, point or chip.
 */
#include "game/UI/Command_Post_UI/Threat_Level_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Command_Post_UI/Threat_Level_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Threat_Level_Button)

namespace {
using T = Threat_Level_Button;
// The most any mode moves, so both buttons' bars read on one scale.
constexpr double BAR_MAX = 4;

// What each mode shows, by Adjustment_Modes; a price of 0 keeps the scene's text.
struct Mode_Row {
    const char* name;
    int removed;
    int gained;
    int price;
};
// Indexed by Adjustment_Modes, so the order must match the enum. These numbers are for display:
// the amounts applied are Reduce_Amount, Increase_Amount and Reduce_Amount_Chip in
// Threat_Level_UI, and a change to either side has to be made in both.
constexpr Mode_Row MODES[] = {{"K_Spread_Fake_News", 2, 3, 0}, {"K_Network_Attacks", 4, 0, 1}};

// Adjustment_Mode is a bound property, so a value outside the enum is clamped to a valid row: 5
// shows the network attack.
const Mode_Row& row_of(T::Adjustment_Modes mode) { return MODES[std::clamp(int(mode), 0, 1)]; }

Label* add_label(Control& button, const char* name, Rect2 at, int size) {
    auto* label = button.add_new<Label>(name);
    label->set_position(at.position);
    label->set_size(at.size);
    label->add_font_size_override("font_size", size);
    // Labels, bars and the title picture ignore the mouse, so that the inner button gets the hover
    // and the press over the whole area.
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

void add_bar(Control& button, const char* name, Rect2 at) {
    auto* bar = button.add_new<ProgressBar>(name);
    bar->set_position(at.position);
    bar->set_size(at.size);
    bar->set_max(BAR_MAX);
    bar->set_percent_visible(false);
    bar->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}
}  // namespace

void Threat_Level_Button::bind(ClassInfo& c) {
    c.property("Adjustment_Mode", &T::Adjustment_Mode);
    c.property("Threat_Level_UI", &T::Threat_Level_UI);
}

Threat_Level_Button* Threat_Level_Button::build(Adjustment_Modes mode) {
    auto* button = new Threat_Level_Button();
    button->Adjustment_Mode = mode;
    button->set_name(mode == Spread_Fake_News ? "Spread_Fake_News_Button" : "Network_Attacks_Button");
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    auto* title = button->add_new<TextureRect>("Title_Background");
    title->set_position({0, 0});
    title->set_size({SIZE.x, 44});
    title->set_expand(true);
    title->set_mouse_filter(MOUSE_FILTER_IGNORE);
    add_label(*button, "Name_Label", {{12, 6}, {SIZE.x - 24, 32}}, 22);
    add_label(*button, "Reduce_Label", {{12, 56}, {110, 24}}, 14)->set_text("K_Levels_Removed");
    add_bar(*button, "Reduce_Bar", {{130, 60}, {150, 16}});
    add_label(*button, "Increase_Label", {{12, 86}, {110, 24}}, 14)->set_text("K_Allocation_Points");
    add_bar(*button, "Increase_Bar", {{130, 90}, {150, 16}});
    // The default for a mode without a price; _ready replaces it with the number when the price is
    // above 0, so a network attack reads 1 and fake news keeps K_Free.
    add_label(*button, "Price_Label", {{12, 116}, {SIZE.x - 24, 28}}, 16)->set_text("K_Free");
    button->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return button;
}

Threat_Level_Button::Threat_Level_Button() : Control("Threat_Level_Button") {}

void Threat_Level_Button::_ready() {
    Control::_ready();
    // The row is looked up here and not in build, so the contents follow the Adjustment_Mode held
    // when the node becomes ready.
    const Mode_Row& row = row_of(Adjustment_Mode);
    if (auto* name = get_node_as<Label>("Name_Label")) name->set_text(row.name);
    if (auto* bar = get_node_as<ProgressBar>("Reduce_Bar")) bar->set_value(row.removed);
    if (auto* bar = get_node_as<ProgressBar>("Increase_Bar")) bar->set_value(row.gained);
    if (auto* price = get_node_as<Label>("Price_Label"); price && row.price > 0) price->set_text(cat(row.price));
    set_title_picture(NORMAL_PICTURE);
    if (auto* inner = get_node_as<BaseButton>("Button")) {
        inner->signal_pressed.connect(this, &T::on_pressed);
        inner->signal_mouse_entered.connect(this, [this] { set_title_picture(HOVER_PICTURE); });
        inner->signal_mouse_exited.connect(this, [this] { set_title_picture(NORMAL_PICTURE); });
    }
}

void Threat_Level_Button::set_title_picture(const char* picture) {
    if (auto* title = get_node_as<TextureRect>("Title_Background")) title->set_texture(load_texture(picture));
}

// The screen's modes count from 1; 0 is "none chosen".
void Threat_Level_Button::on_pressed() {
    // Both Adjustment_Modes enums count from 0 in the same order, so Network_Attacks (1) is sent
    // as 2 and set_mode turns it back into the screen's own Network_Attacks.
    if (auto* screen = object_cast<::ff::game::Threat_Level_UI>(Threat_Level_UI))
        screen->set_mode(int(Adjustment_Mode) + 1);
}

}  // namespace ff::game

/*
 * Builds and runs one area's row of the threat-level screen: a working copy of the area's level,
 * shown as a number and a progress bar, with a raise and a lower button. set_threat_level loads
 * the copy from GameData, the screen then changes Current_Threat_Level and calls
 * update_threat_level_label, and confirm stores the result. The buttons do no arithmetic: while
 * the row is activated they pass the bar to the screen, which keeps the points and chips. The
 * AREAS table ties Map_Area to both the GameData member and the name key.
 */
#include "game/UI/Command_Post_UI/Threat_Level_Bar_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Command_Post_UI/Threat_Level_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Threat_Level_Bar_UI)

namespace {
using B = Threat_Level_Bar_UI;
constexpr Color PANEL = Color::from_rgba8(36, 40, 48, 230);
constexpr Vector2 BUTTON_SIZE{130, 44};

// Each area's member of GameData and its name key, by Areas.
struct Area_Row {
    // A pointer to member, so one entry serves both the read in set_threat_level and the write in
    // confirm.
    int GameData::*level;
    const char* name;
};
// The order must match the Areas enum, because row_of uses the enum value as the index: Mountains
// is 2 and picks the third row.
constexpr Area_Row AREAS[] = {{&GameData::Jungle_Threat_Level, "K_Jungle"},
                              {&GameData::Factory_Threat_Level, "K_Factory"},
                              {&GameData::Mountains_Threat_Level, "K_Mountains"},
                              {&GameData::City_Threat_Level, "K_City"}};

// Map_Area is a bound property and may hold a number outside the enum; the clamp keeps the index
// inside the table, so -1 reads row 0 and 9 reads row 3.
const Area_Row& row_of(B::Areas area) { return AREAS[std::clamp(int(area), 0, int(std::size(AREAS)) - 1)]; }

Label* add_label(Control& bar, const char* name, double y, int size) {
    auto* label = bar.add_new<Label>(name);
    label->set_position({0, y});
    label->set_size({B::SIZE.x, 36});
    label->set_align(Label::ALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    return label;
}

void add_button(Control& bar, const char* name, const char* key, double y) {
    if (Button_Normal* button = Button_Normal::make(name, key)) {
        button->set_custom_minimum_size(BUTTON_SIZE);
        button->set_size(BUTTON_SIZE);
        // Centres the button across the row: (150 - 130) / 2 leaves 10 on either side.
        button->set_position({(B::SIZE.x - BUTTON_SIZE.x) / 2, y});
        bar.add_child(button);
    }
}
}  // namespace

void Threat_Level_Bar_UI::bind(ClassInfo& c) {
    c.property("Map_Area", &B::Map_Area);
    c.property("Current_Threat_Level", &B::Current_Threat_Level);
    c.property("is_Activated", &B::is_Activated);
    c.property("Threat_Level_UI", &B::Threat_Level_UI);
    c.method("set_threat_level", &B::set_threat_level, CALL_SCRIPT);
    c.method("update_threat_level_label", &B::update_threat_level_label, CALL_SCRIPT);
    c.method("activate", &B::activate, CALL_SCRIPT);
    c.method("deactivate", &B::deactivate, CALL_SCRIPT);
    c.method("confirm", &B::confirm, CALL_SCRIPT);
}

Threat_Level_Bar_UI* Threat_Level_Bar_UI::build(Areas area) {
    auto* bar = new Threat_Level_Bar_UI();
    bar->Map_Area = area;
    // The + 2 skips the K_ prefix, so K_Jungle gives the node name Threat_Level_Bar_Jungle. A new
    // key in AREAS needs a prefix of the same two characters.
    bar->set_name(cat("Threat_Level_Bar_", row_of(area).name + 2));
    bar->set_custom_minimum_size(SIZE);
    bar->set_size(SIZE);
    bar->add_new<ColorRect>("Back", "Back", PANEL)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_label(*bar, "Area_Label", 8, 20)->set_text(row_of(area).name);
    add_label(*bar, "Level_Label", 44, 28);
    auto* progress = bar->add_new<ProgressBar>("ProgressBar");
    progress->set_position({20, 90});
    progress->set_size({SIZE.x - 40, 24});
    progress->set_percent_visible(false);
    add_button(*bar, "Raise_Button", "K_Raise_Threat_Level", 140);
    add_button(*bar, "Lower_Button", "K_Lower_Threat_Level", 200);
    return bar;
}

Threat_Level_Bar_UI::Threat_Level_Bar_UI() : Control("Threat_Level_Bar_UI") {}

void Threat_Level_Bar_UI::_ready() {
    Control::_ready();
    if (auto* raise = get_node_as<Button_Normal>("Raise_Button")) raise->signal_pressed.connect(this, &B::on_raise_pressed);
    if (auto* lower = get_node_as<Button_Normal>("Lower_Button")) lower->signal_pressed.connect(this, &B::on_lower_pressed);
    // The scale is the same limit that the screen's increase_threat_level stops at, so a full bar
    // is one that can't be raised.
    if (auto* progress = get_node_as<ProgressBar>("ProgressBar"))
        if (const GameData* data = GameData::get()) progress->set_max(data->Threat_Level_Limit);
    // A row starts locked; the screen's set_mode unlocks it once a mode is chosen.
    deactivate();
}

// Drops unconfirmed changes, since the copy is read afresh from GameData; without GameData it
// becomes 0.
void Threat_Level_Bar_UI::set_threat_level() {
    const GameData* data = GameData::get();
    Current_Threat_Level = data ? data->*row_of(Map_Area).level : 0;
    if (auto* name = get_node_as<Label>("Area_Label")) name->set_text(row_of(Map_Area).name);
    update_threat_level_label();
}

void Threat_Level_Bar_UI::update_threat_level_label() {
    if (auto* label = get_node_as<Label>("Level_Label")) label->set_text(cat(Current_Threat_Level));
    if (auto* progress = get_node_as<ProgressBar>("ProgressBar")) progress->set_value(Current_Threat_Level);
}

// The flag and the buttons' disabled state change together here and in deactivate; the press
// handlers test the flag themselves.
void Threat_Level_Bar_UI::activate() {
    is_Activated = true;
    for (const char* name : {"Raise_Button", "Lower_Button"})
        if (auto* button = get_node_as<Button_Normal>(name)) button->set_disabled(false);
}

void Threat_Level_Bar_UI::deactivate() {
    is_Activated = false;
    for (const char* name : {"Raise_Button", "Lower_Button"})
        if (auto* button = get_node_as<Button_Normal>(name)) button->set_disabled(true);
}

void Threat_Level_Bar_UI::confirm() {
    if (GameData* data = GameData::get()) data->*row_of(Map_Area).level = Current_Threat_Level;
}

void Threat_Level_Bar_UI::on_raise_pressed() {
    if (!is_Activated) return;
    // Inside this class the member Threat_Level_UI hides the class of the same name, so the type
    // has to be written with its full namespace.
    if (auto* screen = object_cast<::ff::game::Threat_Level_UI>(Threat_Level_UI)) screen->increase_threat_level(this);
}

void Threat_Level_Bar_UI::on_lower_pressed() {
    if (!is_Activated) return;
    if (auto* screen = object_cast<::ff::game::Threat_Level_UI>(Threat_Level_UI)) screen->reduce_threat_level(this);
}

}  // namespace ff::game

/*
 * Builds the threat-level screen and applies its rules for trading levels, points and chips.
 * show_UI reloads the four bars from GameData and locks them, set_mode picks the way of lowering
 * and unlocks them, and the bars' buttons then come back into reduce_threat_level and
 * increase_threat_level. Those change the bars' copies together with Remain_Points and
 * Remain_Chips. Confirm writes the chips and levels to GameData once no point is left over; both
 * confirm and exit end in back_to_menu, which hides the screen and calls the menu's back_to_UI by
 * name.
 */
#include "game/UI/Command_Post_UI/Threat_Level_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Command_Post_UI/Threat_Level_Bar_UI.h"
#include "game/UI/Command_Post_UI/Threat_Level_Button.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Threat_Level_UI)

namespace {
using T = Threat_Level_UI;
using Bar = Threat_Level_Bar_UI;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 150);
constexpr Color PANEL = Color::from_rgba8(28, 32, 38, 240);
constexpr Rect2 PANEL_RECT{{90, 40}, {1100, 640}};
constexpr const char* ROWS = "Panel/Row_Container";
constexpr const char* CHIPS = "Panel/Chip_Label";
// The points bar's own range; the count itself lives in Remain_Points.
constexpr double POINTS_BAR_MAX = 12;

// Mode 0, 1, 2: the title and the introduction.
struct Mode_Text {
    const char* title;
    const char* introduction;
};
// set_mode indexes this table with the mode number it has checked, so a new mode needs a row here
// and a wider range check there.
constexpr Mode_Text MODE_TEXTS[] = {{"K_None", "K_Threat_Level_Des"},
                                    {"K_Spread_Fake_News", "K_Spread_Fake_News_Des"},
                                    {"K_Network_Attacks", "K_Network_Attacks_Des"}};

Label* add_label(Control& panel, const char* name, Rect2 at, int size, const String& text = String()) {
    auto* label = panel.add_new<Label>(name);
    label->set_position(at.position);
    label->set_size(at.size);
    label->add_font_size_override("font_size", size);
    label->set_text(text);
    return label;
}

void add_button(Control& panel, const char* name, const char* key, Vector2 at) {
    if (Button_Normal* button = Button_Normal::make(name, key)) {
        button->set_position(at);
        panel.add_child(button);
    }
}

void add_modes(Control& panel) {
    double y = 20;
    for (auto mode : {Threat_Level_Button::Spread_Fake_News, Threat_Level_Button::Network_Attacks}) {
        Threat_Level_Button* button = Threat_Level_Button::build(mode);
        button->set_position({730, y});
        panel.add_child(button);
        // Stacks the buttons with a gap of 16: the first stands at 20, the second at 20 + 150 + 16
        // = 186.
        y += Threat_Level_Button::SIZE.y + 16;
    }
}

void add_rows(Control& panel) {
    auto* rows = panel.add_new<HBoxContainer>("Row_Container");
    rows->set_position({30, 140});
    // Room for four bars of 150 and the three gaps of 16 between them: 600 + 48 = 648.
    rows->set_size({4 * Bar::SIZE.x + 48, Bar::SIZE.y});
    rows->add_constant_override("separation", 16);
    for (auto area : {Bar::Jungle, Bar::Factory, Bar::Mountains, Bar::City}) rows->add_child(Bar::build(area));
}

void add_counters(Control& panel) {
    add_label(panel, "Chip_Title", {{730, 360}, {150, 32}}, 20, "K_Chip");
    auto* chips = add_label(panel, "Chip_Label", {{890, 360}, {120, 32}}, 22);
    auto* chip_anim = chips->add_new<AnimationPlayer>("AnimationPlayer");
    // Two names for the same pulse: Reduce_Price plays when a chip is spent, Chip_Alert when none
    // is left to spend.
    chip_anim->add_animation("Reduce_Price", Fixture_Parts::pulse_animation(".", T::ALERT_SECONDS));
    chip_anim->add_animation("Chip_Alert", Fixture_Parts::pulse_animation(".", T::ALERT_SECONDS));
    add_label(panel, "Points_Title", {{30, 500}, {240, 32}}, 20, "K_Allocation_Points");
    auto* points = panel.add_new<ProgressBar>("Points_Bar");
    points->set_position({280, 506});
    points->set_size({300, 22});
    points->set_max(POINTS_BAR_MAX);
    points->set_percent_visible(false);
    add_label(panel, "Points_Label", {{600, 500}, {80, 32}}, 22);
}
}  // namespace

void Threat_Level_UI::bind(ClassInfo& c) {
    c.property("Adjustment_Mode", &T::Adjustment_Mode);
    c.property("Increase_Amount", &T::Increase_Amount);
    c.property("Reduce_Amount", &T::Reduce_Amount);
    c.property("Reduce_Amount_Chip", &T::Reduce_Amount_Chip);
    c.property("Remain_Chips", &T::Remain_Chips);
    c.property("Remain_Points", &T::Remain_Points);
    c.property("Command_Post_UI", &T::Command_Post_UI);
    c.method("show_UI", &T::show_UI, CALL_SCRIPT);
    c.method("hide_UI", &T::hide_UI, CALL_SCRIPT);
    c.method("set_mode", &T::set_mode, CALL_SCRIPT);
    c.method("_on_Confirm_Button_pressed", &T::_on_Confirm_Button_pressed, CALL_SCRIPT);
    c.method("_on_Exit_Button_pressed", &T::_on_Exit_Button_pressed, CALL_SCRIPT);
}

Threat_Level_UI* Threat_Level_UI::build() {
    auto* screen = new Threat_Level_UI();
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    screen->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* panel = screen->add_new<Control>("Panel");
    panel->set_position(PANEL_RECT.position);
    panel->set_size(PANEL_RECT.size);
    panel->add_new<ColorRect>("Back", "Back", PANEL)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_label(*panel, "Mode_Title", {{30, 20}, {660, 40}}, 28);
    auto* intro = add_label(*panel, "Mode_Introduction", {{30, 66}, {660, 64}}, 16);
    intro->set_autowrap(true);
    add_modes(*panel);
    add_rows(*panel);
    add_counters(*panel);
    add_button(*panel, "Confirm_Button", "K_Confirm", {730, 500});
    add_button(*panel, "Exit_Button", "K_Close", {730, 570});
    auto* anim = screen->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("show", fade_animation(".", SHOW_SECONDS, 0, 1));
    // The path runs from the screen to the points bar, so renaming Panel or Points_Bar means
    // changing it here too.
    anim->add_animation("Warning_for_Allocation", Fixture_Parts::pulse_animation("Panel/Points_Bar", ALERT_SECONDS));
    return screen;
}

Threat_Level_UI::Threat_Level_UI() : Control("Threat_Level_UI") {}

void Threat_Level_UI::_ready() {
    Control::_ready();
    hide();
    // show_UI and hide_UI open and close through this closer, which is given the screen and its
    // "show" animation here.
    closer_.attach(*this, animation(), "show");
    // Runs before the bar list below is filled, which does no harm because mode 0 sets the texts
    // and returns before it reaches the bars.
    set_mode(0);
    // The mode buttons and bars reach the screen through this id; without it their press handlers
    // find no screen and do nothing.
    if (Node* panel = get_node_or_null("Panel"))
        for (Node* child : panel->get_children())
            if (auto* mode = dynamic_cast<Threat_Level_Button*>(child)) mode->Threat_Level_UI = get_instance_id();
    if (Node* rows = get_node_or_null(ROWS))
        for (Node* child : rows->get_children())
            if (auto* bar = dynamic_cast<Bar*>(child)) {
                bar->Threat_Level_UI = get_instance_id();
                Threat_Level_Bar_List.push_back(bar->get_instance_id());
            }
    if (auto* confirm = get_node_as<Button_Normal>("Panel/Confirm_Button"))
        confirm->signal_pressed.connect(this, &T::_on_Confirm_Button_pressed);
    if (auto* exit = get_node_as<Button_Normal>("Panel/Exit_Button"))
        exit->signal_pressed.connect(this, &T::_on_Exit_Button_pressed);
    Remain_Points = 0;
    const GameData* data = GameData::get();
    // Without GameData the count is 0 and a network attack is refused with the chip alert.
    Remain_Chips = data ? data->Chip : 0;
    update_points();
    update_chips();
}

// Turns the stored ids into pointers at each call and leaves out those that no longer lead to a
// bar, so callers can use the result without a null test.
std::vector<Bar*> Threat_Level_UI::bars() const {
    std::vector<Bar*> out;
    for (ObjectId id : Threat_Level_Bar_List)
        if (auto* bar = object_cast<Bar>(id)) out.push_back(bar);
    return out;
}

AnimationPlayer* Threat_Level_UI::chip_animation() const {
    return get_node_as<AnimationPlayer>(cat(CHIPS, "/AnimationPlayer"));
}
AnimationPlayer* Threat_Level_UI::animation() const { return get_node_as<AnimationPlayer>("AnimationPlayer"); }

// Each bar is reloaded and locked before the screen opens, so levels changed but not confirmed on
// an earlier visit are gone and a mode has to be chosen before a button reacts.
void Threat_Level_UI::show_UI() {
    for (Bar* bar : bars()) {
        bar->set_threat_level();
        bar->deactivate();
    }
    if (auto* rows = get_node_as<Control>(ROWS)) rows->show();
    closer_.open();
}

void Threat_Level_UI::hide_UI() {
    // The rows are hidden here at once, apart from the closer; show_UI has to show them again for
    // that reason.
    if (auto* rows = get_node_as<Control>(ROWS)) rows->hide();
    closer_.close();
}

void Threat_Level_UI::set_mode(int mode) {
    // The number comes from scripts as well as from the buttons and indexes MODE_TEXTS, so
    // anything outside 0 to 2 is logged and leaves the screen as it was.
    if (mode < 0 || mode > 2) {
        log_warning(cat("威胁等级界面：未知的模式 ", mode));
        return;
    }
    if (auto* title = get_node_as<Label>("Panel/Mode_Title")) title->set_text(MODE_TEXTS[mode].title);
    if (auto* intro = get_node_as<Label>("Panel/Mode_Introduction")) intro->set_text(MODE_TEXTS[mode].introduction);
    // Mode 0 changes the texts alone: Adjustment_Mode keeps its value and the bars are neither
    // locked nor unlocked here.
    if (mode == 0) return;
    Adjustment_Mode = mode == 1 ? Spread_Fake_News : Network_Attacks;
    for (Bar* bar : bars()) bar->activate();
}

// Called by a bar's lower button. An area already at 0 is turned away first, so it can neither
// earn points nor use up a chip.
void Threat_Level_UI::reduce_threat_level(Bar* bar) {
    if (!bar || bar->Current_Threat_Level <= 0) return;
    if (Adjustment_Mode == Spread_Fake_News) {
        // The level stops at 0: 5 goes to 3, and 1 goes to 0 instead of -1. The points come from
        // Increase_Amount and don't depend on how many levels were really removed.
        bar->Current_Threat_Level = std::max(0, bar->Current_Threat_Level - Reduce_Amount);
        Remain_Points += Increase_Amount;
        update_points();
    } else if (Remain_Chips >= 1) {
        // With the default of 4, a level of 6 goes to 2 and a level of 3 to 0; either costs one
        // chip.
        bar->Current_Threat_Level = std::max(0, bar->Current_Threat_Level - Reduce_Amount_Chip);
        --Remain_Chips;
        update_chips();
        if (AnimationPlayer* anim = chip_animation()) anim->play("Reduce_Price");
    } else {
        // No chip left: the level and both counters stay as they are, so there is no label to
        // refresh and the method returns here.
        if (AnimationPlayer* anim = chip_animation()) anim->play("Chip_Alert");
        return;
    }
    bar->update_threat_level_label();
}

// Called by a bar's raise button. One point buys one level, in either mode, because
// Adjustment_Mode isn't looked at: with 3 points, three presses use them up and the fourth does
// nothing.
void Threat_Level_UI::increase_threat_level(Bar* bar) {
    const GameData* data = GameData::get();
    // The fallback of 8 stands in for the game's limit when there is no GameData.
    const int limit = data ? data->Threat_Level_Limit : 8;
    // A full area is refused before the point is taken, so no point is lost on it.
    if (!bar || Remain_Points <= 0 || bar->Current_Threat_Level >= limit) return;
    bar->Current_Threat_Level = std::min(limit, bar->Current_Threat_Level + 1);
    --Remain_Points;
    update_points();
    bar->update_threat_level_label();
}

void Threat_Level_UI::_on_Confirm_Button_pressed() {
    // Points gained from fake news must all be placed before anything is saved. With 1 point left
    // the points bar pulses, the screen stays open and GameData is untouched.
    if (Remain_Points > 0) {
        if (AnimationPlayer* anim = animation()) anim->play("Warning_for_Allocation");
        return;
    }
    // Chips and levels are written in the same call, so a network attack's price and its effect
    // reach GameData together.
    if (GameData* data = GameData::get()) data->Chip = Remain_Chips;
    for (Bar* bar : bars()) bar->confirm();
    log_info("威胁等级调整已确认");
    back_to_menu();
}

// Leaves without writing: the bars' copies are replaced from GameData at the next show_UI.
void Threat_Level_UI::_on_Exit_Button_pressed() { back_to_menu(); }

// The screen hides itself first and so closes even when there is no menu to return to.
void Threat_Level_UI::back_to_menu() {
    hide_UI();
    auto* menu = object_cast<Node>(Command_Post_UI);
    // The menu is held by id and may be gone or on its way out, so both are checked before the
    // call. The call goes by name, which ties this line to the menu's method back_to_UI.
    if (menu && !menu->is_queued_for_deletion())
        menu->call("back_to_UI");
    else
        log_info("没有可以返回的指挥部界面，威胁等级界面直接关闭");
}

void Threat_Level_UI::update_points() {
    if (auto* bar = get_node_as<ProgressBar>("Panel/Points_Bar")) bar->set_value(Remain_Points);
    // The label gives the exact count, since Remain_Points can pass the bar's maximum of 12: five
    // fake-news steps without placing a point make 15.
    if (auto* label = get_node_as<Label>("Panel/Points_Label")) label->set_text(cat(Remain_Points));
}

void Threat_Level_UI::update_chips() {
    if (auto* label = get_node_as<Label>(CHIPS)) label->set_text(cat(Remain_Chips));
}

}  // namespace ff::game

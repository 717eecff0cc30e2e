/*
 * Shows one assist with its name and remaining charges, and hands a press to the launcher. build
 * lays out the labels and the press area, set_skill ties the button to an availability row, and
 * update reads the charges from that row and decides whether the button is enabled. Mouse and
 * joypad presses end in the same method, so they obey the same check.
 */
#include "game/Skill/Assist/Assist_Launch_Button.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Skill_UI/Skill_Page_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_Launch_Button)

namespace {
constexpr Color BACK = Color::from_rgba8(60, 36, 30, 220);
constexpr Color AMOUNT_COLOR = Color::from_rgba8(239, 184, 37);
constexpr Color DISABLED_TINT{0.5, 0.5, 0.5, 1};
constexpr double AMOUNT_WIDTH = 60;
constexpr int FONT_SIZE = 18;
}  // namespace

void Assist_Launch_Button::bind(ClassInfo& c) {
    using S = Assist_Launch_Button;
    c.property("Assist_inform", &S::Assist_inform);
    c.property("Assist_Index", &S::Assist_Index);
    c.property("Amount", &S::Amount);
    c.property("Skill_System", &S::Skill_System);
    c.method("set_skill", &S::set_skill, CALL_SCRIPT);
    c.method("update", &S::update, CALL_SCRIPT);
    c.method("pressed", &S::pressed, CALL_SCRIPT);
    c.method("joypad_pressed", &S::joypad_pressed, CALL_SCRIPT);
    c.method("hover", &S::hover, CALL_SCRIPT);
    c.method("hover_off", &S::hover_off, CALL_SCRIPT);
}

Node* Assist_Launch_Button::build() {
    auto* button = new Assist_Launch_Button();
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    skill_page_button::add_back(*button, BACK);
    Button_Normal::add_label(*button, "Label", FONT_SIZE);
    Label* amount = Button_Normal::add_label(*button, "Amount_Label", FONT_SIZE);
    amount->set_anchors_and_margins_preset(PRESET_RIGHT_WIDE);
    // The preset anchors both sides to the right edge, so a left margin of -60 makes a strip 60
    // wide there.
    amount->set_margin(SIDE_LEFT, -AMOUNT_WIDTH);
    amount->add_color_override("font_color", AMOUNT_COLOR);
    skill_page_button::add_hover_and_press_area(*button);
    return button;
}

Assist_Launch_Button::Assist_Launch_Button() : Control("Assist_Launch_Button") {}

void Assist_Launch_Button::_ready() {
    Control::_ready();
    skill_page_button::connect_press_area(*this);
}

void Assist_Launch_Button::set_skill(const Dictionary& inform) {
    Assist_inform = inform;
    Assist_Index = inform.get("Assist_Index", "").as_string();
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->All_Assist.get(Assist_Index, Dictionary()).as_dictionary() : Dictionary();
    if (row.empty()) log_warning(cat("援助 ", Assist_Index, " 不在援助表中"));
    // An assist missing from the table still gets a button, labelled with its bare index.
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Label"))) label->set_text(row.get("Name_UI", Assist_Index).as_string());
    update();
}

void Assist_Launch_Button::update() {
    const Variant amount = Assist_inform.get("Amount", 0);
    // A value that is not a number counts as no charges: 3 shows "3" and enables the button, while
    // the text "3" shows "0" and disables it.
    Amount = amount.is_num() ? int(amount.as_int()) : 0;
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Amount_Label"))) label->set_text(cat(Amount));
    is_Disabled = Amount <= 0;
    set_modulate(is_Disabled ? DISABLED_TINT : Color(1, 1, 1, 1));
}

void Assist_Launch_Button::pressed() {
    // Starts out true and is cleared only when update finds a charge, so a button that has not
    // been given a skill ignores presses.
    if (is_Disabled) return;
    if (Assist_System* launcher = Assist_System::get()) launcher->launch_assist(Assist_Index, this);
}

void Assist_Launch_Button::joypad_pressed() { pressed(); }

void Assist_Launch_Button::hover() { skill_page_button::show_hover(*this, true); }

void Assist_Launch_Button::hover_off() { skill_page_button::show_hover(*this, false); }

}  // namespace ff::game

/*
 * Shows the prop in hand as an icon above a gauge of its uses, with a second bar for recharging.
 * build() makes the named children and the other methods look them up again by name, so a missing
 * child just skips its part of an update. add_Equipped_Prop() fills the panel and marks the field
 * in the backpack; remove_Equipped_Prop() takes both back. Field_number above 0 stands for a held
 * prop and decides whether show_Secondary_Weapon() may bring the panel back.
 */
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"

#include "engine/render/Texture.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Equipped_Prop_UI)

void Equipped_Prop_UI::bind(ClassInfo& c) {
    using E = Equipped_Prop_UI;
    c.property("Field_number", &E::Field_number);
    c.property("Prop_Max_HP", &E::Prop_Max_HP);
    c.property("Prop_HP", &E::Prop_HP);
    c.method("add_Equipped_Prop", &E::add_Equipped_Prop, CALL_SCRIPT);
    c.method("remove_Equipped_Prop", &E::remove_Equipped_Prop, CALL_SCRIPT);
    c.method("show_Secondary_Weapon", &E::show_Secondary_Weapon, CALL_SCRIPT);
    c.method("reduce_prop_HP", &E::reduce_prop_HP, CALL_SCRIPT);
    c.method("set_recharge_bar", &E::set_recharge_bar, CALL_SCRIPT);
    c.method("recharge", &E::recharge, CALL_SCRIPT);
    c.method("clear_recharge_bar", &E::clear_recharge_bar, CALL_SCRIPT);
}

namespace {
// Left of the gun slots, over the display.
constexpr Rect2 PANEL_RECT{924, 560, 80, 72};
constexpr Color PANEL_BACK = Color::from_rgba8(30, 36, 52, 200);
constexpr Vector2 ICON_SIZE{56, 56};
// The bars stack without a gap: this one covers y 60 to 66, the recharge bar 66 to 72, which is
// the panel's full height. A taller bar needs a taller PANEL_RECT.
constexpr Rect2 HP_BAR_RECT{0, 60, 80, 6};
constexpr Rect2 RECHARGE_BAR_RECT{0, 66, 80, 6};

ProgressBar* add_bar(Control* panel, const char* name, Rect2 rect) {
    auto* bar = panel->add_new<ProgressBar>(name);
    bar->set_rect(rect);
    bar->set_percent_visible(false);
    return bar;
}
}  // namespace

Equipped_Prop_UI* Equipped_Prop_UI::build() {
    auto* panel = new Equipped_Prop_UI();
    panel->set_rect(PANEL_RECT);
    panel->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    panel->add_new<ColorRect>("Back", "Back", PANEL_BACK)->set_rect(Rect2(Vector2(), PANEL_RECT.size));
    auto* icon = panel->add_new<TextureRect>("Icon");
    // Centred across the panel: (80 - 56) / 2 leaves 12 on either side.
    icon->set_rect(Rect2({(PANEL_RECT.size.x - ICON_SIZE.x) / 2, 0}, ICON_SIZE));
    icon->set_expand(true);
    add_bar(panel, "HP_Bar", HP_BAR_RECT);
    // Stays hidden until set_recharge_bar() is called, so a prop that never recharges shows the
    // gauge alone.
    add_bar(panel, "Recharge_Bar", RECHARGE_BAR_RECT)->hide();
    return panel;
}

Equipped_Prop_UI::Equipped_Prop_UI() { set_name("Equipped_Prop_UI"); }

void Equipped_Prop_UI::_ready() {
    Control::_ready();
    hide();
}

ProgressBar* Equipped_Prop_UI::bar(const char* name) const { return dynamic_cast<ProgressBar*>(get_node_or_null(name)); }

void Equipped_Prop_UI::add_Equipped_Prop(int num, int max_HP, int HP) {
    Field_number = num;
    Prop_Max_HP = std::max(max_HP, 0);
    // The maximum is floored at 0 first because std::clamp needs its low bound no higher than its
    // high one. A call with 5 and 9 stores 5 of 5; one with -1 and 3 stores 0 of 0.
    Prop_HP = std::clamp(HP, 0, Prop_Max_HP);
    const GameData* data = GameData::get();
    String name;
    BackpackUI* pack = backpack();
    if (const Backpack_Field* field = pack ? pack->field(num) : nullptr; field && data)
        name = data->get_prop_row(field->Prop_Data_Index).get("Name", "").as_string();
    // Without a backpack, a field for num or the game data the name stays empty; the icon is then
    // blanked so the previous prop's picture does not linger, and the panel still shows.
    if (auto* icon = dynamic_cast<TextureRect*>(get_node_or_null("Icon")))
        icon->set_texture(name.empty() ? TextureRef() : load_texture(cat("Picture/Prop/Icon/", name, ".png")));
    show_gauge();
    show();
    if (pack) pack->mark_equip_weapon(num);
}

BackpackUI* Equipped_Prop_UI::backpack() const {
    // The path goes through the parent, so the panel has to sit beside "Device_Screen" for the
    // mark in the backpack to work.
    return dynamic_cast<BackpackUI*>(get_node_or_null("../Device_Screen/BackpackUI"));
}

void Equipped_Prop_UI::remove_Equipped_Prop() {
    if (BackpackUI* pack = backpack()) pack->remove_equip_mark();
    // Zeroing this keeps a later show_Secondary_Weapon() from showing an empty panel.
    Field_number = 0;
    Prop_Max_HP = Prop_HP = 0;
    if (auto* icon = dynamic_cast<TextureRect*>(get_node_or_null("Icon"))) icon->set_texture(TextureRef());
    if (ProgressBar* recharge_bar = bar("Recharge_Bar")) recharge_bar->hide();
    hide();
}

void Equipped_Prop_UI::show_Secondary_Weapon() {
    if (Field_number > 0) show();
}

void Equipped_Prop_UI::reduce_prop_HP(int value) {
    // A negative value counts as 0, so this can never add uses, and the result stops at 0: 2 left
    // reduced by 5 gives 0.
    Prop_HP = std::max(Prop_HP - std::max(value, 0), 0);
    show_gauge();
}

void Equipped_Prop_UI::show_gauge() {
    ProgressBar* gauge = bar("HP_Bar");
    if (!gauge) return;
    // A prop with a maximum of 0 is drawn as 0 of 1, an empty bar with a valid range.
    gauge->set_max(std::max(Prop_Max_HP, 1));
    gauge->set_value(Prop_HP);
}

void Equipped_Prop_UI::set_recharge_bar(double max_value) {
    ProgressBar* recharge_bar = bar("Recharge_Bar");
    if (!recharge_bar) return;
    recharge_bar->set_max(std::max(max_value, 1.0));
    // Each call starts the charge over, even when the bar was already partly filled.
    recharge_bar->set_value(0);
    recharge_bar->show();
}

void Equipped_Prop_UI::recharge(double amount) {
    if (ProgressBar* recharge_bar = bar("Recharge_Bar")) recharge_bar->set_value(recharge_bar->get_value() + amount);
    show();
}

void Equipped_Prop_UI::clear_recharge_bar() {
    // Empties the bar but leaves it visible for the next charge; remove_Equipped_Prop() is what
    // hides it.
    if (ProgressBar* recharge_bar = bar("Recharge_Bar")) recharge_bar->set_value(0);
}

}  // namespace ff::game

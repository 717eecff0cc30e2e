/*
 * Shows a tooltip about a prop, filled from a dictionary row or from a plain title and text. build
 * makes the sections once under "Content"; each showing hides them, writes the labels and brings
 * back those that the prop's type and flags call for. Nodes are found by path, so the names given
 * in build must match the paths used by the setters. appear and hide_description play one
 * animation forwards and backwards, and is_Showed tells the finish handler whether the widget
 * should then be hidden.
 */
#include "game/UI/Prop_Description_UI.h"

#include "engine/input/Input.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Description_UI)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(14, 18, 28, 225);
constexpr Vector2 SIZE{320, 300};
constexpr Vector2 PIP_SIZE{Prop_Description_UI::PIP_WIDTH, 14};
constexpr Vector2 BAR_SIZE{180, 12};
constexpr double PADDING = 12;
constexpr int TITLE_SIZE = 22;
constexpr int TEXT_SIZE = 15;
// hide_sections walks this list, so a section missing from it would stay visible from one prop to
// the next.
constexpr const char* SECTIONS[] = {"Power", "Gun_Stats", "Durability", "Chick_Use", "How_To_Use"};
// Read with the same index as GUN_BARS, and gun_bar_values returns its numbers in that order too;
// a change to one has to be made in all three.
constexpr const char* BAR_KEYS[] = {"K_Bullet_Range", "K_Fire_Rate", "K_Ammo_Capacity", "K_Load_Time", "K_Accuracy"};
constexpr const char* SHOTGUN = "Shotgun";
constexpr int SHOTGUN_PIPS_PER_POWER = 5;

// Nearest whole number, halves away from zero, kept on the bar.
int bar(double value) { return int(std::clamp(std::round(value), 0.0, 100.0)); }

Label* add_text(Node& parent, const char* name, const String& text, int size) {
    auto* label = parent.add_new<Label>(name);
    label->set_text(text);
    label->add_font_size_override("font_size", size);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

// A caption and whatever shows beside it.
HBoxContainer* add_section(VBoxContainer& column, const char* name, const char* caption) {
    auto* row = column.add_new<HBoxContainer>(name);
    row->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    add_text(*row, "Caption", caption, TEXT_SIZE);
    return row;
}

// Each bar sits in a row named after it with "_Row" added; show_gun and bar_value build the same
// path to find it. The limits 0 and 100 match the range that bar() clamps to.
void add_gun_bars(VBoxContainer& column) {
    auto* stats = column.add_new<VBoxContainer>("Gun_Stats");
    stats->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    for (size_t i = 0; i < Prop_Description_UI::GUN_BARS.size(); ++i) {
        auto* row = stats->add_new<HBoxContainer>(cat(Prop_Description_UI::GUN_BARS[i], "_Row"));
        add_text(*row, "Caption", BAR_KEYS[i], TEXT_SIZE)->set_custom_minimum_size({110, 0});
        auto* b = row->add_new<ProgressBar>(Prop_Description_UI::GUN_BARS[i]);
        b->set_min(0);
        b->set_max(100);
        b->set_percent_visible(false);
        b->set_custom_minimum_size(BAR_SIZE);
    }
}

AnimationRef show_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Prop_Description_UI::SHOW_SECONDS;
    const int fade = anim->add_value_track(".", "modulate");
    anim->insert_value_key(fade, 0, Variant(Color(1, 1, 1, 0)));
    anim->insert_value_key(fade, anim->length, Variant(Color(1, 1, 1, 1)));
    return anim;
}
}  // namespace

std::array<int, 5> Prop_Description_UI::gun_bar_values(const Dictionary& row) {
    // Range and ammunition are whole numbers, divided as whole numbers first.
    const int64_t range = row.get("Bullet_Range", 0).as_int();
    // The integer division drops the fraction before bar() can round: 20 rounds of ammunition give
    // 2000 / 36 = 55, not 56. A range of 350 gives 35000 / 700 = 50.
    const int64_t ammo = row.get("Ammo", 0).as_int();
    const double cool_down = row.get("Cool_Down", 0.0).as_float();
    const double load_time = row.get("Load_Time", 0.0).as_float();
    const double deviation = row.get("Bullet_Deviation", 0.0).as_float();
    // Cool_Down and Bullet_Deviation count downwards: a cool down of 0.5 gives 50 * 1.5 = 75 and
    // one of 2 or more gives 0; a deviation of 0.05 gives 75 and one of 0.2 or more gives 0. Load
    // time counts upwards, so 1.5 gives 50 and 3 or more fills the bar. A row without Cool_Down or
    // Bullet_Deviation reads them as 0 and shows those bars full.
    return {bar(double(100 * range / 700)), bar(50 * (2 - cool_down)), bar(double(100 * ammo / 36)),
            bar(100 * load_time / 3), bar(100 * (0.2 - deviation) / 0.2)};
}

// Negative power counts as 0. With Power 3, a row whose Name is "Shotgun" gives 15 pips and
// another row gives 3. The test reads Name, not the Name_UI shown as the title.
int Prop_Description_UI::power_pips(const Dictionary& row) {
    const int power = int(std::max<int64_t>(0, row.get("Power", 0).as_int()));
    return row.get("Name", "").as_string() == SHOTGUN ? SHOTGUN_PIPS_PER_POWER * power : power;
}

void Prop_Description_UI::bind(ClassInfo& c) {
    c.property("is_Showed", &Prop_Description_UI::is_Showed);
    c.method("show_description", &Prop_Description_UI::show_description, CALL_SCRIPT);
    c.method("show_description_2", &Prop_Description_UI::show_description_2, CALL_SCRIPT);
    c.method("hide_description", &Prop_Description_UI::hide_description, CALL_SCRIPT);
}

Node* Prop_Description_UI::build() {
    auto* tip = new Prop_Description_UI();
    tip->set_size(SIZE);
    tip->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* back = tip->add_new<ColorRect>("Back", "Back", BACK_COLOR);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* column = tip->add_new<VBoxContainer>("Content");
    column->set_position({PADDING, PADDING});
    column->set_size({SIZE.x - 2 * PADDING, SIZE.y - 2 * PADDING});
    column->set_mouse_filter(MOUSE_FILTER_IGNORE);
    add_text(*column, "Title", "", TITLE_SIZE);
    add_text(*column, "Description", "", TEXT_SIZE)->set_autowrap(true);
    // The pip row starts empty; set_pips fills it for each showing that needs it.
    add_section(*column, "Power", "K_Power")->add_new<HBoxContainer>("Pips")->set_mouse_filter(MOUSE_FILTER_IGNORE);
    add_gun_bars(*column);
    // The durability value is a number shown as text, so it is kept out of translation; the
    // Chick_Use value receives the keys K_True and K_False.
    add_text(*add_section(*column, "Durability", "K_Durability"), "Value", "", TEXT_SIZE)->set_translate(false);
    add_text(*add_section(*column, "Chick_Use", "K_Chick_Can_Use"), "Value", "", TEXT_SIZE);
    add_text(*add_section(*column, "How_To_Use", "K_How_To_Use"), "Value", "", TEXT_SIZE);
    tip->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", show_animation());
    return tip;
}

Prop_Description_UI::Prop_Description_UI() : Control("Prop_Description_UI") {}

void Prop_Description_UI::_ready() {
    Control::_ready();
    Show_Animation = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (Show_Animation)
        Show_Animation->signal_animation_finished.connect(this, &Prop_Description_UI::on_animation_finished);
    hide();
}

Control* Prop_Description_UI::section(const char* name) const {
    return dynamic_cast<Control*>(get_node_or_null(cat("Content/", name)));
}

int Prop_Description_UI::pip_count() const {
    const Node* pips = get_node_or_null("Content/Power/Pips");
    return pips ? int(pips->get_child_count()) : 0;
}

// Returns -1 for a missing bar, which cannot be mistaken for a reading because the bars start at
// 0.
int Prop_Description_UI::bar_value(const char* name) const {
    const auto* b = dynamic_cast<ProgressBar*>(get_node_or_null(cat("Content/Gun_Stats/", name, "_Row/", name)));
    return b ? int(b->get_value()) : -1;
}

// The path is relative to "Content" and may go deeper, as "Chick_Use/Value" does. A path that
// leads to no label is ignored.
void Prop_Description_UI::set_label(const char* path, const String& text) {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null(cat("Content/", path)))) label->set_text(text);
}

void Prop_Description_UI::hide_sections() {
    for (const char* name : SECTIONS)
        if (Control* s = section(name)) s->hide();
}

// The pointer is read once, so the tooltip stays where it appeared and does not follow later
// movement.
void Prop_Description_UI::show_description_at_pointer(const Dictionary& data) {
    set_global_position(Input::get_singleton().get_mouse_position());
    show_description(data);
}

// Prop_Type picks the layout. "Assist" gets only a title and its own description field; "Gun" gets
// pips and bars whatever its Show_ flags say; any other type gets power and durability only where
// its flags ask for them.
void Prop_Description_UI::show_description(const Dictionary& data) {
    hide_sections();
    set_label("Title", data.get("Name_UI", "").as_string());
    const String type = data.get("Prop_Type", "").as_string();
    if (type == "Assist") {
        set_label("Description", data.get("Assist_Description", "").as_string());
        appear();
        return;
    }
    set_label("Description", data.get("Prop_Description", "").as_string());
    set_label("Chick_Use/Value", data.get("Can_Chick_Use", false).as_bool() ? "K_True" : "K_False");
    set_label("How_To_Use/Value", data.get("How_To_Use", "").as_string());
    for (const char* name : {"Chick_Use", "How_To_Use"})
        if (Control* s = section(name)) s->show();
    if (type == "Gun") {
        show_gun(data);
    } else {
        if (data.get("Show_Power_Des", false).as_bool()) {
            // Takes Power as it stands, without power_pips, so the shotgun factor applies to guns
            // alone.
            set_pips(int(std::max<int64_t>(0, data.get("Power", 0).as_int())));
            if (Control* s = section("Power")) s->show();
        }
        if (data.get("Show_HP_Des", false).as_bool()) {
            set_label("Durability/Value", data.get("Prop_HP", 0).as_string());
            if (Control* s = section("Durability")) s->show();
        }
    }
    appear();
}

void Prop_Description_UI::show_gun(const Dictionary& data) {
    set_pips(power_pips(data));
    const std::array<int, 5> values = gun_bar_values(data);
    for (size_t i = 0; i < GUN_BARS.size(); ++i)
        if (auto* b = dynamic_cast<ProgressBar*>(
                get_node_or_null(cat("Content/Gun_Stats/", GUN_BARS[i], "_Row/", GUN_BARS[i]))))
            b->set_value(values[i]);
    for (const char* name : {"Power", "Gun_Stats"})
        if (Control* s = section(name)) s->show();
}

void Prop_Description_UI::set_pips(int count) {
    Node* pips = get_node_or_null("Content/Power/Pips");
    if (!pips) return;
    // Freed at once: the count is read before the frame ends.
    while (pips->get_child_count() > 0) pips->get_child(0)->free();
    // The old pips are gone by now, so the names Pip0, Pip1 and so on are free to use again. A
    // count of 0 leaves the row empty.
    for (int i = 0; i < count; ++i) {
        auto* pip = pips->add_new<ColorRect>(cat("Pip", i), "Pip", PIP_COLOR);
        pip->set_custom_minimum_size(PIP_SIZE);
        pip->set_mouse_filter(MOUSE_FILTER_IGNORE);
    }
}

// For text that has no prop row behind it; the sections stay hidden and only the title and
// description show.
void Prop_Description_UI::show_description_2(const String& title, const String& text) {
    hide_sections();
    set_label("Title", title);
    set_label("Description", text);
    appear();
}

// The last step of both kinds of showing, after the labels are written. Setting is_Showed here is
// what lets a later hide_description act.
void Prop_Description_UI::appear() {
    if (Show_Animation) Show_Animation->play("show");
    show();
    is_Showed = true;
}

// The guard keeps a repeated call from starting the fade out again. The flag is cleared before
// playing because on_animation_finished reads it at the end, and the widget stays visible until
// then. Without an animation player no signal would come, so it hides directly.
void Prop_Description_UI::hide_description() {
    if (!is_Showed) return;
    is_Showed = false;
    if (Show_Animation)
        Show_Animation->play_backwards("show");
    else
        hide();
}

// Faded out, it stops drawing; a new showing during the fade keeps it.
void Prop_Description_UI::on_animation_finished(const String& anim) {
    if (anim == "show" && !is_Showed) hide();
}

}  // namespace ff::game

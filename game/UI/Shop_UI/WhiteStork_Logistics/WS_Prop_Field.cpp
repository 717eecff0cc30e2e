/*
 * Shows one prop of the logistics window and turns pointer events into requests, without moving
 * props itself. make builds the child nodes by name, _ready connects the button and the timer, and
 * later methods look the children up again by those names. Status decides whether a press, the
 * growing icon and the tooltip delay take effect. The window has to set Shop_UI and listen to
 * signal_pressed; it moves props by calling set_prop and set_empty on its cells.
 */
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(WS_Prop_Field)

namespace {
namespace P = Shop_Card_Parts;
constexpr Color CELL_BACK = Color::from_rgba8(44, 52, 72, 230);
// The stork's colours: the frames take its white and blue.
constexpr Color THEME{0.55, 0.72, 0.9, 0.55};
constexpr Rect2 ICON_RECT{{8, 8}, {64, 64}};
// Lower right corner of the 80 by 80 cell, ending at 76, 76, so the number overlaps the icon,
// which ends at 72, 72.
constexpr Rect2 POINTS_RECT{{44, 56}, {32, 20}};
}  // namespace

void WS_Prop_Field::bind(ClassInfo& c) {
    using F = WS_Prop_Field;
    c.property("Mode", &F::Mode);
    c.property("Status", &F::Status);
    c.property("Backpack_Num", &F::Backpack_Num);
    c.property("Prop_Data_Index", &F::Prop_Data_Index);
    c.property("Prop_HP", &F::Prop_HP);
    c.property("Prop_Name", &F::Prop_Name);
    c.property("Prop_Type", &F::Prop_Type);
    c.property("Prop_Max_HP", &F::Prop_Max_HP);
    c.property("Prop_Icon", &F::Prop_Icon);
    c.property("Prop_Path", &F::Prop_Path);
    c.property("Prop_Pick_Path", &F::Prop_Pick_Path);
    c.property("Shop_UI", &F::Shop_UI);
    c.method("set_prop", &F::set_prop, CALL_SCRIPT);
    c.method("set_empty", &F::set_empty, CALL_SCRIPT);
    c.method("scale_prop", &F::scale_prop, CALL_SCRIPT);
    c.signal("pressed", &F::signal_pressed);
}

GridContainer* WS_Prop_Field::add_grid(Control& parent, const char* name, Vector2 at, int columns,
                                       const char* prefix, int mode, int count) {
    auto* grid = parent.add_new<GridContainer>(name);
    grid->set_position(at);
    grid->set_columns(columns);
    grid->add_constant_override("hseparation", 12);
    grid->add_constant_override("vseparation", 12);
    // Cells are numbered from 0, so the prefix "Backpack_Field_" gives "Backpack_Field_0" first.
    // With three columns a row is 3 * 80 + 2 * 12 = 264 wide.
    for (int n = 0; n < count; ++n) grid->add_child(make(cat(prefix, n), mode));
    return grid;
}

WS_Prop_Field* WS_Prop_Field::make(const String& name, int mode) {
    auto* cell = new WS_Prop_Field();
    cell->set_name(name);
    cell->Mode = mode;
    cell->set_custom_minimum_size(SIZE);
    cell->set_size(SIZE);
    auto* back = cell->add_new<ColorRect>("Back", "Back", CELL_BACK);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    P::add_frames(*cell);
    P::tint_frames(*cell, THEME);
    if (auto* glow = cell->get_node_as<Control>("Glow")) glow->hide();
    // The pivot is the icon's middle, 32, 32, so that scale_prop grows it evenly to all sides and
    // not away from its top left corner.
    P::add_picture(*cell, "Icon", ICON_RECT, nullptr)->set_pivot_offset(ICON_RECT.size / 2);
    P::add_text(*cell, "Points", POINTS_RECT, 16)->hide();
    cell->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    cell->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("Show", Button_Normal::fade("Glow", P::HOVER_SECONDS, P::HIDDEN, P::SHOWN, false));
    cell->add_new<Tween>("Tween");
    cell->add_new<Timer>("Des_Timer", DESCRIPTION_DELAY, true);
    return cell;
}

WS_Prop_Field::WS_Prop_Field() : Control("WS_Prop_Field") {}

void WS_Prop_Field::_ready() {
    Control::_ready();
    using F = WS_Prop_Field;
    P::connect_pointer(get_node_as<BaseButton>("Button"), this, &F::_on_Button_pressed, &F::_on_Button_mouse_entered,
                       &F::_on_Button_mouse_exited);
    if (auto* timer = get_node_as<Timer>("Des_Timer")) timer->signal_timeout.connect(this, &F::_on_Des_Timer_timeout);
}

TextureRect* WS_Prop_Field::icon() const { return get_node_as<TextureRect>("Icon"); }

// An unknown index or an absent GameData gives an empty row and clears the cell, so a caller that
// needs the outcome must ask is_full afterwards.
void WS_Prop_Field::set_prop(const String& index, int points) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(index) : Dictionary();
    if (row.empty()) {
        log_warning(cat("快递格无法放入未知道具：", index));
        set_empty();
        return;
    }
    Status = "Full";
    Prop_Data_Index = index;
    Prop_HP = points;
    Prop_Name = row.get("Name", "").as_string();
    Prop_Type = row.get("Prop_Type", "").as_string();
    // The row's Prop_HP goes into Prop_Max_HP; the cell's own Prop_HP comes from points.
    Prop_Max_HP = int(row.get("Prop_HP", 0).as_int());
    Prop_Icon = row.get("Icon", "").as_string();
    Prop_Path = row.get("Path", "").as_string();
    Prop_Pick_Path = row.get("Pick_Path", "").as_string();
    if (TextureRect* picture = icon()) {
        picture->set_texture(Prop_Icon.empty() ? TextureRef() : load_texture(Prop_Icon));
        picture->show();
    }
    show_points();
}

// Backpack_Num and Shop_UI are left alone: the cell stays with its window, and
// add_to_shipping_list writes Backpack_Num anew with each prop.
void WS_Prop_Field::set_empty() {
    Status = "Empty";
    Prop_Data_Index = "";
    Prop_HP = 0;
    Prop_Name = Prop_Type = Prop_Icon = Prop_Path = Prop_Pick_Path = "";
    Prop_Max_HP = 0;
    if (TextureRect* picture = icon()) picture->hide();
    show_points();
}

// One point is the plain prop: only a count above it is worth reading.
void WS_Prop_Field::show_points() {
    auto* label = get_node_as<Label>("Points");
    if (!label) return;
    label->set_text(cat(Prop_HP));
    // is_full reads Status, so set_prop and set_empty both write Status and Prop_HP before they
    // call here.
    label->set_visible(is_full() && Prop_HP > 1);
}

void WS_Prop_Field::scale_prop(double scale) {
    tween_icon_scale(get_node_as<Tween>("Tween"), icon(), scale, ICON_TWEEN_SECONDS);
}

void WS_Prop_Field::_on_Button_pressed() {
    if (is_full()) signal_pressed.emit(this);
}

void WS_Prop_Field::_on_Button_mouse_entered() {
    if (auto* glow = get_node_as<Control>("Glow")) glow->show();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Show");
    // An empty cell lights up too, but its icon does not grow and no tooltip is timed.
    if (!is_full()) return;
    scale_prop(ICON_GROWN);
    if (auto* timer = get_node_as<Timer>("Des_Timer")) timer->start();
}

// Undoes the hover whether or not the cell is full, because a press may have emptied it while the
// pointer was on it. Stopping the timer keeps a tooltip from opening after the pointer has left.
void WS_Prop_Field::_on_Button_mouse_exited() {
    if (auto* glow = get_node_as<Control>("Glow")) glow->hide();
    if (auto* timer = get_node_as<Timer>("Des_Timer")) timer->stop();
    scale_prop(1);
    // Called by name, so the window's class must bind hide_prop_description.
    if (Object* window = object_from_id(Shop_UI)) window->call("hide_prop_description");
}

// The prop is looked up when the delay ends, not when it began, since a press can change the
// cell's content in between.
void WS_Prop_Field::_on_Des_Timer_timeout() {
    const GameData* data = GameData::get();
    Object* window = object_from_id(Shop_UI);
    if (window && data && data->All_Props.has(Prop_Data_Index))
        window->call("show_prop_description", Array{data->get_prop_row(Prop_Data_Index)});
}

}  // namespace ff::game

/*
 * Holds one prop of the backpack and runs its cell: charges and their timed refill, icon and
 * count, highlight, and input by pointer, touch or controller. build creates the children by name,
 * and the other methods find them by those names, skipping a missing child. set_prop and set_empty
 * switch the field between full and empty, with Status as the state the timers and input check.
 * Spending a charge starts a tick timer whose rounds end in recharge, where the host decides and
 * clients wait. Actions that concern the whole backpack, such as equipping, dragging and throwing,
 * go through the parent BackpackUI or the player's hand.
 */
#include "game/UI/Backpack/Backpack_Field.h"

#include "engine/input/InputEvent.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Backpack/BackpackUI.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Backpack_Field)

void Backpack_Field::bind(ClassInfo& c) {
    c.property("Status", &Backpack_Field::Status);
    c.property("Prop_Name", &Backpack_Field::Prop_Name);
    c.property("Prop_Data_Index", &Backpack_Field::Prop_Data_Index);
    c.property("Prop_HP", &Backpack_Field::Prop_HP);
    c.property("Prop_Max_HP", &Backpack_Field::Prop_Max_HP);
    c.property("is_Using", &Backpack_Field::is_Using);
    c.property("Equipment_node", &Backpack_Field::Equipment_node);
    c.property("has_been_Selected", &Backpack_Field::has_been_Selected);
    c.property("Recharge_Available", &Backpack_Field::Recharge_Available);
    c.property("Recharge_Time", &Backpack_Field::Recharge_Time);
    c.property("Current_Recharge_Time", &Backpack_Field::Current_Recharge_Time);
    c.method("reduce_HP", &Backpack_Field::reduce_HP, CALL_SCRIPT);
    c.method("update_HP", &Backpack_Field::update_HP, CALL_SCRIPT);
    c.method("start_recharge", &Backpack_Field::start_recharge, CALL_SCRIPT);
    c.method("recharge", &Backpack_Field::recharge, CALL_SCRIPT);
    // recharge sends this method by name through puppet_rpc, so the name here and the string there
    // must stay the same.
    c.method("recharge_real", &Backpack_Field::recharge_real, CALL_FROM_HOST);
    c.method("set_prop", &Backpack_Field::set_prop, CALL_SCRIPT);
    c.method("clear_field", &Backpack_Field::clear_field, CALL_SCRIPT);
    c.method("set_empty", &Backpack_Field::set_empty, CALL_SCRIPT);
    c.method("show_using_icon", &Backpack_Field::show_using_icon, CALL_SCRIPT);
    c.method("hide_using_icon", &Backpack_Field::hide_using_icon, CALL_SCRIPT);
    c.property("Remove_Mode", &Backpack_Field::Remove_Mode);
    c.method("hover", &Backpack_Field::hover, CALL_SCRIPT);
    c.method("hover_off", &Backpack_Field::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &Backpack_Field::joypad_pressed, CALL_SCRIPT);
    c.method("button_pressed", &Backpack_Field::button_pressed, CALL_SCRIPT);
    c.method("button_released", &Backpack_Field::button_released, CALL_SCRIPT);
    c.signal("update_prop_HP", &Backpack_Field::signal_update_prop_HP);
}

namespace {
constexpr Color CELL_BACK = Color::from_rgba8(44, 52, 72, 230);
constexpr Color HIGHLIGHT = Color::from_rgba8(239, 184, 37, 110);
constexpr Vector2 ICON_SIZE{64, 64};
// Shared by both bars: the throw bar lies along the bottom edge of the cell, the recharge bar
// along the top.
constexpr double BAR_HEIGHT = 8;
constexpr Color COUNT_BACK = Color::from_rgba8(20, 24, 36, 200);
constexpr Rect2 COUNT_BOX_RECT{32, 56, 48, 16};
// Ends at x 28, four short of the count box at 32, so the two can show side by side.
constexpr Rect2 USING_ICON_RECT{4, 52, 24, 24};

// Fades the highlight in through modulate, from transparent to opaque white, which leaves the
// HIGHLIGHT colour itself alone. The track finds its node by name, so it must match the child made
// in build.
AnimationRef highlight_show() {
    auto anim = std::make_shared<Animation>();
    anim->length = Backpack_Field::ICON_TWEEN_SECONDS;
    const int fade = anim->add_value_track("HighLight_Texture", "modulate");
    anim->insert_value_key(fade, 0, Variant(Color(1, 1, 1, 0)));
    anim->insert_value_key(fade, anim->length, Variant(Color(1, 1, 1, 1)));
    return anim;
}

// Children that only draw let the pointer through to the cell.
template <class T>
T* quiet(T* control) {
    control->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return control;
}
}  // namespace

// Returns a new cell that has no parent yet; the caller has to put it in the tree. pack and number
// work only once it sits directly under a BackpackUI.
Backpack_Field* Backpack_Field::build(const String& name, Vector2 at) {
    auto* cell = new Backpack_Field();
    cell->set_name(name);
    cell->set_rect(Rect2(at, SIZE));
    quiet(cell->add_new<ColorRect>("Back", "Back", CELL_BACK))->set_rect(Rect2(Vector2(), SIZE));
    auto* light = quiet(cell->add_new<ColorRect>("HighLight_Texture", "HighLight_Texture", HIGHLIGHT));
    light->set_rect(Rect2(Vector2(), SIZE));
    light->hide();
    auto* picture = quiet(cell->add_new<TextureRect>("Icon"));
    picture->set_rect(Rect2((SIZE - ICON_SIZE) / 2, ICON_SIZE));
    // The pivot is the middle of the icon, so scale_icon grows it evenly instead of from a corner.
    picture->set_pivot_offset(ICON_SIZE / 2);
    picture->set_expand(true);
    picture->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    auto* bar = quiet(cell->add_new<ProgressBar>("Throw_Bar"));
    bar->set_rect(Rect2({0, SIZE.y - BAR_HEIGHT}, {SIZE.x, BAR_HEIGHT}));
    bar->set_max(THROW_TICKS);
    bar->set_percent_visible(false);
    bar->hide();
    auto* charge = quiet(cell->add_new<ProgressBar>("Recharge_Bar"));
    charge->set_rect(Rect2({0, 0}, {SIZE.x, BAR_HEIGHT}));
    charge->set_percent_visible(false);
    charge->hide();
    auto* count = quiet(cell->add_new<ColorRect>("Count_Box", "Count_Box", COUNT_BACK));
    count->set_rect(COUNT_BOX_RECT);
    // The label sits inside the count box and is hidden and shown with it; show_count finds it as
    // Count_Box/Count.
    quiet(count->add_new<Label>("Count"))->set_rect(Rect2(Vector2(), COUNT_BOX_RECT.size));
    count->hide();
    auto* using_icon = quiet(cell->add_new<TextureRect>("Using_Icon"));
    using_icon->set_rect(USING_ICON_RECT);
    using_icon->set_expand(true);
    using_icon->set_texture(load_texture("Picture/UI/Backpack/Using_Icon.png"));
    using_icon->hide();
    cell->add_new<Timer>("Recharge_Timer", RECHARGE_TICK);
    cell->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", highlight_show());
    cell->add_new<Tween>("Tween");
    cell->add_new<Timer>("Des_Timer", DESCRIPTION_DELAY, true);
    cell->add_new<Timer>("Throw_Timer", THROW_TICK);
    return cell;
}

Backpack_Field::Backpack_Field() = default;

void Backpack_Field::_ready() {
    Control::_ready();
    signal_mouse_entered.connect(this, &Backpack_Field::hover);
    signal_mouse_exited.connect(this, &Backpack_Field::hover_off);
    if (Timer* des = timer("Des_Timer"))
        des->signal_timeout.connect(this, [this] {
            // Status is tested again when the timer fires, because the field may have been emptied
            // during the delay.
            if (BackpackUI* p = pack(); p && Status) p->show_prop_description(GameData::get()->get_prop_row(Prop_Data_Index));
        });
    if (Timer* tick = timer("Throw_Timer")) tick->signal_timeout.connect(this, &Backpack_Field::on_throw_tick);
    if (Timer* tick = timer("Recharge_Timer")) tick->signal_timeout.connect(this, &Backpack_Field::on_recharge_tick);
    show_icon();
}

// Fills the field and derives the rest from the catalogue row. It does not touch Equipment_node or
// emit update_prop_HP; putting a passive prop on is left to BackpackUI::fill_field.
void Backpack_Field::set_prop(const String& index, const String& name, int hp) {
    Status = true;
    Prop_Data_Index = index;
    Prop_Name = name;
    // Saves may carry a negative count; it is an empty charge.
    Prop_HP = std::max(hp, 0);
    const GameData* data = GameData::get();
    const int row_hp = data ? int(data->get_prop_row(index).get("Prop_HP", 0).as_int()) : 0;
    // The maximum is the larger of the row's count and the one carried. With a row count of 3, a
    // prop arriving with 1 shows 1/3, one arriving with 5 shows 5/5, and -2 becomes 0/3.
    Prop_Max_HP = std::max(row_hp, Prop_HP);
    const Dictionary row = data ? data->get_prop_row(index) : Dictionary();
    Recharge_Available = row.get("Recharge_Available", false).as_bool();
    // A row that recharges but names no time keeps the Recharge_Time the field already has.
    if (Recharge_Available) Recharge_Time = row.get("Recharge_Time", Recharge_Time).as_float();
    Remove_Mode = int(row.get("Remove_Mode", -1).as_int());
    show_icon();
    show_count();
    // Unlike update_HP, this can also hide the box: a prop that arrives with 0 or 1 charge shows
    // no count.
    if (Control* box = count_box()) box->set_visible(Prop_HP > 1);
    // A prop that arrives partly spent starts refilling at once; start_recharge itself turns away
    // props that cannot recharge.
    if (Prop_HP < Prop_Max_HP) start_recharge();
}

// Takes the worn item off, then empties the field. The order matters, because remove_equipment
// needs the link and expects the field to be still full. A field outside a BackpackUI removes its
// item directly.
void Backpack_Field::clear_field() {
    if (auto* pack = dynamic_cast<BackpackUI*>(get_parent())) pack->remove_equipment(this);
    else if (auto* item = object_cast<Equipment_Basic>(Equipment_node)) item->remove();
    // remove_equipment leaves the link alone when the item is already gone, and the direct branch
    // does not clear it either.
    Equipment_node = ObjectId{};
    set_empty();
}

// Clears the prop but keeps Equipment_node, which the network sync still needs; clear_field is the
// call that also takes the item off. A running recharge timer is stopped by on_recharge_tick at
// its next tick if the field is still empty.
void Backpack_Field::set_empty() {
    Status = false;
    Prop_Name = "";
    Prop_Data_Index = "";
    Prop_HP = 0;
    Prop_Max_HP = 0;
    is_Using = false;
    show_icon();
    if (Control* box = count_box()) box->hide();
    hide_using_icon();
}

Control* Backpack_Field::count_box() const { return dynamic_cast<Control*>(get_node_or_null("Count_Box")); }

void Backpack_Field::show_count() {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Count_Box/Count"))) label->set_text(cat(Prop_HP, "/", Prop_Max_HP));
}

void Backpack_Field::show_using_icon() {
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Using_Icon"))) mark->show();
}

void Backpack_Field::hide_using_icon() {
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Using_Icon"))) mark->hide();
}

BackpackUI* Backpack_Field::pack() const { return dynamic_cast<BackpackUI*>(get_parent()); }
Timer* Backpack_Field::timer(const char* name) const { return dynamic_cast<Timer*>(get_node_or_null(name)); }
TextureRect* Backpack_Field::icon() const { return dynamic_cast<TextureRect*>(get_node_or_null("Icon")); }
ProgressBar* Backpack_Field::throw_bar() const { return dynamic_cast<ProgressBar*>(get_node_or_null("Throw_Bar")); }

// Counts from 1 as BackpackUI does, so the first field is 1. 0 means there is no backpack or the
// field is not in it.
int Backpack_Field::number() const {
    const BackpackUI* p = pack();
    if (!p) return 0;
    const std::vector<Backpack_Field*> all = p->fields();
    const auto at = std::find(all.begin(), all.end(), this);
    return at == all.end() ? 0 : int(at - all.begin()) + 1;
}

void Backpack_Field::show_icon() {
    TextureRect* picture = icon();
    if (!picture) return;
    const GameData* data = GameData::get();
    // An empty field, a missing catalogue or a row without an icon gives an empty path, and the
    // picture is cleared.
    const String path = Status && data ? data->get_prop_row(Prop_Data_Index).get("Icon", "").as_string() : String();
    picture->set_texture(path.empty() ? TextureRef() : load_texture(path));
}

// ---- charges -------------------------------------------------------------------------

ProgressBar* Backpack_Field::recharge_bar() const { return dynamic_cast<ProgressBar*>(get_node_or_null("Recharge_Bar")); }

// Two ticks for each unit of Recharge_Time, rounded, and at least one: 1.5 gives 3, and 0.1 rounds
// to 0 and is raised to 1.
int Backpack_Field::recharge_ticks() const { return std::max(int(std::lround(2 * Recharge_Time)), 1); }

// The change is announced before the refill starts. If a refill is already under way,
// start_recharge leaves its progress as it is.
void Backpack_Field::reduce_HP(int value) {
    Prop_HP -= value;
    update_HP();
    start_recharge();
}

// The box only ever shows here: a field spent down to one keeps its count in view.
void Backpack_Field::update_HP() {
    show_count();
    if (Control* box = count_box(); box && Prop_HP > 1) box->show();
    // A worn item connected by connect_equipmemt takes its charge update from this signal.
    signal_update_prop_HP.emit();
}

void Backpack_Field::start_recharge() {
    Timer* tick = timer("Recharge_Timer");
    // The is_stopped test keeps a second spent charge from setting the current round back to zero.
    // Full fields and props that do not recharge stop here as well.
    if (!Recharge_Available || Prop_HP >= Prop_Max_HP || !tick || !tick->is_stopped()) return;
    Current_Recharge_Time = 0;
    tick->start();
    if (ProgressBar* bar = recharge_bar()) {
        bar->set_max(recharge_ticks());
        bar->set_value(0);
        bar->show();
    }
}

void Backpack_Field::on_recharge_tick() {
    ProgressBar* bar = recharge_bar();
    // The field was emptied while the timer ran; this is where the timer and its bar are put away.
    if (!Status) {
        if (Timer* tick = timer("Recharge_Timer")) tick->stop();
        if (bar) bar->hide();
        return;
    }
    ++Current_Recharge_Time;
    if (bar) bar->set_value(Current_Recharge_Time);
    // With a Recharge_Time of 1.5 the third tick ends the round. On a client recharge returns
    // early, so the count stays past the limit until the host's recharge_real resets it.
    if (Current_Recharge_Time >= recharge_ticks()) recharge();
}

// A client's copy waits for the host's charges.
void Backpack_Field::recharge() {
    const BackpackUI* p = pack();
    const Character_basics* owner = p ? p->player() : nullptr;
    if ((owner && owner->is_Client_Character) || NetWorkManager::is_client()) return;
    // The host tells the clients first and then adds the charge to its own copy; offline only the
    // local step runs.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, "recharge_real", Array{});
    recharge_real();
}

// Adds one charge on the host and on clients alike. A call that reaches a field already empty is
// ignored.
void Backpack_Field::recharge_real() {
    if (!Status) return;
    Prop_HP = std::min(Prop_HP + 1, Prop_Max_HP);
    Current_Recharge_Time = 0;
    ProgressBar* bar = recharge_bar();
    if (bar) bar->set_value(0);
    update_HP();
    // Below the maximum the timer keeps running with its count back at zero, so a field at 0/3
    // needs three full rounds before timer and bar stop.
    if (Prop_HP < Prop_Max_HP) return;
    if (Timer* tick = timer("Recharge_Timer")) tick->stop();
    if (bar) bar->hide();
}

// ---- selection --------------------------------------------------------------------------

void Backpack_Field::scale_icon(double to) {
    TextureRect* picture = icon();
    auto* tween = dynamic_cast<Tween*>(get_node_or_null("Tween"));
    if (!picture || !tween) return;
    // Drops a scaling still in progress, so that growing and shrinking do not pull at the same
    // icon. The new one starts from the current scale and does not jump.
    tween->remove(picture);
    tween->interpolate_property(picture, "scale", Variant(picture->get_scale()), Variant(Vector2(to, to)),
                                ICON_TWEEN_SECONDS, Tween::TRANS_SINE, Tween::EASE_IN_OUT);
    tween->start();
}

// Also called by button_pressed for a first touch. An empty field is highlighted and selected, but
// its icon does not grow and no description is timed.
void Backpack_Field::hover() {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("HighLight_Texture"))) light->show();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show");
    if (BackpackUI* p = pack()) p->field_hover(this);
    has_been_Selected = true;
    if (!Status) return;
    scale_icon(ICON_GROWN);
    if (Timer* des = timer("Des_Timer")) des->start();
}

void Backpack_Field::hover_off() {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("HighLight_Texture"))) light->hide();
    has_been_Selected = false;
    BackpackUI* p = pack();
    // The selection is cleared only if it is still this field; one that has already moved to
    // another field stays.
    if (p && p->Selected_Field == get_instance_id()) p->Selected_Field = ObjectId{};
    scale_icon(1);
    // Leaving before the delay is over means the description does not open; one already open is
    // hidden below.
    if (Timer* des = timer("Des_Timer")) des->stop();
    if (p) p->hide_prop_description();
}

// ---- pointer, tap and controller --------------------------------------------------------

void Backpack_Field::_gui_input(const InputEvent& event) {
    // Touches are handled before the parent is looked up, so a release still stops the throw timer
    // in a field without a backpack.
    if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        accept_event();
        if (t->pressed) button_pressed();
        else button_released();
        return;
    }
    BackpackUI* p = pack();
    if (!p) return;
    // For other input, shoot starts dragging the prop and use_prop cancels the drag.
    if (event.is_action_pressed("shoot")) {
        accept_event();
        p->drag_prop();
    } else if (event.is_action_pressed("use_prop")) {
        accept_event();
        p->cancel_drag();
    }
}

// The first touch selects the field and starts the hold that throws the prop. A touch on a field
// already selected equips the prop, or puts it away if the hand holds it from this field.
void Backpack_Field::button_pressed() {
    if (!has_been_Selected) {
        hover();
        if (ProgressBar* bar = throw_bar()) {
            bar->set_max(THROW_TICKS);
            bar->set_value(0);
        }
        // Only the selecting touch starts this timer, so holding a field that was already selected
        // does not throw.
        if (Timer* tick = timer("Throw_Timer")) tick->start();
        return;
    }
    BackpackUI* p = pack();
    Prop_Use_System* hand = p ? p->hand() : nullptr;
    if (!hand || !Status) return;
    // The field number is compared, not the prop name, so two fields with the same prop are told
    // apart.
    if (!hand->is_Hand_Empty && hand->Backpack_Field_number == number()) {
        hand->remove_prop();
        return;
    }
    hand->equip_prop(number(), GameData::get()->get_prop_row(Prop_Data_Index).get("Path", "").as_string());
}

// Letting go before the bar is full cancels the throw.
void Backpack_Field::button_released() {
    if (Timer* tick = timer("Throw_Timer")) tick->stop();
    if (ProgressBar* bar = throw_bar()) bar->hide();
}

void Backpack_Field::on_throw_tick() {
    ProgressBar* bar = throw_bar();
    if (!bar) return;
    bar->set_value(bar->get_value() + 1);
    // The bar stays hidden for the first ticks, so a short tap does not flash it.
    bar->set_visible(bar->get_value() > THROW_BAR_SHOWN_ABOVE);
    if (bar->get_value() < THROW_TICKS) return;
    // The timer stops before the throw, so one hold throws once even if the finger stays down.
    if (Timer* tick = timer("Throw_Timer")) tick->stop();
    bar->hide();
    throw_along_aim();
}

// The controller throws at once, without the hold a touch needs.
void Backpack_Field::joypad_pressed() { throw_along_aim(); }

void Backpack_Field::throw_along_aim() {
    BackpackUI* p = pack();
    // The direction is Controller_Aim, which is read from Character_Player_Control; with any other
    // player, or an empty field, nothing is thrown.
    auto* owner = p ? dynamic_cast<Character_Player_Control*>(p->player()) : nullptr;
    if (!owner || !Status) return;
    p->throw_away(number(), owner->Controller_Aim);
}

}  // namespace ff::game

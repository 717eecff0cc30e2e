// Backpack_Field: one cell of the player's backpack. It remembers the prop it
// holds by catalogue row and charges, and the worn item the prop became.
// While the device screen is open the player handles it: the pointer selects
// it (highlight, grown icon, the tooltip after a delay), "shoot" drags its
// prop and "use_prop" drops the drag; a tap selects it and starts the
// hold-to-throw, a second tap takes its prop in or out of the hand.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class ProgressBar;
class TextureRect;
class Timer;
class Tween;
}  // namespace ff

namespace ff::game {

class BackpackUI;

class Backpack_Field : public Control {
    FF_CLASS(Backpack_Field, Control)
public:
    static void bind(ClassInfo& c);
    // The cell with its highlight, icon, throw bar and timers.
    static Backpack_Field* build(const String& name, Vector2 at);

    Backpack_Field();

    static constexpr Vector2 SIZE{80, 80};
    // How long the pointer rests on a cell before its tooltip shows.
    static constexpr double DESCRIPTION_DELAY = 0.5;
    // One tick of the hold-to-throw; THROW_TICKS of them throw the prop.
    static constexpr double THROW_TICK = 0.05;
    static constexpr int THROW_TICKS = 14;
    // Below this many ticks a short tap shows no bar.
    static constexpr int THROW_BAR_SHOWN_ABOVE = 4;
    static constexpr double ICON_GROWN = 1.2;
    static constexpr double ICON_TWEEN_SECONDS = 0.2;

    // True while the field holds a prop.
    bool Status = false;
    String Prop_Name;
    // The prop's row of All_Props; "" when empty.
    String Prop_Data_Index;
    int Prop_HP = 0;
    // The row's full charge: the hand's gauge is drawn against it.
    int Prop_Max_HP = 0;
    // True while the field's prop is in the hand's use: a blast cannot knock it out.
    bool is_Using = false;
    // The worn item the prop is, when it is one; its charges live here.
    ObjectId Equipment_node;
    // The row's recharge: every 2 x Recharge_Time ticks of "Recharge_Timer"
    // give back one charge until the field is full again.
    bool Recharge_Available = false;
    double Recharge_Time = 10;
    int Current_Recharge_Time = 0;
    // One tick of the recharge timer, in game time.
    static constexpr double RECHARGE_TICK = 0.5;
    // The pointer, a tap or the D-pad selected the field.
    bool has_been_Selected = false;

    void set_prop(const String& index, const String& name, int hp);
    // Empty again; a worn item of the field is taken off through the backpack.
    void clear_field();
    // Empty again, keeping Remove_Mode and the worn item's link: the caller
    // decides what becomes of the item.
    void set_empty();
    // The row's Remove_Mode: 0 scrapped at the base, 1 gone at no charge,
    // -1 for a row without one (the gem).
    int Remove_Mode = 0;
    // The in-use mark: this field's prop is in the hand.
    void show_using_icon();
    void hide_using_icon();
    // The count box shows "HP/max" once a field holds more than one.
    Control* count_box() const;

    // Spends `value` charges and starts the recharge.
    void reduce_HP(int value);
    // The count box follows the charges; worn items hear of them.
    void update_HP();
    void start_recharge();
    void recharge();
    // The host's charge for a client's copy; from anyone else it is refused.
    void recharge_real();
    ProgressBar* recharge_bar() const;

    // ---- handling on the device screen ----
    void hover();
    void hover_off();
    // A tap goes down / up on the cell.
    void button_pressed();
    void button_released();
    // The device screen's "interact" on the cell under its D-pad cursor.
    void joypad_pressed();
    // This field's number in its backpack, 1 to 9; 0 outside one.
    int number() const;
    TextureRect* icon() const;
    ProgressBar* throw_bar() const;

    // After every change of the charges the backpack makes.
    Signal<> signal_update_prop_HP;

protected:
    void _ready() override;
    void _gui_input(const InputEvent& event) override;

private:
    BackpackUI* pack() const;
    Timer* timer(const char* name) const;
    void show_icon();
    void show_count();
    void scale_icon(double to);
    void on_throw_tick();
    void on_recharge_tick();
    // Ticks of the recharge timer that make one charge.
    int recharge_ticks() const;
    void throw_along_aim();
};

}  // namespace ff::game

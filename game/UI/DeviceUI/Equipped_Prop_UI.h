// Equipped_Prop_UI: the device screen's held-prop box, child
// "Equipped_Prop_UI" of DeviceUI. The hand shows on it the prop it holds,
// which backpack field it came from and a pip per charge; the relic fills its
// recharge bar from the damage its holder takes, and a backpack drag drops a
// prop into the hand over its area "Secondary_Weapon".
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class AnimationPlayer;
class ColorRect;
class ProgressBar;
class TextureRect;
}  // namespace ff

namespace ff::game {

class BackpackUI;
class DeviceUI;

class Equipped_Prop_UI : public Control {
    FF_CLASS(Equipped_Prop_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Equipped_Prop_UI* build();

    Equipped_Prop_UI();

    static constexpr double PIP_WIDTH = 24;
    // How long the box stays after a change while the screen is closed.
    static constexpr double FADE_SECONDS = 2.0;

    // The backpack field of the prop in hand, 1 to 9.
    int Backpack_Num = 0;
    bool is_Equipped = false;
    // Set by the device screen.
    ObjectId DeviceUI;
    ObjectId Backpack;
    int Max_Prop_HP = 3;
    int Current_Prop_HP = 0;
    // One pip per charge, top to bottom.
    std::vector<ColorRect*> Prop_HP_List;
    // Pip height: many charges make thin pips so the column fits.
    double HP_Rect_Height = 10;
    static double pip_height(int max_value);

    void add_Equipped_Prop(int num, int Prop_Max_HP, int Prop_HP);
    void remove_Equipped_Prop();
    // Flashes the box while the device screen is closed.
    void show_Secondary_Weapon();

    void set_prop(int max_value, int current_value, int num);
    void reduce_prop_HP(int value);
    // The pips follow the field's charges again.
    void update_prop_HP();
    void remove_prop();
    void show_tips();
    void hide_tips();

    void set_recharge_bar(double value);
    void recharge(double power);
    void clear_recharge_bar();

    AnimationPlayer* animation() const;

protected:
    void _ready() override;

private:
    ProgressBar* recharge_bar() const;
    TextureRect* icon() const;
    BackpackUI* backpack() const;
    ::ff::game::DeviceUI* device() const;
    void clear_pips();
    void show_pips(bool on);
};

}  // namespace ff::game

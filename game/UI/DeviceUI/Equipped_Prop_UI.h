// Equipped_Prop_UI: the device screen's held-prop panel, child
// "Equipped_Prop_UI" of DeviceUI. The hand shows on it the prop it holds,
// which backpack field it came from and the uses left; the relic fills its
// recharge bar from the damage its holder takes.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class ProgressBar;
class TextureRect;
}

namespace ff::game {

class BackpackUI;

class Equipped_Prop_UI : public Control {
    FF_CLASS(Equipped_Prop_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Equipped_Prop_UI* build();

    Equipped_Prop_UI();

    // The field of the held prop; 0 when the hand is empty.
    int Field_number = 0;
    int Prop_Max_HP = 0;
    int Prop_HP = 0;

    void add_Equipped_Prop(int num, int max_HP, int HP);
    void remove_Equipped_Prop();
    void show_Secondary_Weapon();
    // Darkens `value` pips of the gauge.
    void reduce_prop_HP(int value);
    void set_recharge_bar(double max_value);
    void recharge(double amount);
    void clear_recharge_bar();

protected:
    void _ready() override;

private:
    ProgressBar* bar(const char* name) const;
    // The device screen's backpack, which marks the field in hand.
    BackpackUI* backpack() const;
    void show_gauge();
};

}  // namespace ff::game

// Supply_Button: a page-II button of the skill pages offering one good
// unlocked in a base shop (scenes "UI/Skill_UI/Supply_Skill01/Supply_Button_01"
// for ammunition and ".../Supply_Button_02" for the rest). Pressing it puts
// the pages into release mode with the player's skill locator; every use
// then drops the good's pick-up by parachute at the mark and charges its
// price, until the player leaves release mode.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Supply_Button : public Control {
    FF_CLASS(Supply_Button, Control)
public:
    static void bind(ClassInfo& c);
    static Node* build_01();
    static Node* build_02();

    static constexpr Vector2 SIZE{300, 56};
    // The interface sound of a delivered drop.
    static constexpr uint32_t DELIVERED_SOUND = 2426729352u;

    // The money per drop for a catalogue price and the day's factor: the
    // product made whole, halves away from zero, then the delivery.
    static int price_for(double price, double price_fix, int delivery_price);

    Supply_Button();

    // Prop index of the good.
    String Supplies;
    int Price = 10;
    // The scene's surcharge on every drop.
    int Delivery_Price = 10;
    ObjectId Skill_System;
    // The player's locator while in release mode.
    ObjectId Locator;

    void set_skill(const String& prop_index, double price_fix);
    void pressed();
    void joypad_pressed();
    void use_skill();
    void quit();
    void hover();
    void hover_off();

protected:
    void _ready() override;

private:
    static Supply_Button* build(const char* name);
    bool charge_ok() const;
    Node* drop_goods(const Dictionary& row);
};

}  // namespace ff::game

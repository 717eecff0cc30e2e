// Shop_Goods_Button: one catalogue row in a shop's showcase. Locked, it
// shows its unlock price in the category's resource and unlocks once for
// good (with a free sample); unlocked, it is bought for coins as often as the
// player likes, the pick-up appearing beside the shopkeeper. The pointer's
// first press marks a card and the second acts; the pad's focus marks it
// already. In the squad editor a press picks the row for a squad slot.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class BaseButton;
class Label;
class TextureRect;
}  // namespace ff

namespace ff::game {

class Shop_UI_Basic;

class Shop_Goods_Button : public Control {
    FF_CLASS(Shop_Goods_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Shop_Goods_Button".
    static Node* build();

    static constexpr Vector2 SIZE{420, 104};
    static constexpr double PRESS_SECONDS = 0.16;
    static constexpr double AVAILABLE_SECONDS = 1.2;
    static constexpr Color NOPROP_TINT = Color::from_rgba8(231, 52, 65);
    static constexpr uint32_t CHECKOUT_SOUND = 4048751586u;

    // The unlock array in GameData and the resource of category `type`;
    // false for an unknown one.
    static bool category_of(const String& type, Array& unlock_array, String& resource);
    // The picture of a resource's amount ("Alloy", "Chip", "Herb", "Money").
    static String resource_icon(const String& resource);
    // A catalogue price times today's factor, halves away from zero.
    static int shop_price(double price, double factor);

    Shop_Goods_Button();

    Dictionary Prop_Data;
    String Prop_Name;
    String Prop_Name_UI;
    String Prop_Index;
    int Prop_Price = 0;
    String Prop_Path;
    int Unlock_Price = 1;
    String Good_Type = "Weapon";
    Array Unlock_Array;
    String Unlock_Resources_Type = "Alloy";
    bool is_Locked = true;
    bool is_Available = true;
    bool is_Unlock_Mode = false;
    bool has_Hover = false;
    bool in_Configure_Chicks_Mode = false;
    bool is_NoProp_Button = false;
    ObjectId Configure_Chicks_Props_List_UI;
    Shop_UI_Basic* shop = nullptr;

    // Reads `data` as a card of category `type`; false (logged) when the row
    // lacks what a card needs.
    bool set_good(const Dictionary& data, const String& type, Color theme_color);
    void set_noprop_button(Color theme_color);
    void hover();
    void hover_off();
    void joypad_pressed();
    void show_prop_unlock_UI();
    void set_locked();
    void buy();
    void pressed();
    void unlock_prop();

    Signal<Dictionary> signal_show_description;
    Signal<> signal_hide_description;

    // For the shops and checks that read what shows.
    Label* price_label() const;
    Label* unlock_price_label() const;
    bool unlock_panel_shown() const;
    bool buy_enabled() const;
    bool unlock_enabled() const;

protected:
    void _ready() override;

private:
    void _on_Buy_Button_pressed();
    void _on_Buy_Button_mouse_entered();
    void _on_Buy_Button_mouse_exited();
    void _on_Unlock_Button_pressed();
    void _on_Unlock_Button_mouse_entered();
    void _on_Unlock_Button_mouse_exited();
    void set_unlocked_look();
    void notify(const String& key, const String& text, const String& colour) const;
    // The row's pick-up at the shop's goods point; online the host makes it.
    void make_goods() const;
    void play(const char* anim, bool backwards = false);

    AnimationPlayer* Animation_Player = nullptr;
    AnimationPlayer* Lock_Animation = nullptr;
    BaseButton* Buy_Button = nullptr;
    BaseButton* Unlock_Button = nullptr;
    Control* Unlock_UI = nullptr;
};

}  // namespace ff::game

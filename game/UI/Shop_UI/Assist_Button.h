// Assist_Button: one of a shopkeeper's assists on the last tab of a shop
// window. Not yet viewed, a press plays the shopkeeper's presentation of it;
// locked, a press unlocks it with its set of resources; unlocked, a press
// buys one more charge (or one more level of an upgrade, up to its limit).
// Its state lives in the shopkeeper's assist record in GameData.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class AnimationPlayer;
class BaseButton;
class Label;
}  // namespace ff

namespace ff::game {

class Shop_UI_Basic;
class Single_Resource_Amount_UI;

class Assist_Button : public Control {
    FF_CLASS(Assist_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Assist_Button".
    static Node* build();

    static constexpr Vector2 SIZE{852, 104};
    static constexpr double PRESS_SECONDS = 0.3;

    Assist_Button();

    Shop_UI_Basic* Shop_UI = nullptr;
    int Assist_Num = 0;
    String Assist_Index;
    Array Assist_Unlocked_List;
    bool Has_Viewed = false;
    bool is_Viewing = false;
    bool is_Locked = true;
    std::vector<Single_Resource_Amount_UI*> Unlock_Resources_List;
    std::vector<Single_Resource_Amount_UI*> Buy_Resources_List;

    void set_button(const Dictionary& record, int n, Color theme_color);
    void hover();
    void hover_off();
    void joypad_pressed();
    void set_locked();
    void set_unlocked();
    void check_assist();
    void unlock();
    void buy();

    Signal<Dictionary> signal_show_description;
    Signal<> signal_hide_description;
    Signal<> signal_update_upgrade_state;

    // The record this card stands for in the shopkeeper's list.
    Dictionary record() const;
    Dictionary assist_row() const;
    // Which panel shows: "View", "Unlock" or "Buy".
    String shown_state() const;
    bool buy_enabled() const;

protected:
    void _ready() override;

private:
    void _on_View_Button_pressed();
    void _on_View_Button_mouse_entered();
    void _on_View_Button_mouse_exited();
    void _on_Unlock_Button_pressed();
    void _on_Unlock_Button_mouse_entered();
    void _on_Unlock_Button_mouse_exited();
    void _on_Buy_Button_pressed();
    void _on_Buy_Button_mouse_entered();
    void _on_Buy_Button_mouse_exited();
    void on_animation_finished(const String& anim);
    void make_chips(const char* row_path, const Dictionary& prices, std::vector<Single_Resource_Amount_UI*>& chips);
    // Whether GameData holds every chip's amount; the first one short stops the check.
    static bool can_pay(const std::vector<Single_Resource_Amount_UI*>& chips);
    static void pay(const std::vector<Single_Resource_Amount_UI*>& chips);
    void show_panels(bool view, bool unlock, bool info);
    void show_amount();
    void refresh_resource_panel() const;

    AnimationPlayer* Animation_Player = nullptr;
    BaseButton* View_Button = nullptr;
    BaseButton* Unlock_Button = nullptr;
    BaseButton* Buy_Button = nullptr;
    bool hovering_ = false;
};

}  // namespace ff::game

// Hotel_Option: the reception screen, the receptionist's shop screen. Its
// main page rents the rooms (once per hotel) and leads to the membership
// page, whose one card buys the bar membership. It takes the input as the
// current screen; the cancel action closes it from either page, and closing
// ends the talk with the receptionist's after-service line.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Character_Player_Basic;
class Dialogue_Options_Button;
class Hotel;
class Hotel_Reception;
class VIP_Button;

class Hotel_Option : public Control {
    FF_CLASS(Hotel_Option, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Hotel_UI/Hotel_Option".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.2;

    Hotel_Option();

    // Set by whoever opens it.
    ObjectId Player;
    bool in_VIP_UI = false;

    Dialogue_Options_Button* room_option() const;
    Dialogue_Options_Button* VIP_option() const;
    ::ff::game::VIP_Button* VIP_card() const;
    // The receptionist's hotel; null when the talk has ended.
    ::ff::game::Hotel* hotel() const;

    void _on_Room_Option_pressed();
    void _on_VIP_Option_pressed();
    void apply_for_Bar_VIP();
    void _on_Close_Button_pressed();
    void quit();

protected:
    void _ready() override;

private:
    Character_Player_Basic* player() const;
    Hotel_Reception* reception() const;
    void show_page(bool vip);
};

}  // namespace ff::game

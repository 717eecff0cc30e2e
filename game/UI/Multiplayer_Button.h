// Multiplayer_Button: the title screen's item that opens the LAN lobby over
// the menu.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class Multiplayer_Button : public MainMenu_Item {
    FF_CLASS(Multiplayer_Button, MainMenu_Item)
public:
    Multiplayer_Button();

protected:
    void on_pressed() override;
};

}  // namespace ff::game

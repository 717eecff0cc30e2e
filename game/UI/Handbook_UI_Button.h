// Handbook_UI_Button: the title screen's handbook item; it opens the menu's handbook.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class Handbook_UI_Button : public MainMenu_Item {
    FF_CLASS(Handbook_UI_Button, MainMenu_Item)
public:
    Handbook_UI_Button();

protected:
    void on_pressed() override;
};

}  // namespace ff::game

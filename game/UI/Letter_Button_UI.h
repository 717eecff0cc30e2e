// Letter_Button_UI: the title screen's letter item.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class Letter_Button_UI : public MainMenu_Item {
    FF_CLASS(Letter_Button_UI, MainMenu_Item)
public:
    Letter_Button_UI();
};

}  // namespace ff::game

// Load_Game_UI: the title screen's load-game item, a direct child of the menu;
// its list of saves opens from here once that screen exists.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class Load_Game_UI : public MainMenu_Item {
    FF_CLASS(Load_Game_UI, MainMenu_Item)
public:
    Load_Game_UI();
};

}  // namespace ff::game

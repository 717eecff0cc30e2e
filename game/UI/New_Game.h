// New_Game: the title screen's new-game item.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class New_Game : public MainMenu_Item {
    FF_CLASS(New_Game, MainMenu_Item)
public:
    New_Game();

protected:
    void on_pressed() override;
};

}  // namespace ff::game

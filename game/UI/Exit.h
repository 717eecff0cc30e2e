// Exit: the title screen's exit item.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class Exit : public MainMenu_Item {
    FF_CLASS(Exit, MainMenu_Item)
public:
    Exit();

protected:
    void on_pressed() override;
};

}  // namespace ff::game

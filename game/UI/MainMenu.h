// MainMenu: the title screen. It makes itself the current scene, plays the
// opening logo once per run and starts a new game.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class MainMenu : public Control {
    FF_CLASS(MainMenu, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/MainMenu".
    static Node* build();

    MainMenu();

    bool Starting_Newing_Game = false;

    void new_game();
    void Exit();

protected:
    void _ready() override;
};

}  // namespace ff::game

// PauseMenu: the screen over a paused game. Offline showing it pauses the
// tree; online the game runs on beneath it.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class PauseMenu : public Control {
    FF_CLASS(PauseMenu, Control)
public:
    static void bind(ClassInfo& c);
    // Built by the interface root as its child "PauseMenu".
    static Node* build();

    PauseMenu();

    void Pause();
    void hide_UI();

protected:
    void _ready() override;
};

}  // namespace ff::game

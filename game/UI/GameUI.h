// GameUI: the interface root, created once by Global and kept for the whole
// run; it keeps running while the game is paused. It holds the screens that
// must outlive every scene change.
#pragma once

#include "engine/render/CanvasLayer.h"

namespace ff::game {

class Chat_Console;

class GameUI : public CanvasLayer {
    FF_CLASS(GameUI, CanvasLayer)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/GameUI".
    static Node* build();

    GameUI();

    ::ff::game::Chat_Console* Chat_Console = nullptr;

protected:
    void _ready() override;
};

}  // namespace ff::game

// GameUI: the interface root, created once by Global and kept for the whole
// run; it keeps running while the game is paused. It holds the screens that
// must outlive every scene change and owns the pause state of the game.
#pragma once

#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"

namespace ff::game {

class Chat_Console;
class PauseMenu;

class GameUI : public CanvasLayer {
    FF_CLASS(GameUI, CanvasLayer)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/GameUI".
    static Node* build();

    // The gun holds fire this long after the game goes on.
    static constexpr double CONTINUE_GRACE_SECONDS = 0.1;

    GameUI();

    // From the pause menu's showing until the grace after continuing.
    bool isPaused = false;
    ::ff::game::Chat_Console* Chat_Console = nullptr;
    ::ff::game::PauseMenu* PauseMenu = nullptr;

    void Pause();
    void continue_game();

protected:
    void _ready() override;

private:
    Task end_pause_later();
};

}  // namespace ff::game

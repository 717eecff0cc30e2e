// GameUI: the interface root, created once by Global and kept for the whole
// run; it keeps running while the game is paused. It holds the screens that
// must outlive every scene change and owns the pause state of the game.
#pragma once

#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"

namespace ff::game {

class Chat_Console;
class GameOverMenu;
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
    ::ff::game::GameOverMenu* GameOverMenu = nullptr;

    void Pause();
    void continue_game();
    // The game-over screen, offering a rebirth unless Global's No_Revive says so.
    void Game_Over();
    // The game-over screen without a rebirth.
    void Game_Over_real();
    // The game-over screen, the pause menu and the chat away, the game going on.
    void hide_all();

protected:
    void _ready() override;

private:
    Task end_pause_later();
    void hold_fire(bool on);
};

}  // namespace ff::game

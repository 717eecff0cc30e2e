// GameUI: the interface root, created once by Global and kept for the whole
// run; it keeps running while the game is paused.
#pragma once

#include "engine/render/CanvasLayer.h"

namespace ff::game {

class GameUI : public CanvasLayer {
    FF_CLASS(GameUI, CanvasLayer)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/GameUI".
    static Node* build();

    GameUI();
};

}  // namespace ff::game

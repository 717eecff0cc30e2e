// UI_Magazine_X5: five spare magazines at once, so a full pouch stays short in the head-up display's
// magazine row; a passive picture the display makes and frees with the bar.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff::game {

class UI_Magazine_X5 : public TextureRect {
    FF_CLASS(UI_Magazine_X5, TextureRect)
public:
    static void bind(ClassInfo&) {}
    // The scene "UI/Player_UI/UI_Magazine_X5".
    static Node* build();

    UI_Magazine_X5();
};

}  // namespace ff::game

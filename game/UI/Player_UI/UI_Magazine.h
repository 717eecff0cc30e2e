// UI_Magazine: one spare magazine in the head-up display's
// magazine row; a passive picture the display makes and frees with the bar.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff::game {

class UI_Magazine : public TextureRect {
    FF_CLASS(UI_Magazine, TextureRect)
public:
    static void bind(ClassInfo&) {}
    // The scene "UI/Player_UI/UI_Magazine".
    static Node* build();

    UI_Magazine();
};

// A magazine picture of `size`; the pack uses it too.
Node* dress_magazine(TextureRect* magazine, const char* picture, Vector2 size);

}  // namespace ff::game

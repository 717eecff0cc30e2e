// Selected_Prop: the picture of a prop being dragged in the backpack screen.
// It has no behaviour of its own: the backpack screen gives it the prop's
// icon and moves it with the mouse; it never takes the mouse itself.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff::game {

class Selected_Prop : public TextureRect {
    FF_CLASS(Selected_Prop, TextureRect)
public:
    static void bind(ClassInfo&) {}
    // The scene "UI/Selected_Prop".
    static Node* build();

    static constexpr Vector2 SIZE{64, 64};

    Selected_Prop();
};

}  // namespace ff::game

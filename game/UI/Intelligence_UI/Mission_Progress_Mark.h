// Mission_Progress_Mark: one map piece of a main mission on the detail panels
// of the mission board and the intelligence screens; filled once that piece
// has been turned in.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff::game {

class Mission_Progress_Mark : public TextureRect {
    FF_CLASS(Mission_Progress_Mark, TextureRect)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Intelligence_UI/Mission_Progress_Mark": an empty circle.
    static Node* build();

    static constexpr const char* FILLED = "Picture/UI/Circular_02.png";
    static constexpr const char* EMPTY = "Picture/UI/Circle148.png";
    static constexpr Color FILLED_TINT = Color::from_rgba8(223, 133, 133);
    static constexpr Color EMPTY_TINT = Color::from_rgba8(165, 160, 155);
    static constexpr Vector2 SIZE{28, 28};

    Mission_Progress_Mark();

    bool is_Filled = false;

    void set_mark(bool flag);
};

}  // namespace ff::game

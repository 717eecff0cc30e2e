// Strength_UI: the player's strength bar in the head-up display's bottom
// bar. It shows only while strength is below its maximum, and turns red when
// little is left. The player sets both values as they change.
#pragma once

#include "engine/ui/ProgressBar.h"

namespace ff::game {

class Strength_UI : public ProgressBar {
    FF_CLASS(Strength_UI, ProgressBar)
public:
    static void bind(ClassInfo& c);
    // The bar's picture of low strength.
    static constexpr Color LOW_TINT = Color::from_rgba8(255, 36, 36);
    static Node* build();

    Strength_UI();

    int Max_Strength_Value = 1000;
    int Current_Strength_Value = 1000;

    void set_max_strength(int value);
    void update_strength(int value);
};

}  // namespace ff::game

// Armor_UI: one helmet's armour on the player's display, a row of points
// beside the hearts. A hit empties points from the top; they never fill
// again, a new helmet brings a new row. The helmet frees it when taken off.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Armor_UI : public Control {
    FF_CLASS(Armor_UI, Control)
public:
    static void bind(ClassInfo& c);
    static constexpr Vector2 POINT_SIZE{10, 10};
    static constexpr double POINT_GAP = 3;

    // A row of `max_armor` points, the first `current_armor` full.
    static Armor_UI* build(int max_armor, int current_armor);

    int Max_Armor = 0;
    int Current_Armor = 0;

    void update_armor(int current_armor);

private:
    void paint();
};

}  // namespace ff::game

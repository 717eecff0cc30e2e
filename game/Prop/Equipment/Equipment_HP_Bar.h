// Equipment_HP_Bar: the small charge bar under a worn item. It flashes up
// ("show") whenever the charges change, so the player sees what was spent.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class ColorRect;
}  // namespace ff

namespace ff::game {

class Equipment_HP_Bar : public Node2D {
    FF_CLASS(Equipment_HP_Bar, Node2D)
public:
    static void bind(ClassInfo& c);
    // The bar as a child named "Equipment_HP_Bar", `offset` from its item.
    static Equipment_HP_Bar* add_to(Node* item, Vector2 offset);

    static constexpr Vector2 BAR_SIZE{16, 2};

    int Max_Value = 1;
    int Value = 0;

    void set_HP(int max_value, int current_value);
    void update_HP(int current_hp);

private:
    void redraw();
};

}  // namespace ff::game

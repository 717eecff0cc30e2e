// NPC_HP: the health cells over a chick's, an enemy's or another
// non-player character's head, with the armour bar of the helmets it wears
// under them. The carrier builds the cells for its health at start and updates
// them on every change; the bar stays hidden until the first hit.
#pragma once

#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {
class ColorRect;
class Control;
class ProgressBar;
}  // namespace ff

namespace ff::game {

class NPC_HP : public Node2D {
    FF_CLASS(NPC_HP, Node2D)
public:
    static void bind(ClassInfo& c);
    static NPC_HP* build(Vector2 at);

    static constexpr Vector2 CELL_SIZE{6, 8};
    static constexpr Color FULL_COLOR = Color::from_rgba8(169, 40, 40, 255);
    static constexpr Color EMPTY_COLOR = Color::from_rgba8(0, 0, 0, 100);
    // More cells than this would not fit over any carrier.
    static constexpr int MOST_CELLS = 60;

    // The carrier: the widget's parent.
    ObjectId Owner;
    int Max_HP = 3;
    int Current_HP = 0;
    std::vector<ColorRect*> HP_list;
    ProgressBar* Armor_Bar = nullptr;

    // The armour bar's maximum and value, as the worn pieces read them.
    int Max_Armor = 0;
    int Current_Armor = 0;

    void set_HP(int value);
    void update_HP(int value);
    void set_armor(int value);
    void add_max_armor(int value);
    // Shows the bar: the character's armour was hit.
    void reduce_armor(int value);
    void update_armor(int value);

    int full_cells() const;
    bool bar_shown() const;

protected:
    void _ready() override;

private:
    void show_bar();
    void paint_armor();

    Control* container_ = nullptr;
    Control* row_ = nullptr;
};

}  // namespace ff::game

// Boss_HP: the boss fight's bar, node "Boss_HP" of the head-up display. The
// boss map sets it up with the boss's name and health and shows it; the boss's
// update_boss_HP reaches it through the display after every hit and heal.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class GridContainer;
class Label;
}  // namespace ff

namespace ff::game {

class Boss_HP_rect;

class Boss_HP : public Control {
    FF_CLASS(Boss_HP, Control)
public:
    static void bind(ClassInfo& c);
    // The bar as the display holds it: the name over a grid of cells.
    static Boss_HP* build(Vector2 at);

    static constexpr int COLUMNS = 40;

    Boss_HP();

    int Health = 10;
    int Current_HP = 10;
    std::vector<Boss_HP_rect*> HP_Rect_List;
    // Cells revealed so far.
    int Current_HP_Rect_Num = 0;
    // Physics frames between two reveals.
    int Show_Time_Count = 1;
    int Current_Show_Time_Count = 1;

    void set_HP(const String& boss_name, int value);
    void show_HP();
    void update_HP(int value);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void clear_rects();
    void reveal_step();
    void reduce_range(int from, int to);

    Label* name_ = nullptr;
    GridContainer* grid_ = nullptr;
};

}  // namespace ff::game

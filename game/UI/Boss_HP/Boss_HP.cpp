/*
 * Draws the boss's health as a grid with one cell per health point. set_HP rebuilds the cells
 * unseen, show_HP turns on the physics steps that reveal them one after another, and update_HP
 * refills or drains the cells between the old and the new health. All of them work on
 * HP_Rect_List, where index i stands for health point i + 1, so a new fight calls set_HP first and
 * show_HP after it.
 */
#include "game/UI/Boss_HP/Boss_HP.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "game/UI/Boss_HP/Boss_HP_rect.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Boss_HP)

namespace {
constexpr Vector2 NAME_AT{0, -24};
constexpr Vector2 SIZE{600, 40};
// Beyond this a bar would leave the screen; the boss's health is far below.
constexpr int MOST_RECTS = 400;
}  // namespace

void Boss_HP::bind(ClassInfo& c) {
    c.property("Health", &Boss_HP::Health);
    c.property("Current_HP", &Boss_HP::Current_HP);
    c.property("Current_HP_Rect_Num", &Boss_HP::Current_HP_Rect_Num);
    c.property("Show_Time_Count", &Boss_HP::Show_Time_Count);
    c.property("Current_Show_Time_Count", &Boss_HP::Current_Show_Time_Count);
    c.method("set_HP", &Boss_HP::set_HP, CALL_SCRIPT);
    c.method("show_HP", &Boss_HP::show_HP, CALL_SCRIPT);
    c.method("update_HP", &Boss_HP::update_HP, CALL_SCRIPT);
}

Boss_HP* Boss_HP::build(Vector2 at) {
    auto* bar = new Boss_HP();
    bar->set_rect(Rect2(at, SIZE));
    bar->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* name = bar->add_new<Label>("Boss_Name");
    name->set_position(NAME_AT);
    auto* grid = bar->add_new<GridContainer>("HP_Grid");
    // A row is 40 cells of 13 px with 39 gaps of 2 px, 598 px in all; three rows of 12 px with two
    // gaps take the full 40 px of height.
    grid->set_columns(COLUMNS);
    // Forty cells fill the 600 px bar.
    grid->add_constant_override("hseparation", 2);
    grid->add_constant_override("vseparation", 2);
    grid->set_size(SIZE);
    grid->set_mouse_filter(MOUSE_FILTER_IGNORE);
    bar->hide();
    return bar;
}

Boss_HP::Boss_HP() { set_name("Boss_HP"); }

void Boss_HP::_ready() {
    Control::_ready();
    name_ = dynamic_cast<Label*>(get_node_or_null("Boss_Name"));
    grid_ = dynamic_cast<GridContainer*>(get_node_or_null("HP_Grid"));
    set_physics_process(false);
}

// A checkpoint re-fight sets the bar up again: the old cells go first, so one
// grid of the new size shows and the reveal starts from its first cell.
void Boss_HP::set_HP(const String& boss_name, int value) {
    if (value < 0 || value > MOST_RECTS) {
        log_warning(cat("首领血条数值无效：", value, "，限制在 0 到 ", MOST_RECTS));
        value = std::clamp(value, 0, MOST_RECTS);
    }
    if (name_) name_->set_text(boss_name);
    Health = Current_HP = value;
    clear_rects();
    set_physics_process(false);
    for (int i = 0; i < value; ++i) {
        auto* cell = SceneRegistry::get().instance_as<Boss_HP_rect>("UI/Boss_HP/Boss_HP_rect");
        // The list may then be shorter than Health, which is why reveal_step and update_HP bound
        // their indexes by its size.
        if (!cell) break;
        (grid_ ? static_cast<Node*>(grid_) : this)->add_child(cell);
        HP_Rect_List.push_back(cell);
    }
}

void Boss_HP::clear_rects() {
    for (Boss_HP_rect* cell : HP_Rect_List) {
        // queue_free works later, so the cell leaves the grid first and takes no place beside the
        // new ones.
        cell->get_parent()->remove_child(cell);
        cell->queue_free();
    }
    HP_Rect_List.clear();
    Current_HP_Rect_Num = 0;
    Current_Show_Time_Count = Show_Time_Count;
}

void Boss_HP::show_HP() {
    show();
    set_physics_process(true);
}

void Boss_HP::_physics_process(double delta) {
    reveal_step();
    Control::_physics_process(delta);
}

// A Show_Time_Count of 3 lets two frames pass and reveals on the third. The turns are counted up
// to Health, so with health 0 a single step finds no cell and the steps stop.
void Boss_HP::reveal_step() {
    if (--Current_Show_Time_Count > 0) return;
    Current_Show_Time_Count = Show_Time_Count;
    if (Current_HP_Rect_Num < int(HP_Rect_List.size())) HP_Rect_List[size_t(Current_HP_Rect_Num)]->reveal();
    if (++Current_HP_Rect_Num >= Health) set_physics_process(false);
}

// From 10 to 7, cells 7, 8 and 9 are reduced; from 7 back to 9, cells 7 and 8 are refilled and the
// reducing range is empty. Both ends are capped at the list's size, so a value above the number of
// cells reaches none beyond the last.
void Boss_HP::update_HP(int value) {
    const int shown = std::min(Current_HP, int(HP_Rect_List.size()));
    const int target = std::min(value, int(HP_Rect_List.size()));
    for (int i = shown; i < target; ++i) HP_Rect_List[size_t(i)]->show_rect();
    if (value <= 0) {
        reduce_range(0, shown);
        hide();
    } else {
        reduce_range(std::max(0, value), shown);
    }
    Current_HP = std::max(value, 0);
}

void Boss_HP::reduce_range(int from, int to) {
    for (int i = from; i < to; ++i) HP_Rect_List[size_t(i)]->reduce();
}

}  // namespace ff::game

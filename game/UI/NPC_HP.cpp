/*
 * Draws health as a row of coloured cells and armour as a bar below it, both inside one container
 * that starts hidden. build() creates the named children and _ready() finds them again by path, so
 * set_HP() can add cells only after _ready(). set_HP() fixes the number of cells, while
 * update_HP() repaints them and reveals the container. The armour methods change the two counters
 * and pass through paint_armor(), which copies them to the bar.
 */
#include "game/UI/NPC_HP.h"

#include "engine/core/Log.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_HP)

namespace {
constexpr double WIDTH = 64;
constexpr Vector2 ARMOR_SIZE{32, 4};

template <class T>
T* add_ignored(Node& parent, const char* name) {
    auto* part = parent.add_new<T>(name);
    part->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return part;
}
}  // namespace

void NPC_HP::bind(ClassInfo& c) {
    c.property("Max_HP", &NPC_HP::Max_HP);
    c.property("Current_HP", &NPC_HP::Current_HP);
    c.property("Max_Armor", &NPC_HP::Max_Armor);
    c.property("Current_Armor", &NPC_HP::Current_Armor);
    c.method("set_HP", &NPC_HP::set_HP, CALL_SCRIPT);
    c.method("update_HP", &NPC_HP::update_HP, CALL_SCRIPT);
    c.method("set_armor", &NPC_HP::set_armor, CALL_SCRIPT);
    c.method("add_max_armor", &NPC_HP::add_max_armor, CALL_SCRIPT);
    c.method("reduce_armor", &NPC_HP::reduce_armor, CALL_SCRIPT);
    c.method("update_armor", &NPC_HP::update_armor, CALL_SCRIPT);
}

NPC_HP* NPC_HP::build(Vector2 at) {
    auto* hp = new NPC_HP();
    hp->set_name("NPC_HP");
    hp->set_position(at);
    auto* box = add_ignored<VBoxContainer>(*hp, "Container");
    // Starting 32 left of the origin centres the 64-wide box on the node; its height is 8 + 4 + 4
    // = 16.
    box->set_rect(Rect2(-WIDTH / 2, 0, WIDTH, CELL_SIZE.y + ARMOR_SIZE.y + 4));
    box->set_alignment(BoxContainer::ALIGN_CENTER);
    auto* row = add_ignored<HBoxContainer>(*box, "HP_Row");
    row->set_alignment(BoxContainer::ALIGN_CENTER);
    row->add_constant_override("separation", 1);
    auto* armor = add_ignored<ProgressBar>(*box, "Armor_Bar");
    armor->set_custom_minimum_size(ARMOR_SIZE);
    armor->set_percent_visible(false);
    armor->hide();
    box->hide();
    return hp;
}

void NPC_HP::_ready() {
    Node2D::_ready();
    Owner = get_parent() ? get_parent()->get_instance_id() : ObjectId{};
    container_ = dynamic_cast<Control*>(get_node_or_null("Container"));
    row_ = dynamic_cast<Control*>(get_node_or_null("Container/HP_Row"));
    Armor_Bar = dynamic_cast<ProgressBar*>(get_node_or_null("Container/Armor_Bar"));
}

// Rebuilds the row with every cell full. A count of 75 is logged and cut to 60; 0 leaves an empty
// row.
void NPC_HP::set_HP(int value) {
    if (value < 0 || value > MOST_CELLS) {
        log_warning(cat(get_path(), " 血条格数无效：", value, "，限制在 0 到 ", MOST_CELLS));
        value = std::clamp(value, 0, MOST_CELLS);
    }
    for (ColorRect* cell : HP_list) {
        // Detaching first takes the old cells out of the row before new ones arrive under the same
        // names, from HP_1 upward.
        cell->get_parent()->remove_child(cell);
        cell->queue_free();
    }
    HP_list.clear();
    Max_HP = Current_HP = value;
    for (int i = 0; i < value && row_; ++i) {
        auto* cell = row_->add_new<ColorRect>(cat("HP_", i + 1), cat("HP_", i + 1), FULL_COLOR);
        cell->set_custom_minimum_size(CELL_SIZE);
        cell->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
        HP_list.push_back(cell);
    }
}

void NPC_HP::update_HP(int value) {
    show_bar();
    // Healing beyond the maximum is capped. With five cells and a value of 3, cells 0 to 2 are
    // painted full and 3 and 4 empty.
    Current_HP = std::min(value, Max_HP);
    for (size_t i = 0; i < HP_list.size(); ++i) HP_list[i]->set_frame_color(int(i) < Current_HP ? FULL_COLOR : EMPTY_COLOR);
}

int NPC_HP::full_cells() const {
    return int(std::count_if(HP_list.begin(), HP_list.end(), [](const ColorRect* c) { return c->get_frame_color() == FULL_COLOR; }));
}

void NPC_HP::show_bar() {
    // The carrier may have hidden the whole widget while it was unhurt.
    show();
    if (container_) container_->show();
}

// Both levels count: the carrier can hide the widget, and build() hides the container inside it.
bool NPC_HP::bar_shown() const { return is_visible() && container_ && container_->is_visible(); }

// ---- armour ----------------------------------------------------------------------

void NPC_HP::set_armor(int value) {
    Max_Armor = std::max(0, value);
    Current_Armor = Max_Armor;
    paint_armor();
}

// A second piece raises both.
void NPC_HP::add_max_armor(int value) {
    Max_Armor = std::max(0, Max_Armor + value);
    // Clamped against the new maximum, so the order matters: from 1 of 3, adding 2 gives 3 of 5.
    Current_Armor = std::clamp(Current_Armor + value, 0, Max_Armor);
    paint_armor();
}

void NPC_HP::reduce_armor(int value) {
    show_bar();
    if (Armor_Bar) Armor_Bar->show();
    // A negative hit counts as 0. A hit of 5 on 2 armour passes -3, which update_armor() raises to
    // 0 and then hides the bar shown just above.
    update_armor(Current_Armor - std::max(0, value));
}

void NPC_HP::update_armor(int value) {
    Current_Armor = std::clamp(value, 0, Max_Armor);
    paint_armor();
    if (Armor_Bar && Current_Armor <= 0) Armor_Bar->hide();
}

void NPC_HP::paint_armor() {
    if (!Armor_Bar) return;
    // The bar's maximum stays at least 1, so its range is never empty without armour.
    Armor_Bar->set_max(std::max(1, Max_Armor));
    Armor_Bar->set_value(Current_Armor);
}

}  // namespace ff::game

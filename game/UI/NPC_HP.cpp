#include "game/UI/NPC_HP.h"

#include "engine/core/Log.h"
#include "engine/ui/ColorRect.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_HP)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(40, 40, 40, 200);
constexpr Color BAR_COLOR = Color::from_rgba8(90, 220, 90);
constexpr Color ARMOR_COLOR = Color::from_rgba8(170, 190, 210);
constexpr Vector2 ARMOR_OFFSET{0, NPC_HP::BAR_SIZE.y + 1};
}  // namespace

void NPC_HP::bind(ClassInfo& c) {
    c.property("Max_HP", &NPC_HP::Max_HP);
    c.property("Current_HP", &NPC_HP::Current_HP);
    c.method("set_HP", &NPC_HP::set_HP, CALL_SCRIPT);
    c.method("update_HP", &NPC_HP::update_HP, CALL_SCRIPT);
    c.property("Max_Armor", &NPC_HP::Max_Armor);
    c.property("Current_Armor", &NPC_HP::Current_Armor);
    c.method("set_armor", &NPC_HP::set_armor, CALL_SCRIPT);
    c.method("add_max_armor", &NPC_HP::add_max_armor, CALL_SCRIPT);
    c.method("reduce_armor", &NPC_HP::reduce_armor, CALL_SCRIPT);
    c.method("update_armor", &NPC_HP::update_armor, CALL_SCRIPT);
}

NPC_HP* NPC_HP::build(Vector2 at) {
    auto* hp = new NPC_HP();
    hp->set_name("NPC_HP");
    hp->set_position(at);
    const Rect2 rect(-BAR_SIZE / 2, BAR_SIZE);
    hp->add_new<ColorRect>("Back", "Back", BACK_COLOR)->set_rect(rect);
    hp->add_new<ColorRect>("Bar", "Bar", BAR_COLOR)->set_rect(rect);
    auto* armor = hp->add_new<ColorRect>("Armor_Bar", "Armor_Bar", ARMOR_COLOR);
    armor->set_rect(Rect2(rect.position + ARMOR_OFFSET, rect.size));
    armor->hide();
    return hp;
}

void NPC_HP::_ready() {
    Node2D::_ready();
    bar_ = dynamic_cast<ColorRect*>(get_node_or_null("Bar"));
    armor_bar_ = dynamic_cast<ColorRect*>(get_node_or_null("Armor_Bar"));
}

// A bar for no health would divide by zero: one point is the least.
void NPC_HP::set_HP(int max_hp) {
    if (max_hp < 1) log_warning(cat(get_path(), " 血条上限无效：", max_hp, "，改为 1"));
    Max_HP = std::max(1, max_hp);
    update_HP(Max_HP);
}

void NPC_HP::update_HP(int hp) {
    Current_HP = std::clamp(hp, 0, Max_HP);
    if (bar_) bar_->set_size({BAR_SIZE.x * Current_HP / Max_HP, BAR_SIZE.y});
}

// ---- armour ----------------------------------------------------------------------

void NPC_HP::set_armor(int value) {
    Max_Armor = std::max(0, value);
    Current_Armor = Max_Armor;
    paint_armor();
}

void NPC_HP::add_max_armor(int value) {
    Max_Armor = std::max(0, Max_Armor + value);
    Current_Armor = std::clamp(Current_Armor + value, 0, Max_Armor);
    paint_armor();
}

void NPC_HP::reduce_armor(int value) {
    show();
    update_armor(Current_Armor - std::max(0, value));
}

void NPC_HP::update_armor(int value) {
    Current_Armor = std::clamp(value, 0, Max_Armor);
    paint_armor();
}

void NPC_HP::paint_armor() {
    if (!armor_bar_) return;
    armor_bar_->set_visible(Current_Armor > 0);
    if (Max_Armor > 0) armor_bar_->set_size({BAR_SIZE.x * Current_Armor / Max_Armor, BAR_SIZE.y});
}

}  // namespace ff::game

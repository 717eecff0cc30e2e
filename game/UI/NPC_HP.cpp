#include "game/UI/NPC_HP.h"

#include "engine/core/Log.h"
#include "engine/ui/ColorRect.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_HP)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(40, 40, 40, 200);
constexpr Color BAR_COLOR = Color::from_rgba8(90, 220, 90);
}  // namespace

void NPC_HP::bind(ClassInfo& c) {
    c.property("Max_HP", &NPC_HP::Max_HP);
    c.property("Current_HP", &NPC_HP::Current_HP);
    c.method("set_HP", &NPC_HP::set_HP, CALL_SCRIPT);
    c.method("update_HP", &NPC_HP::update_HP, CALL_SCRIPT);
}

NPC_HP* NPC_HP::build(Vector2 at) {
    auto* hp = new NPC_HP();
    hp->set_name("NPC_HP");
    hp->set_position(at);
    const Rect2 rect(-BAR_SIZE / 2, BAR_SIZE);
    hp->add_new<ColorRect>("Back", "Back", BACK_COLOR)->set_rect(rect);
    hp->add_new<ColorRect>("Bar", "Bar", BAR_COLOR)->set_rect(rect);
    return hp;
}

void NPC_HP::_ready() {
    Node2D::_ready();
    bar_ = dynamic_cast<ColorRect*>(get_node_or_null("Bar"));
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

}  // namespace ff::game

/*
 * Builds and drives a small two-layer bar: a dark backing and a coloured strip whose width follows
 * the share of charges left. add_to creates the whole thing under an item, set_HP gives it a
 * maximum and a starting value, and update_HP then takes each new value and plays the fade. Both
 * setters clamp before they redraw, so the strip stays between empty and full.
 */
#include "game/Prop/Equipment/Equipment_HP_Bar.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Equipment_HP_Bar)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(30, 30, 30, 180);
constexpr Color BAR_COLOR = Color::from_rgba8(250, 210, 70);
constexpr double SHOW_SECONDS = 1.0;
}  // namespace

void Equipment_HP_Bar::bind(ClassInfo& c) {
    c.property("Max_Value", &Equipment_HP_Bar::Max_Value);
    c.property("Value", &Equipment_HP_Bar::Value);
    c.method("set_HP", &Equipment_HP_Bar::set_HP, CALL_SCRIPT);
    c.method("update_HP", &Equipment_HP_Bar::update_HP, CALL_SCRIPT);
}

Equipment_HP_Bar* Equipment_HP_Bar::add_to(Node* item, Vector2 offset) {
    auto* bar = item->add_new<Equipment_HP_Bar>("Equipment_HP_Bar");
    bar->set_position(offset);
    const Rect2 rect(-BAR_SIZE / 2, BAR_SIZE);
    bar->add_new<ColorRect>("Back", "Back", BACK_COLOR)->set_rect(rect);
    bar->add_new<ColorRect>("Bar", "Bar", BAR_COLOR)->set_rect(rect);
    // The fade runs on the bar node itself (path "."), so the backing and the strip vanish
    // together over one second.
    bar->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(".", SHOW_SECONDS, 1, 0));
    return bar;
}

// A bar of no points would divide by zero: one is the least.
void Equipment_HP_Bar::set_HP(int max_value, int current_value) {
    Max_Value = std::max(1, max_value);
    Value = std::clamp(current_value, 0, Max_Value);
    redraw();
}

void Equipment_HP_Bar::update_HP(int current_hp) {
    Value = std::clamp(current_hp, 0, Max_Value);
    redraw();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        // A fade still running is stopped before the next one is played, so that a quick second
        // change gets a showing of its own.
        if (player->is_playing()) player->stop();
        player->play("show");
    }
}

// The width is multiplied before it is divided: 50 of 100 charges gives 16 * 50 / 100 = 8 px.
// Value / Max_Value alone would be an integer division, 0 for anything short of full.
void Equipment_HP_Bar::redraw() {
    if (auto* bar = dynamic_cast<ColorRect*>(get_node_or_null("Bar")))
        bar->set_size({BAR_SIZE.x * Value / Max_Value, BAR_SIZE.y});
}

}  // namespace ff::game

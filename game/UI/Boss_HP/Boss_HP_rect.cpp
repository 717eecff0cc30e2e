/*
 * Draws one health cell as a dark frame with a red inner part, and fades the inner part in or out.
 * The whole cell starts transparent and reveal makes it opaque, while reduce and show_rect may
 * come before or after that. has_Showed and has_Reduced let a hit or a heal that lands before the
 * reveal still show in it.
 */
#include "game/UI/Boss_HP/Boss_HP_rect.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Boss_HP_rect)

namespace {
constexpr Color FRAME_COLOR = Color::from_rgba8(30, 12, 12, 200);
constexpr Color INNER_COLOR = Color::from_rgba8(200, 36, 36);
constexpr double BORDER = 1;
}  // namespace

void Boss_HP_rect::bind(ClassInfo& c) {
    c.property("has_Showed", &Boss_HP_rect::has_Showed);
    c.property("has_Reduced", &Boss_HP_rect::has_Reduced);
    c.method("reveal", &Boss_HP_rect::reveal, CALL_SCRIPT);
    c.method("show_rect", &Boss_HP_rect::show_rect, CALL_SCRIPT);
    c.method("reduce", &Boss_HP_rect::reduce, CALL_SCRIPT);
}

Node* Boss_HP_rect::build() {
    auto* cell = new Boss_HP_rect();
    cell->set_custom_minimum_size(SIZE);
    cell->set_size(SIZE);
    cell->set_mouse_filter(MOUSE_FILTER_IGNORE);
    cell->add_new<ColorRect>("Frame", "Frame", FRAME_COLOR)->set_size(SIZE);
    auto* inner = cell->add_new<ColorRect>("Inner", "Inner", INNER_COLOR);
    // One pixel of frame stays on each side: 11 by 10 inside 13 by 12.
    inner->set_rect(Rect2(BORDER, BORDER, SIZE.x - 2 * BORDER, SIZE.y - 2 * BORDER));
    auto* anim = cell->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("show", fade_animation("Inner", ANIMATION_SECONDS, 0, 1));
    anim->add_animation("reduce", fade_animation("Inner", ANIMATION_SECONDS, 1, 0));
    return cell;
}

Boss_HP_rect::Boss_HP_rect() {
    set_name("Boss_HP_rect");
    // Unseen until its turn in the reveal.
    set_modulate(Color(1, 1, 1, 0));
}

void Boss_HP_rect::_ready() {
    Control::_ready();
    inner_ = dynamic_cast<CanvasItem*>(get_node_or_null("Inner"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

void Boss_HP_rect::reveal() {
    has_Showed = true;
    set_modulate(Color(1, 1, 1, 1));
    show();
    // A cell emptied before its turn shows its frame alone; playing "show" would fade in health
    // already lost.
    if (has_Reduced) {
        if (inner_) inner_->hide();
        return;
    }
    if (animation_) animation_->play("show");
}

void Boss_HP_rect::show_rect() {
    // Cleared even on an unrevealed cell, so a later reveal draws it full.
    has_Reduced = false;
    if (inner_) inner_->show();
    if (animation_) animation_->play("show");
}

void Boss_HP_rect::reduce() {
    has_Reduced = true;
    // Before the reveal the flag alone is kept, and reveal() acts on it.
    if (has_Showed && animation_) animation_->play("reduce");
}

bool Boss_HP_rect::inner_shown() const { return inner_ && inner_->is_visible(); }

}  // namespace ff::game

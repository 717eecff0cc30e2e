/*
 * Draws a heart whose state shows as opacity, 1 when full and 0.3 when empty. build starts it
 * empty, in step with is_Full being false. restore and reduce change the flag at once and let a
 * fade of 0.2 seconds follow, so is_Full is already right while the picture is still changing.
 */
#include "game/UI/Player_UI/UI_Heart.h"

#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(UI_Heart)

namespace {
constexpr const char* HEART_PICTURE = "Picture/UI/UI_Heart.png";
constexpr const char* EXCESS_PICTURE = "Picture/UI/UI_Heart_ex.png";
constexpr Vector2 HEART_SIZE{22, 22};
constexpr double EMPTY_ALPHA = 0.3;
constexpr double CHANGE_SECONDS = 0.2;
}  // namespace

void UI_Heart::bind(ClassInfo& c) {
    c.property("is_Full", &UI_Heart::is_Full);
    c.property("is_Excess", &UI_Heart::is_Excess);
    c.method("restore", &UI_Heart::restore, CALL_SCRIPT);
    c.method("reduce", &UI_Heart::reduce, CALL_SCRIPT);
}

Node* UI_Heart::build() {
    auto* heart = new UI_Heart();
    heart->set_texture(load_texture(HEART_PICTURE));
    heart->set_custom_minimum_size(HEART_SIZE);
    heart->set_mouse_filter(MOUSE_FILTER_IGNORE);
    heart->set_modulate(Color(1, 1, 1, EMPTY_ALPHA));
    auto* animation = heart->add_new<AnimationPlayer>("AnimationPlayer");
    animation->add_animation("Restore", fade_animation(".", CHANGE_SECONDS, EMPTY_ALPHA, 1));
    animation->add_animation("Reduce", fade_animation(".", CHANGE_SECONDS, 1, EMPTY_ALPHA));
    return heart;
}

UI_Heart::UI_Heart() { set_name("UI_Heart"); }

void UI_Heart::_ready() {
    TextureRect::_ready();
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

void UI_Heart::set_full() {
    is_Full = true;
    set_modulate(Color(1, 1, 1, 1));
}

// Leaves is_Full and the opacity alone, so a new excess heart still looks empty until set_full or
// restore.
void UI_Heart::set_excess() {
    is_Excess = true;
    set_texture(load_texture(EXCESS_PICTURE));
}

void UI_Heart::restore() {
    // The fade starts at EMPTY_ALPHA, so playing it on a full heart would make it blink.
    if (is_Full) return;
    is_Full = true;
    if (animation_) animation_->play("Restore");
    else set_full();
}

void UI_Heart::reduce() {
    is_Full = false;
    if (animation_) animation_->play("Reduce");
    // The fade must already be playing here, since remove waits for it; called first, remove would
    // find nothing to wait for.
    if (is_Excess) remove();
}

void UI_Heart::remove() { free_when_finished(*this, animation_); }

}  // namespace ff::game

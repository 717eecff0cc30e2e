/*
 * Builds the logo's node tree in code, then runs its timed sequence as a coroutine. build() gives
 * the children fixed names; _ready() finds them by those names and the fades target them by the
 * same names, so a renamed node has to change in all of these places. play() makes the control
 * visible and starts play_task(), which waits for each step to end before the next begins. The
 * task ends by freeing the logo, so one instance plays once.
 */
#include "game/UI/Logo.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Logo)

namespace {
constexpr Color BACKDROP_COLOR = Color::from_rgba8(12, 14, 22);
constexpr Vector2 PICTURE_SIZE{192, 192};
constexpr double STUDIO_GAP = 24;
constexpr int STUDIO_FONT_SIZE = 34;
const char* const PICTURE = "Picture/UI/Logo/Logo.png";
}  // namespace

void Logo::bind(ClassInfo& c) { c.method("play", &Logo::play, CALL_SCRIPT); }

Node* Logo::build() {
    auto* logo = new Logo();
    logo->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    logo->hide();
    auto* backdrop = logo->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR);
    backdrop->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The picture and its studio line fade together as one group.
    auto* group = logo->add_new<Control>("Logo_Picture");
    group->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    group->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* picture = group->add_new<TextureRect>("Picture");
    picture->set_texture(load_texture(PICTURE));
    picture->set_expand(true);
    picture->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    picture->set_size(PICTURE_SIZE);
    picture->set_anchors_and_margins_preset(PRESET_CENTER);
    // Lifts the picture a quarter of its height, 192 / 4 = 48 pixels, to leave room for the studio
    // line. It reads the position that the centre preset has just set, so it has to come after it.
    picture->set_position(picture->get_position() - Vector2(0, PICTURE_SIZE.y / 4));
    picture->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* studio = group->add_new<Label>("Studio");
    studio->set_text("K_Logo_Studio");
    studio->add_font_size_override("font_size", STUDIO_FONT_SIZE);
    studio->set_align(Label::ALIGN_CENTER);
    // The line hangs 24 pixels below the picture's final bottom edge, so the picture must be
    // placed first. Its box is 34 * 1.5 = 51 pixels high.
    studio->set_rect(Rect2(0, picture->get_end().y + STUDIO_GAP, logo->get_size().x, STUDIO_FONT_SIZE * 1.5));
    auto* anim = logo->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("show_logo_1", fade_animation("Logo_Picture", SHOW_SECONDS, 0, 1));
    anim->add_animation("hide_logo_1", fade_animation("Logo_Picture", HIDE_SECONDS, 1, 0));
    anim->add_animation("hide_all", fade_animation("Backdrop", HIDE_ALL_SECONDS, 1, 0));
    logo->add_new<Timer>("Timer", HOLD_SECONDS, true);
    return logo;
}

Logo::Logo() { set_name("Logo"); }

void Logo::_ready() {
    Control::_ready();
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    // With the group transparent beforehand, show() reveals the backdrop alone until the first
    // fade brings the picture in.
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null("Logo_Picture")))
        picture->set_modulate(Color(1, 1, 1, 0));
    if (auto* backdrop = dynamic_cast<CanvasItem*>(get_node_or_null("Backdrop"))) backdrop->set_modulate(Color(1, 1, 1, 1));
}

void Logo::play() {
    show();
    spawn(play_task());
}

Task Logo::play_task() {
    // The steps below dereference both pointers. Without either one the logo is freed at once, so
    // it does not stay on top of the menu.
    if (!animation_ || !timer_) {
        log_warning("开场标志缺少动画或计时器，直接跳过");
        queue_free();
        co_return;
    }
    animation_->play("show_logo_1");
    co_await animation_finished(*animation_);
    timer_->start();
    co_await signal(timer_->signal_timeout);
    animation_->play("hide_logo_1");
    co_await animation_finished(*animation_);
    // The backdrop is a sibling of the picture group, so this fade uncovers the menu after the
    // group has already gone. The whole run takes 0.8 + 1.4 + 0.6 + 0.5 = 3.3 seconds.
    animation_->play("hide_all");
    co_await animation_finished(*animation_);
    queue_free();
}

}  // namespace ff::game

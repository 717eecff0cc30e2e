/*
 * Runs one choice card from its delayed appearance to the press that reports it. build() makes the
 * card hidden; show_button() fills in its contents and starts the timer, and the timeout makes it
 * visible and fades it in. The inner button drives the hover and press glows, and a press calls
 * the opener through its object id. Open_Intelligence_UI and Intelligence_Index must be set before
 * the card can be pressed to any effect.
 */
#include "game/UI/Intelligence_UI/Intelligence_Choose_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Fade_Animation.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Intelligence_Choose_Button)

namespace {
using B = Intelligence_Choose_Button;
constexpr Color FRAME_COLOR = Color::from_rgba8(46, 52, 60, 235);
constexpr Color SHADOW_TINT{0, 0, 0, 0.45};
constexpr Vector2 PICTURE_AT{30, 24};
constexpr Vector2 PICTURE_SIZE{120, 160};
constexpr Vector2 SHADOW_OFFSET{6, 6};
constexpr int TITLE_SIZE = 16;

// The frame lighting up from `from` to `to` over `length`.
AnimationRef glow(double length, Color from, Color to) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    // self_modulate tints the Background alone, so the picture and title keep their colours while
    // the frame glows.
    const int track = anim->add_value_track("Background", "self_modulate");
    anim->insert_value_key(track, 0, Variant(from));
    anim->insert_value_key(track, length, Variant(to));
    return anim;
}

TextureRect* add_picture(Control& card, const char* name, Vector2 at) {
    auto* picture = card.add_new<TextureRect>(name);
    picture->set_position(at);
    picture->set_size(PICTURE_SIZE);
    picture->set_expand(true);
    picture->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return picture;
}
}  // namespace

void Intelligence_Choose_Button::bind(ClassInfo& c) {
    c.property("Open_Intelligence_UI", &B::Open_Intelligence_UI);
    c.property("Intelligence_Index", &B::Intelligence_Index);
    c.method("show_button", &B::show_button, CALL_SCRIPT);
    c.method("pressed", &B::pressed, CALL_SCRIPT);
}

Node* Intelligence_Choose_Button::build() {
    auto* card = new Intelligence_Choose_Button();
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    auto* back = card->add_new<ColorRect>("Background", "Background", FRAME_COLOR);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Added before the picture so that it is drawn beneath it, shifted by SHADOW_OFFSET.
    add_picture(*card, "Shadow", PICTURE_AT + SHADOW_OFFSET)->set_modulate(SHADOW_TINT);
    add_picture(*card, "Picture", PICTURE_AT);
    auto* title = card->add_new<Label>("Title");
    title->set_position({8, PICTURE_AT.y + PICTURE_SIZE.y + 8});
    // Fills what is left under the picture: the title starts at 24 + 160 + 8 = 192 and is 260 - 24
    // - 160 - 16 = 60 high, so it ends at 252, 8 above the card's edge.
    title->set_size({SIZE.x - 16, SIZE.y - PICTURE_AT.y - PICTURE_SIZE.y - 16});
    title->set_align(Label::ALIGN_CENTER);
    title->set_autowrap(true);
    title->add_font_size_override("font_size", TITLE_SIZE);
    title->set_mouse_filter(MOUSE_FILTER_IGNORE);
    card->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    card->add_new<Timer>("Timer", 0.1, true);
    auto* player = card->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    player->add_animation("Hover", glow(HOVER_SECONDS, {1, 1, 1, 1}, {1.5, 1.5, 1.5, 1}));
    // Starts at the 1.5 brightness where Hover ends, so pressing a hovered card does not make the
    // frame jump.
    player->add_animation("Press", glow(PRESS_SECONDS, {1.5, 1.5, 1.5, 1}, {2.6, 2.1, 0.9, 1}));
    // Out of sight until its delay is over.
    card->hide();
    return card;
}

Intelligence_Choose_Button::Intelligence_Choose_Button() : Control("Intelligence_Choose_Button") {}

void Intelligence_Choose_Button::_ready() {
    Control::_ready();
    if (auto* inner = dynamic_cast<BaseButton*>(get_node_or_null("Button"))) {
        inner->signal_pressed.connect(this, &B::pressed);
        inner->signal_mouse_entered.connect(this, &B::hover);
        inner->signal_mouse_exited.connect(this, &B::hover_off);
    }
    if (Timer* t = timer()) t->signal_timeout.connect(this, &B::on_timeout);
}

Timer* Intelligence_Choose_Button::timer() const { return dynamic_cast<Timer*>(get_node_or_null("Timer")); }

AnimationPlayer* Intelligence_Choose_Button::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

String Intelligence_Choose_Button::title() const {
    const auto* t = dynamic_cast<const Label*>(get_node_or_null("Title"));
    return t ? t->get_text() : String();
}

// Does not make the card visible itself; on_timeout() does that once the delay has run out. The
// node must be in the tree by then for its timer to run and for _ready() to have connected the
// timeout.
void Intelligence_Choose_Button::show_button(double delay, const String& title, const String& tex) {
    const TextureRef picture = tex.empty() ? TextureRef() : load_texture(tex);
    // The shadow takes the same texture as the picture; its dark tint turns that into a matching
    // silhouette. An empty path clears both.
    for (const char* name : {"Picture", "Shadow"})
        if (auto* p = dynamic_cast<TextureRect*>(get_node_or_null(name))) p->set_texture(picture);
    if (auto* t = dynamic_cast<Label*>(get_node_or_null("Title"))) t->set_text(title);
    if (Timer* t = timer()) {
        // The wait must be set before start(), which begins counting with the value it finds.
        t->wait_time = delay;
        t->start();
    }
}

// The card is shown first, because fading in a hidden node would not be seen.
void Intelligence_Choose_Button::on_timeout() {
    show();
    if (AnimationPlayer* player = animation()) player->play("Show");
}

void Intelligence_Choose_Button::pressed() {
    if (AnimationPlayer* player = animation()) player->play("Press");
    // The opener is held by id and may be gone by the time of the press; the lookup then gives
    // null and the press is only logged.
    Object* opener = object_from_id(Open_Intelligence_UI);
    if (!opener) {
        log_warning(cat("选择卡没有情报打开界面：", Intelligence_Index));
        return;
    }
    // Called by name, so the card does not depend on the opener's class; any object with a
    // choose_intelligence method taking one index will do.
    opener->call("choose_intelligence", Array{Intelligence_Index});
}

void Intelligence_Choose_Button::hover() {
    if (AnimationPlayer* player = animation()) player->play("Hover");
}

// Reuses Hover in reverse, from 1.5 down to 1, so the frame also returns to its plain colour after
// a press has left it gold.
void Intelligence_Choose_Button::hover_off() {
    if (AnimationPlayer* player = animation()) player->play_backwards("Hover");
}

}  // namespace ff::game

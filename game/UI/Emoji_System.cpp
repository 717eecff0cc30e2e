#include "game/UI/Emoji_System.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Emoji_System)

namespace {
constexpr const char* MARK_PICTURE = "Placeholder/Icon.png";
constexpr Vector2 MARK_SCALE{0.3, 0.3};
constexpr Vector2 TEXT_AT{-40, -36};
constexpr Vector2 TEXT_SIZE{80, 20};

// Each mark its own colour on the one placeholder picture.
Color tint_of(const String& name) {
    if (name == "Alert") return Color::from_rgba8(235, 60, 50);
    if (name == "Feal") return Color::from_rgba8(120, 150, 235);
    return Color::from_rgba8(250, 220, 70);
}
}  // namespace

void Emoji_System::bind(ClassInfo& c) {
    c.property("Current_Emoji", &Emoji_System::Current_Emoji);
    c.method("show_emoji", &Emoji_System::show_emoji, CALL_SCRIPT);
    c.method("fade_out", &Emoji_System::fade_out, CALL_SCRIPT);
    c.method("show_fight_information", &Emoji_System::show_fight_information, CALL_SCRIPT);
}

Emoji_System* Emoji_System::build(Vector2 at) {
    auto* emoji = new Emoji_System();
    emoji->set_name("Emoji_System");
    emoji->set_position(at);
    auto* mark = emoji->add_new<Sprite>("Emoji");
    mark->set_texture_path(MARK_PICTURE);
    mark->set_scale(MARK_SCALE);
    mark->hide();
    auto* text = emoji->add_new<Label>("Fight_Information");
    text->set_rect(Rect2(TEXT_AT, TEXT_SIZE));
    text->hide();
    emoji->add_new<Tween>("Tween");
    return emoji;
}

void Emoji_System::_ready() {
    Node2D::_ready();
    mark_ = dynamic_cast<Sprite*>(get_node_or_null("Emoji"));
    text_ = dynamic_cast<Label*>(get_node_or_null("Fight_Information"));
    tween_ = dynamic_cast<Tween*>(get_node_or_null("Tween"));
}

void Emoji_System::show_emoji(const String& emoji_name) {
    Current_Emoji = emoji_name;
    if (!mark_) return;
    if (tween_) tween_->stop(mark_);
    mark_->set_modulate(tint_of(emoji_name));
    mark_->show();
    fade(mark_, SHOW_SECONDS);
}

void Emoji_System::fade_out() {
    if (mark_ && mark_->is_visible()) fade(mark_, 0);
}

void Emoji_System::show_fight_information(const String& key) {
    if (!text_) return;
    if (tween_) tween_->stop(text_);
    text_->set_text(key);
    text_->set_modulate(Color(1, 1, 1, 1));
    text_->show();
    fade(text_, SHOW_SECONDS);
}

void Emoji_System::fade(CanvasItem* item, double delay) {
    if (!tween_) return;
    Color from = item->get_modulate();
    Color to = from;
    to.a = 0;
    tween_->interpolate_property(item, "modulate", from, to, FADE_SECONDS, Tween::TRANS_LINEAR, Tween::EASE_IN_OUT,
                                 delay);
    tween_->start();
}

}  // namespace ff::game

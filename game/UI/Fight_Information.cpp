/*
 * Builds and plays a short text that rises, fades and then frees its node. The node must be in the
 * tree before show_information is called, because _ready finds the label that receives the text.
 * An instance serves for one showing.
 */
#include "game/UI/Fight_Information.h"

#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Fight_Information)

namespace {
// Centred on the node: x runs from -60 to 60 and y from -12 to 12.
constexpr Rect2 LABEL_RECT{-60, -12, 120, 24};
constexpr double RISE = 28;
constexpr Color TEXT_COLOR = Color::from_rgba8(255, 236, 120);

// Rises from where it was spawned and fades on the way.
AnimationRef rise_and_fade() {
    // Both tracks last 1.2 s: the alpha falls from 1 to 0 while the label's y goes from -12 to
    // -40, a rise of 28.
    AnimationRef anim = fade_animation("Label", Fight_Information::SHOW_SECONDS, 1, 0);
    const int track = anim->add_value_track("Label", "position");
    anim->insert_value_key(track, 0, Variant(LABEL_RECT.position));
    anim->insert_value_key(track, Fight_Information::SHOW_SECONDS, Variant(LABEL_RECT.position - Vector2(0, RISE)));
    return anim;
}
}  // namespace

void Fight_Information::bind(ClassInfo& c) {
    c.method("show_information", &Fight_Information::show_information, CALL_SCRIPT);
}

Node* Fight_Information::build() {
    auto* info = new Fight_Information();
    auto* label = info->add_new<Label>("Label");
    label->set_rect(LABEL_RECT);
    label->set_align(Label::ALIGN_CENTER);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    label->add_color_override("font_color", TEXT_COLOR);
    info->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", rise_and_fade());
    info->hide();
    return info;
}

Fight_Information::Fight_Information() { set_name("Fight_Information"); }

void Fight_Information::_ready() {
    Node2D::_ready();
    label_ = dynamic_cast<Label*>(get_node_or_null("Label"));
}

void Fight_Information::show_information(const String& text) {
    if (label_) label_->set_text(text);
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // Has to start before free_when_finished, which frees a node whose player is idle. Without a
    // player the text is queued for freeing straight away.
    if (player) player->play("show");
    show();
    free_when_finished(*this, player);
}

// Empty until _ready has found the label.
String Fight_Information::text() const { return label_ ? label_->get_text() : String(); }

}  // namespace ff::game

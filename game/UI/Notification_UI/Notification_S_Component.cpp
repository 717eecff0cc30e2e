/*
 * Runs one short notice from its construction to its death. build() lays out the panel, labels,
 * timer and player, and _ready() finds them again by node name, so a renamed child goes quietly
 * unused. play() tints the panel, starts the timer and fades the notice in. The timeout then
 * starts the fade out, whose last key calls dead(), and that announces the death and queues the
 * node for freeing.
 */
#include "game/UI/Notification_UI/Notification_S_Component.h"

#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Notification_S_Component)

namespace {
// A dark panel that the colour word tints: white leaves it grey, red and
// yellow warm it, and the text stays readable on all three.
constexpr Color PANEL_COLOR = Color::from_rgba8(40, 40, 48, 200);
constexpr double TEXT_GAP = 8;

// The fade out ends by calling dead().
AnimationRef fade_to_death() {
    AnimationRef anim = fade_animation(".", Notification_S_Component::FADE_SECONDS, 1, 0);
    // The key sits at the animation's full length, 0.5 s, so the notice has faded completely
    // before it is freed. The string must match the name under which bind() registers dead for
    // animation calls.
    anim->insert_method_key(anim->add_method_track("."), anim->length, "dead");
    return anim;
}

Label* add_label(Control* parent, const char* name, double x) {
    auto* label = parent->add_new<Label>(name);
    label->set_position({x, 0});
    label->set_size({Notification_S_Component::SIZE.x / 2, Notification_S_Component::SIZE.y});
    label->set_valign(Label::VALIGN_CENTER);
    return label;
}
}  // namespace

// Words are matched exactly. On false, out is left as it was, so a caller must check the result
// before using the colour.
bool notification_color(const String& type, Color& out) {
    if (type == "White") out = Color::from_rgba8(255, 255, 255);
    else if (type == "Red") out = Color::from_rgba8(239, 37, 37);
    else if (type == "Yellow") out = Color::from_rgba8(239, 184, 37);
    else return false;
    return true;
}

void Notification_S_Component::bind(ClassInfo& c) {
    c.method("play", &Notification_S_Component::play, CALL_SCRIPT);
    c.method("dead", &Notification_S_Component::dead, CALL_SCRIPT | CALL_ANIMATION);
    c.signal("dead", &Notification_S_Component::signal_dead);
}

Node* Notification_S_Component::build() {
    auto* notice = new Notification_S_Component();
    notice->set_custom_minimum_size(SIZE);
    notice->set_size(SIZE);
    auto* panel = notice->add_new<ColorRect>("Panel", "Panel", PANEL_COLOR);
    panel->set_size(SIZE);
    add_label(notice, "Notice_Ladel_1", TEXT_GAP);
    add_label(notice, "Notice_Ladel_2", SIZE.x / 2 + TEXT_GAP);
    notice->add_new<Timer>("Timer", HOLD_SECONDS, true);
    auto* anim = notice->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("show", fade_animation(".", SHOW_SECONDS, 0, 1));
    anim->add_animation("fade", fade_to_death());
    return notice;
}

Notification_S_Component::Notification_S_Component() { set_name("Notification_S_Component"); }

void Notification_S_Component::_ready() {
    Control::_ready();
    panel_ = dynamic_cast<ColorRect*>(get_node_or_null("Panel"));
    Notice_Ladel_1 = dynamic_cast<Label*>(get_node_or_null("Notice_Ladel_1"));
    Notice_Ladel_2 = dynamic_cast<Label*>(get_node_or_null("Notice_Ladel_2"));
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (timer_) timer_->signal_timeout.connect(this, &Notification_S_Component::on_timeout);
}

void Notification_S_Component::set_texts(const Variant& text_1, const Variant& text_2) {
    if (Notice_Ladel_1) Notice_Ladel_1->set_text(text_1.as_string());
    if (Notice_Ladel_2) Notice_Ladel_2->set_text(text_2.as_string());
}

void Notification_S_Component::play(const String& type) {
    Color tint;
    if (panel_ && notification_color(type, tint)) panel_->set_self_modulate(tint);
    // The hold starts together with the fade in, so its 3.0 s include the 0.2 s of "show". With
    // the 0.5 s fade out, an undisturbed notice lives about 3.5 s.
    if (timer_) timer_->start();
    if (animation_) animation_->play("show");
}

void Notification_S_Component::on_timeout() {
    if (animation_) animation_->play("fade");
}

// Reached from the last key of "fade" and from the stack when it needs room. dead_ lets just the
// first call through, so listeners hear of one death once.
void Notification_S_Component::dead() {
    if (dead_) return;
    dead_ = true;
    // Emitted before queue_free(), while listeners can still read the node's id.
    signal_dead.emit(this);
    queue_free();
}

Color Notification_S_Component::get_panel_color() const {
    return panel_ ? panel_->get_self_modulate() : Color();
}

}  // namespace ff::game

/*
 * Builds and runs two independent tips: a normal one with a key name and a message, and an urgent
 * fire alert. The constructor makes all nodes and animations, and _ready connects the signals and
 * hides both tips. Showing a tip fills its labels and starts a fade, and the finished signals
 * carry out what follows: hiding the normal tip after its fade-out, or starting the alert's pulse
 * after its fade-in. Urgent_Tip_has_Showed keeps the alert from starting over while it is up.
 */
#include "game/UI/TipsUI.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TipsUI)

namespace {
constexpr double KEY_WIDTH = 60, MESSAGE_WIDTH = 260, HEIGHT = 32, GAP = 8;
// The fire alert sits above and right of the normal tip, clear of the radio, so all read at once.
constexpr Rect2 URGENT_RECT{80, -56, 420, 40};
constexpr double URGENT_KEY_WIDTH = 80;
constexpr Color KEY_CAP_COLOR = Color::from_rgba8(236, 236, 244, 230);
constexpr Color KEY_TEXT_COLOR = Color::from_rgba8(24, 24, 32);
constexpr Color ALERT_COLOR = Color::from_rgba8(255, 120, 60);

Label* add_label(Control& parent, const char* name, Rect2 rect, bool translate) {
    auto* label = parent.add_new<Label>(name);
    label->set_rect(rect);
    label->set_valign(Label::VALIGN_CENTER);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // Key names are the engine's own, never keys of the tables.
    label->set_translate(translate);
    return label;
}

// The current name of an action's first key or mouse binding: a rebinding
// puts the new key after the controller's, which keeps its place. Any other
// binding when it has none, `fallback` when it has no binding at all.
String binding_name(const char* action, const String& fallback) {
    const auto events = InputMap::get_singleton().get_action_list(action);
    const InputEvent* chosen = nullptr;
    for (const InputEventRef& e : events) {
        // The list may hold empty references.
        if (!e) continue;
        // A key or mouse button ends the search at once, even if another binding was noted before
        // it. With a controller button first and the E key second, the button is chosen on the
        // first pass and replaced by E on the second.
        if (dynamic_cast<const InputEventKey*>(e.get()) || dynamic_cast<const InputEventMouseButton*>(e.get())) {
            chosen = e.get();
            break;
        }
        if (!chosen) chosen = e.get();
    }
    const String name = chosen ? String(chosen->as_text()) : String();
    // A binding whose text is empty falls back too, so the key cap isn't left blank as long as the
    // caller gives a name.
    return name.empty() ? fallback : name;
}

// The alert breathes while the player burns.
AnimationRef pulse_animation() {
    // Alpha goes from 1 to 0.45 at 0.4 s and back to 1 at 0.8 s. The first and last keys are
    // equal, so the loop has no jump.
    auto anim = std::make_shared<Animation>();
    anim->length = TipsUI::PULSE_SECONDS;
    anim->loop = true;
    const int tint = anim->add_value_track("Urgent_Tip", "modulate");
    anim->insert_value_key(tint, 0, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(tint, TipsUI::PULSE_SECONDS / 2, Variant(Color(1, 1, 1, 0.45)));
    anim->insert_value_key(tint, TipsUI::PULSE_SECONDS, Variant(Color(1, 1, 1, 1)));
    return anim;
}

AnimationPlayer* add_player(Control& ui, const char* name) {
    auto* player = ui.add_new<AnimationPlayer>(name);
    // The tracks name children of the TipsUI, such as "Normal_Tip", so their paths must start at
    // this player's parent.
    player->root_node = "..";
    return player;
}
}  // namespace

void TipsUI::bind(ClassInfo& c) {
    c.method("show_tips", &TipsUI::show_tips, CALL_SCRIPT);
    c.method("hide_tips", &TipsUI::hide_tips, CALL_SCRIPT);
    c.method("show_fire_tips", &TipsUI::show_fire_tips, CALL_SCRIPT);
    c.method("hide_urgent_tips", &TipsUI::hide_urgent_tips, CALL_SCRIPT);
    c.property("Urgent_Tip_has_Showed", &TipsUI::Urgent_Tip_has_Showed);
}

// The node pointers are set here and not in _ready, and the other methods use them without a null
// check.
TipsUI::TipsUI() {
    set_name("TipsUI");
    set_mouse_filter(MOUSE_FILTER_IGNORE);
    tip_ = add_new<Control>("Normal_Tip");
    // 60 + 8 + 260 = 328 wide; the interact button below takes its size from this rect, so it must
    // be set first.
    tip_->set_rect(Rect2(0, 0, KEY_WIDTH + GAP + MESSAGE_WIDTH, HEIGHT));
    tip_->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* cap = tip_->add_new<ColorRect>("Key_Cap", "Key_Cap", KEY_CAP_COLOR);
    cap->set_rect(Rect2(0, 0, KEY_WIDTH, HEIGHT));
    cap->set_mouse_filter(MOUSE_FILTER_IGNORE);
    key_label_ = add_label(*cap, "Key_Label", Rect2(0, 0, KEY_WIDTH, HEIGHT), false);
    key_label_->set_align(Label::ALIGN_CENTER);
    key_label_->add_color_override("font_color", KEY_TEXT_COLOR);
    message_label_ = add_label(*tip_, "Message_Label", Rect2(KEY_WIDTH + GAP, 0, MESSAGE_WIDTH, HEIGHT), true);
    // Over the whole tip, so a touch player taps anywhere on it.
    interact_button_ = tip_->add_new<Button>("Interact_Button");
    interact_button_->set_flat(true);
    interact_button_->set_rect(Rect2(Vector2(), tip_->get_size()));
    // Without focus the button can't take key presses meant for the game.
    interact_button_->set_focus_mode(FOCUS_NONE);

    urgent_ = add_new<Control>("Urgent_Tip");
    urgent_->set_rect(URGENT_RECT);
    urgent_->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Centres the 32-high cap in the 40-high alert: (40 - 32) / 2 = 4 from the top.
    const Rect2 urgent_key(0, (URGENT_RECT.size.y - HEIGHT) / 2, URGENT_KEY_WIDTH, HEIGHT);
    auto* urgent_cap = urgent_->add_new<ColorRect>("Urgent_Key_Cap", "Urgent_Key_Cap", ALERT_COLOR);
    urgent_cap->set_rect(urgent_key);
    urgent_cap->set_mouse_filter(MOUSE_FILTER_IGNORE);
    urgent_key_label_ = add_label(*urgent_, "Urgent_Key_Label", urgent_key, false);
    urgent_key_label_->set_align(Label::ALIGN_CENTER);
    urgent_key_label_->add_color_override("font_color", KEY_TEXT_COLOR);
    // The text starts at 80 + 8 = 88 and takes the remaining 420 - 88 = 332.
    const double text_x = URGENT_KEY_WIDTH + GAP;
    urgent_label_ = add_label(*urgent_, "Urgent_Label", Rect2(text_x, 0, URGENT_RECT.size.x - text_x, URGENT_RECT.size.y), true);
    urgent_label_->add_color_override("font_color", ALERT_COLOR);

    // Each tip has a player of its own, so stopping or starting one tip's animation leaves the
    // other's running.
    tip_animation_ = add_player(*this, "Tip_Animation");
    tip_animation_->add_animation("Show_Tip", fade_animation("Normal_Tip", SHOW_SECONDS, 0, 1));
    tip_animation_->add_animation("Hide", fade_animation("Normal_Tip", SHOW_SECONDS, 1, 0));
    urgent_animation_ = add_player(*this, "Urgent_Animation");
    urgent_animation_->add_animation("Show_Alert", fade_animation("Urgent_Tip", ALERT_SECONDS, 0, 1));
    urgent_animation_->add_animation("Urgent_Tip", pulse_animation());
}

void TipsUI::_ready() {
    Control::_ready();
    tip_animation_->signal_animation_finished.connect(this, &TipsUI::on_tip_animation_finished);
    urgent_animation_->signal_animation_finished.connect(this, &TipsUI::on_alert_finished);
    interact_button_->signal_pressed.connect(this, &TipsUI::on_interact_button);
    tip_->hide();
    urgent_->hide();
}

void TipsUI::show_tips(const String& Key, const String& Message) {
    // Breaks off a fade that is still running. A "Hide" left to finish would call
    // on_tip_animation_finished and hide the tip just shown.
    tip_animation_->stop();
    key_label_->set_text(binding_name("interact", Key));
    message_label_->set_text(Message);
    tip_->show();
    tip_animation_->play("Show_Tip");
}

void TipsUI::hide_tips() {
    // Only starts the fade. The node stays visible until on_tip_animation_finished hides it, and a
    // tip already hidden has nothing to fade.
    if (tip_->is_visible()) tip_animation_->play("Hide");
}

void TipsUI::on_tip_animation_finished(const String& name) {
    // The end of "Show_Tip" arrives here as well and must leave the tip up.
    if (name == "Hide") tip_->hide();
}

void TipsUI::show_fire_tips() {
    // Repeated calls during one burn return here, so they neither restart the fade nor break the
    // pulse.
    if (Urgent_Tip_has_Showed) return;
    Urgent_Tip_has_Showed = true;
    urgent_label_->set_text(FIRE_TIP);
    urgent_key_label_->set_text(binding_name("roll", "Space"));
    urgent_->show();
    urgent_animation_->play("Show_Alert");
}

void TipsUI::on_alert_finished(const String& name) {
    // The fade-in runs once and hands over to the looping pulse. The flag is checked so that a
    // finish arriving after hide_urgent_tips can't start the pulse on a hidden alert.
    if (name == "Show_Alert" && Urgent_Tip_has_Showed) urgent_animation_->play("Urgent_Tip");
}

void TipsUI::hide_urgent_tips() {
    // Clearing the flag lets the next show_fire_tips through. The alert goes at once, with no
    // fade-out.
    Urgent_Tip_has_Showed = false;
    urgent_->hide();
    urgent_animation_->stop();
}

void TipsUI::on_interact_button() {
    // A tap acts only when the parent is a PlayerUI whose Player is a Character_Player_Control.
    // Otherwise a cast gives null and the tap does nothing.
    auto* display = dynamic_cast<PlayerUI*>(get_parent());
    auto* player = display ? dynamic_cast<Character_Player_Control*>(display->Player) : nullptr;
    if (player) player->interact_pressed();
}

String TipsUI::shown_key() const { return key_label_->get_text(); }

String TipsUI::shown_message() const { return message_label_->get_text(); }

// Still true during the fade-out, as the node is hidden only when "Hide" has finished.
bool TipsUI::is_tip_shown() const { return tip_->is_visible(); }

bool TipsUI::is_urgent_tip_shown() const { return urgent_->is_visible(); }

}  // namespace ff::game

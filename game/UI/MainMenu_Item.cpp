/*
 * Builds a title-screen item and keeps its highlight in step with the mouse. build_into creates
 * the child nodes by name, and _ready later finds the animation player by that name and connects
 * the mouse signals. hover and hover_off share hovering_, which pairs each backward play with an
 * earlier forward one. A press reaches the subclass through on_pressed, and only while the item is
 * available.
 */
#include "game/UI/MainMenu_Item.h"

#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/UI/MainMenu.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(MainMenu_Item)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(16, 20, 32, 150);
constexpr Color HIGHLIGHT_COLOR = Color::from_rgba8(232, 163, 61, 230);
constexpr Color UNAVAILABLE_TINT = Color(0.55, 0.56, 0.62, 0.65);
constexpr double TEXT_X = 24;
// How far the label slides right while the item is hovered.
constexpr double HOVER_SLIDE = 14;
constexpr int FONT_SIZE = 26;

// One clip serves both directions, since hover_off plays it backward. Over 0.15 s the highlight's
// alpha goes from 0 to 1 while the label moves from x 24 to x 38.
AnimationRef hover_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = MainMenu_Item::HOVER_SECONDS;
    const int glow = anim->add_value_track("Highlight", "modulate");
    anim->insert_value_key(glow, 0, Variant(Color(1, 1, 1, 0)));
    anim->insert_value_key(glow, anim->length, Variant(Color(1, 1, 1, 1)));
    const int slide = anim->add_value_track("Label", "position");
    anim->insert_value_key(slide, 0, Variant(Vector2(TEXT_X, 0)));
    anim->insert_value_key(slide, anim->length, Variant(Vector2(TEXT_X + HOVER_SLIDE, 0)));
    return anim;
}

// The fills ignore the mouse, so hover and press go to the item that they cover.
ColorRect* add_fill(MainMenu_Item& item, const char* name, Color color) {
    auto* fill = item.add_new<ColorRect>(name, name, color);
    fill->set_size(MainMenu_Item::SIZE);
    fill->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return fill;
}
}  // namespace

void MainMenu_Item::bind(ClassInfo& c) {
    c.method("hover", &MainMenu_Item::hover, CALL_SCRIPT);
    c.method("hover_off", &MainMenu_Item::hover_off, CALL_SCRIPT);
    c.method("pressed", &MainMenu_Item::pressed, CALL_SCRIPT);
}

void MainMenu_Item::build_into(MainMenu_Item& item, const String& text_key) {
    item.set_custom_minimum_size(SIZE);
    item.set_size(SIZE);
    add_fill(item, "Back", BACK_COLOR);
    // Starts fully transparent, matching the animation's first key, so nothing is lit before the
    // first hover.
    add_fill(item, "Highlight", HIGHLIGHT_COLOR)->set_modulate(Color(1, 1, 1, 0));
    auto* label = item.add_new<Label>("Label");
    label->set_text(text_key);
    label->set_position({TEXT_X, 0});
    label->set_size({SIZE.x - TEXT_X, SIZE.y});
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", FONT_SIZE);
    item.add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Hover", hover_animation());
}

void MainMenu_Item::_ready() {
    BaseButton::_ready();
    Hover_Animation = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    signal_mouse_entered.connect(this, &MainMenu_Item::hover);
    signal_mouse_exited.connect(this, &MainMenu_Item::hover_off);
    signal_pressed.connect(this, &MainMenu_Item::pressed);
}

void MainMenu_Item::hover() {
    // A repeated enter would restart the animation from the dark end, so an item already lit is
    // left alone.
    if (!is_available() || hovering_) return;
    hovering_ = true;
    if (Hover_Animation) Hover_Animation->play("Hover");
}

void MainMenu_Item::hover_off() {
    // Backward from the end would flash an item that was never lit.
    if (!hovering_) return;
    hovering_ = false;
    if (Hover_Animation) Hover_Animation->play_backwards("Hover");
}

void MainMenu_Item::pressed() {
    if (is_available()) on_pressed();
}

void MainMenu_Item::set_available(bool on) {
    // Takes the highlight back at once instead of waiting for the mouse to leave; hover_off does
    // not ask whether the item is available.
    if (!on) hover_off();
    set_disabled(!on);
    set_modulate(on ? Color(1, 1, 1, 1) : UNAVAILABLE_TINT);
}

// The search starts at the parent and climbs, so the item may sit inside containers. Null when no
// MainMenu is above it.
MainMenu* MainMenu_Item::get_menu() const {
    for (Node* n = get_parent(); n; n = n->get_parent())
        if (auto* menu = dynamic_cast<MainMenu*>(n)) return menu;
    return nullptr;
}

Label* MainMenu_Item::get_label() const { return dynamic_cast<Label*>(get_node_or_null("Label")); }

}  // namespace ff::game

/*
 * Adds a picture of an envelope to a menu item and lets it rock and glow in a loop until the item
 * is hovered. build_envelope() creates the picture and the animation player under fixed names, and
 * _ready() caches the player, so flashing() does nothing before then. Pressing the item asks the
 * menu to show the letter, and quit() hides the letter found under that menu.
 */
#include "game/UI/Letter_Button_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Letter.h"
#include "game/UI/MainMenu.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Letter_Button_UI)

namespace {
constexpr Vector2 ENVELOPE_SIZE{36, 28};
constexpr double ENVELOPE_RIGHT = 20;
constexpr double TILT = 0.2;
constexpr Color ENVELOPE_TINT = Color::from_rgba8(240, 206, 140);

// One loop lasts 0.8 seconds with its turning point at 0.4. The first and last keys of both tracks
// are equal, so the loop restarts without a jump.
AnimationRef flashing_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Letter_Button_UI::FLASH_SECONDS;
    anim->loop = true;
    const int glow = anim->add_value_track("Envelope", "modulate");
    const int tilt = anim->add_value_track("Envelope", "rotation");
    const double half = anim->length / 2;
    anim->insert_value_key(glow, 0, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(glow, half, Variant(Color(1, 0.8, 0.3, 0.5)));
    anim->insert_value_key(glow, anim->length, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(tilt, 0, Variant(-TILT));
    anim->insert_value_key(tilt, half, Variant(TILT));
    anim->insert_value_key(tilt, anim->length, Variant(-TILT));
    return anim;
}
}  // namespace

void Letter_Button_UI::bind(ClassInfo& c) {
    c.method("flashing", &Letter_Button_UI::flashing, CALL_SCRIPT);
    c.method("quit", &Letter_Button_UI::quit, CALL_SCRIPT);
}

void Letter_Button_UI::build_envelope(Letter_Button_UI& item) {
    auto* envelope = item.add_new<TextureRect>("Envelope");
    envelope->set_texture(load_texture(ENVELOPE_PICTURE));
    envelope->set_expand(true);
    envelope->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Placed 20 from the item's right edge and centred in its height.
    envelope->set_rect(Rect2(SIZE.x - ENVELOPE_RIGHT - ENVELOPE_SIZE.x, (SIZE.y - ENVELOPE_SIZE.y) / 2, ENVELOPE_SIZE.x,
                             ENVELOPE_SIZE.y));
    // Rotation turns about the pivot; at the centre, {18, 14}, the envelope rocks in place instead
    // of swinging from its corner.
    envelope->set_pivot_offset(ENVELOPE_SIZE / 2);
    // The picture is a pale sheet: the tint makes it an envelope; flashing works on modulate.
    envelope->set_self_modulate(ENVELOPE_TINT);
    item.add_new<AnimationPlayer>("Flashing_Animation")->add_animation("Letter_Flashing", flashing_animation());
}

Letter_Button_UI::Letter_Button_UI() { set_name("Letter_Button_UI"); }

void Letter_Button_UI::_ready() {
    MainMenu_Item::_ready();
    flashing_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Flashing_Animation"));
}

void Letter_Button_UI::hover() {
    // An item that is not available ignores the pointer, and its envelope goes on flashing.
    if (!is_available()) return;
    // Stopped before the resets below, since a running animation would write both values again.
    if (flashing_) flashing_->stop();
    if (auto* envelope = dynamic_cast<Control*>(get_node_or_null("Envelope"))) {
        // The animation can be halted anywhere in its swing, for example at 0.4 seconds with full
        // tilt and half transparency, so both animated values are set back by hand.
        envelope->set_rotation(0);
        envelope->set_modulate(Color(1, 1, 1, 1));
    }
    MainMenu_Item::hover();
}

void Letter_Button_UI::flashing() {
    if (flashing_ && flashing_->has_animation("Letter_Flashing")) flashing_->play("Letter_Flashing");
}

void Letter_Button_UI::quit() {
    if (MainMenu* menu = get_menu())
        if (auto* letter = dynamic_cast<Letter*>(menu->get_node_or_null("Letter"))) letter->quit();
}

void Letter_Button_UI::on_pressed() {
    if (MainMenu* menu = get_menu()) menu->show_Letter();
}

}  // namespace ff::game

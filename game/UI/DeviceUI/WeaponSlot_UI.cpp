/*
 * Builds a gun card from stacked pictures and switches it between solid, transparent and a short
 * flash. Visibility to the player is governed by the card's modulate alpha rather than by hiding
 * it, and the "show" animation drives that same value. For this reason each switch stops the
 * animation before doing anything else. The setters change only the pictures, so a card can be
 * filled while it is transparent.
 */
#include "game/UI/DeviceUI/WeaponSlot_UI.h"

#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(WeaponSlot_UI)

namespace {
constexpr Color CARD_BACK = Color::from_rgba8(30, 36, 52, 200);
// The background picture is the gun again, a dark shadow just behind it.
constexpr Color SHADOW = Color::from_rgba8(0, 0, 0, 140);
constexpr Vector2 SHADOW_OFFSET{3, 3};
constexpr Vector2 WARHEAD_SIZE{24, 24};
constexpr double FLASH_IN = 0.15;
constexpr double FLASH_HOLD_UNTIL = 0.9;
const char* const WARHEAD_TYPES[] = {"AP_Warhead", "Fire_Warhead", "Ice_Warhead", "EMP_Warhead", "Silencer"};

// The fade begins and ends transparent; the two keys added to its first track make it opaque
// between them. That gives 0.15 s in, 0.75 s held and 0.3 s out, 1.2 s in total, so both key times
// must stay in this order and below SHOW_SECONDS.
AnimationRef flash() {
    AnimationRef anim = fade_animation(".", WeaponSlot_UI::SHOW_SECONDS, 0, 0);
    anim->insert_value_key(0, FLASH_IN, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(0, FLASH_HOLD_UNTIL, Variant(Color(1, 1, 1, 1)));
    return anim;
}

TextureRect* add_picture(Control* card, const char* name, Rect2 rect) {
    auto* picture = card->add_new<TextureRect>(name);
    picture->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    picture->set_rect(rect);
    picture->set_expand(true);
    return picture;
}
}  // namespace

void WeaponSlot_UI::bind(ClassInfo& c) {
    c.method("set_warhead", &WeaponSlot_UI::set_warhead, CALL_SCRIPT);
    c.method("set_empty", &WeaponSlot_UI::set_empty, CALL_SCRIPT);
    c.method("display", &WeaponSlot_UI::display, CALL_SCRIPT);
    c.method("show_UI", &WeaponSlot_UI::show_UI, CALL_SCRIPT);
    c.method("hide_UI", &WeaponSlot_UI::hide_UI, CALL_SCRIPT);
}

WeaponSlot_UI* WeaponSlot_UI::build(int slot) {
    auto* card = new WeaponSlot_UI();
    card->set_name(cat("WeaponSlot_", slot));
    card->set_mouse_filter(MOUSE_FILTER_IGNORE);
    card->set_size(SIZE);
    auto* back = card->add_new<ColorRect>("Back", "Back", CARD_BACK);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    back->set_rect(Rect2(Vector2(), SIZE));
    // Added before the gun so that it lies behind it.
    add_picture(card, "Background_Texture", Rect2(SHADOW_OFFSET, SIZE))->set_modulate(SHADOW);
    add_picture(card, "Weapon_Texture", Rect2(Vector2(), SIZE));
    // The mark fills the bottom right corner: 72 - 24 puts its top left at 48, 48.
    add_picture(card, "Warhead_Icon", Rect2(SIZE - WARHEAD_SIZE, WARHEAD_SIZE))->hide();
    card->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", flash());
    // A new card starts transparent but not hidden, the same look hide_UI() gives.
    card->set_modulate(Color(1, 1, 1, 0));
    return card;
}

WeaponSlot_UI::WeaponSlot_UI() = default;

TextureRect* WeaponSlot_UI::picture(const char* name) const { return dynamic_cast<TextureRect*>(get_node_or_null(name)); }
TextureRect* WeaponSlot_UI::weapon_picture() const { return picture("Weapon_Texture"); }
TextureRect* WeaponSlot_UI::warhead_icon() const { return picture("Warhead_Icon"); }
AnimationPlayer* WeaponSlot_UI::animation() const { return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")); }

String WeaponSlot_UI::warhead_picture(const String& type) {
    for (const char* known : WARHEAD_TYPES)
        if (type == known) return cat("Picture/UI/Weapon_UI/", known, "_UI.png");
    return "";
}

void WeaponSlot_UI::set_weapon(const TextureRef& tex) {
    for (const char* name : {"Weapon_Texture", "Background_Texture"})
        if (TextureRect* p = picture(name)) p->set_texture(tex);
    // Because the mark is hidden here, set_warhead() has to come after set_weapon() when a slot
    // gets both.
    if (TextureRect* mark = warhead_icon()) mark->hide();
}

void WeaponSlot_UI::set_warhead(const String& type) {
    TextureRect* mark = warhead_icon();
    if (!mark) return;
    const String path = warhead_picture(type);
    // An unlisted type drops the old texture as well as hiding the mark, so no earlier warhead's
    // picture stays behind.
    mark->set_texture(path.empty() ? TextureRef() : load_texture(path));
    mark->set_visible(!path.empty());
}

void WeaponSlot_UI::set_empty() {
    for (const char* name : {"Weapon_Texture", "Background_Texture", "Warhead_Icon"})
        if (TextureRect* p = picture(name)) p->set_texture(TextureRef());
    if (TextureRect* mark = warhead_icon()) mark->hide();
}

void WeaponSlot_UI::stop_flash() {
    if (AnimationPlayer* player = animation()) player->stop(true);
}

void WeaponSlot_UI::display() {
    // A flash still running is stopped before "show" is played again.
    stop_flash();
    if (AnimationPlayer* player = animation()) player->play("show");
    show();
}

void WeaponSlot_UI::show_UI() {
    stop_flash();
    // Set after the stop; a flash left running would overwrite this alpha and end with the card
    // transparent.
    set_modulate(Color(1, 1, 1, 1));
}

void WeaponSlot_UI::hide_UI() {
    stop_flash();
    set_modulate(Color(1, 1, 1, 0));
}

}  // namespace ff::game

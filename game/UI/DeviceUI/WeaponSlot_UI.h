// WeaponSlot_UI: one gun card of the device screen, "WeaponSlot_1" to
// "WeaponSlot_3" under DeviceUI. The screen fills it from what the weapon
// system reports per slot and shows it solid while open; while closed it
// flashes the card of a slot the player switches to or changes.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class TextureRect;
}  // namespace ff

namespace ff::game {

class WeaponSlot_UI : public Control {
    FF_CLASS(WeaponSlot_UI, Control)
public:
    static void bind(ClassInfo& c);
    static WeaponSlot_UI* build(int slot);

    static constexpr Vector2 SIZE{72, 72};
    // The flash of a closed screen: in, held, out.
    static constexpr double SHOW_SECONDS = 1.2;

    WeaponSlot_UI();

    // The gun's icon on the card; a new gun carries no warhead mark yet.
    void set_weapon(const TextureRef& tex);
    // "AP_Warhead", "Fire_Warhead", "Ice_Warhead", "EMP_Warhead" or "Silencer";
    // any other type, "" among them, hides the mark.
    void set_warhead(const String& type);
    void set_empty();
    // The brief card of a closed screen: plays "show", which ends transparent.
    void display();
    // Solid, the flash stopped.
    void show_UI();
    // Transparent, the flash stopped; it keeps its place in the layout.
    void hide_UI();

    TextureRect* weapon_picture() const;
    TextureRect* warhead_icon() const;
    AnimationPlayer* animation() const;
    // The mark's picture for a type; "" for a type that has none.
    static String warhead_picture(const String& type);

private:
    TextureRect* picture(const char* name) const;
    void stop_flash();
};

}  // namespace ff::game

// Helmet01: a helmet, armour on its wearer's head. Normal and melee hits are
// spent on its points instead of the wearer's health (the excess is lost);
// at none left it breaks and flies off as a corpse. Its points show on the
// player's armour row or on an AI's health bar. Every worn helmet counts one
// Metal_Level, however it leaves. W10 and W11 are this script.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Helmet01 : public Equipment_Basic {
    FF_CLASS(Helmet01, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // "Prop/Equipment/Helmet01/Helmet01" (W10) and ".../Helmet02" (W11).
    static void register_scenes();
    static Node* build(const String& name, const String& index, int max_armor, const String& picture);

    // The corpse flies off the wearer's back, away from where it faces.
    static constexpr Vector2 CORPSE_IMPULSE{-300, -600};
    static constexpr double EFFECT_LIFT = 6;

    Helmet01();

    // The points a full helmet holds.
    int Max_Armor = 3;
    String Picture = "Picture/Prop/Equipment/Helmet01.png";
    // The player's armour row; none for an AI or a network player.
    ObjectId Armor_UI;

    void activate() override;
    void hurt(int power) override;
    void dead() override;
    void remove() override;

private:
    bool broken_ = false;
    bool counted_ = false;
    void show_armour(int value);
    void drop_corpse();
};

}  // namespace ff::game

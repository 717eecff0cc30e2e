// Character_DizarorUzez: the default form, the commander itself. Added under
// the player when a form ends (Morv_Buff), it lets the form quit, gives the
// player back its own pictures, controls, gun and barks, and frees itself at
// once. It also holds what every change does to the player.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Character_Player_Basic;

class Character_DizarorUzez : public Node {
    FF_CLASS(Character_DizarorUzez, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Player_Character_Change/Character_DizarorUzez".
    static Node* build();

    static constexpr const char* BODY_SHEET = "Picture/Character/DizarorUzez/DizarorUzez_Animation_body";
    static constexpr const char* HAND_IDLE = "Picture/Character/DizarorUzez/DizarorUzez_hand_Idle.png";
    static constexpr const char* HAND_HOLDING = "Picture/Character/DizarorUzez/DizarorUzez_hand.png";
    static constexpr const char* CHANGE_EFFECT = "Effects/Morv_Change_Effect";
    // The burst stands this far over the player's feet.
    static constexpr double CHANGE_EFFECT_HEIGHT = 32;

    Character_DizarorUzez();

    void change_character();

    // ---- what every change does ----
    // The burst over `player`.
    static void show_change(Character_Player_Basic* player);
    // The gun shown and usable, or hidden and not.
    static void arm(Character_Player_Basic* player, bool on);
    // The hand's own picture and the prop hand's picture for holding.
    static void set_hands(Character_Player_Basic* player, const String& hand, const String& holding);
    static void set_enemy_dead_barks(Character_Player_Basic* player, const Array& keys);

private:
    Character_Player_Basic* player() const;
};

}  // namespace ff::game

// Pickable_Weapon: a gun lying in the world (group "Gun_Pick"), thrown or
// dropped by a weapon system or placed by a map. The player takes it on
// touch when a slot is free, else by the interact action; the weapon system
// then reads what it carries and calls picked_up().
#pragma once

#include "engine/core/Signal.h"
#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Pickable_Weapon : public Network_Rigidbody {
    FF_CLASS(Pickable_Weapon, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    // The six gun pick-ups, at the "Pick_Path" of their rows.
    static void register_scenes();

    Pickable_Weapon();

    // The interaction tip: the gun's name key.
    String Interactive_Project = "K_Pistol";
    String Weapon_Index = "W0";
    // The held gun's scene the weapon system instances.
    String Weapon_Path = "Prop/Weapon/Pistol";
    // Shots left in its magazine; the thrower overwrites it.
    int Ammo = 7;
    bool has_Warhead = false;
    String Warhead_Type;
    int Warhead_HP = 0;
    bool in_Mission_Mode = false;
    // True once it has lain PICK_DELAY, so a thrower does not take it back at once.
    bool isPickable = false;
    static constexpr double PICK_DELAY = 0.3;

    // "Original" or "" is no warhead. An empty gun then looks empty.
    void set_warhead(const String& type, int hp);
    // Pure red: the sign of an empty gun.
    void exhausted();
    void picked_up();

    Signal<String> signal_mission_objective_completed;

protected:
    // Counted in Global's litter while it lies in a map (offline or on the host).
    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
};

}  // namespace ff::game

// Prop_Manager: child "Prop_Manager" of the player. It turns a touched or
// chosen pick-up into inventory: a gun into the weapon system, a magazine box
// into magazines, an item into the backpack, a coin into money and a diamond
// into the diamond count. The player's body area calls its five operations
// by name; online the host mirrors coins, diamonds and boxes to the clients,
// whose receivers accept only the host and only pick-ups of the current scene.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

#include <initializer_list>

namespace ff::game {

class BackpackUI;
class Character_Player_Basic;
class Pickable_Weapon;
class WeaponSystem;

class Prop_Manager : public Node2D {
    FF_CLASS(Prop_Manager, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Prop_Manager".
    static Node* build();

    // Played when a pick-up fails for its owner or a full backpack.
    static constexpr uint32_t REFUSED_SOUND = 3133713658u;
    static constexpr uint32_t AMMO_SOUND = 2882688737u;
    static constexpr uint32_t COIN_SOUND = 909291633u;
    static constexpr uint32_t DIAMOND_SOUND = 3378622399u;
    // A prop's sound when its row names none.
    static constexpr uint32_t DEFAULT_PROP_SOUND = 3176804396u;

    Prop_Manager();

    // The player this node sits under.
    Character_Player_Basic* Player = nullptr;

    void PickupWeapon(Pickable_Weapon* Weapon);
    void Pickup_Ammo(Node* Ammo_Box);
    void Pickup_Prop(Node* prop);
    void Pickup_Diamond(Node* diamond);
    void Pickup_coin(Node* coin);
    // The notice and sound of a prop pick-up; the host tells the clients too.
    void pick_up_complete(bool flag, const String& prop_index, bool is_important);

    // The host's mirrored pick-ups on the other machines.
    void Pickup_Ammo_network(const String& ammo_path);
    void Pickup_Prop_network(const String& prop_path);
    void Pickup_coin_network(const String& coin_path);
    void Pickup_Diamond_network();

    Signal<String, String, String> signal_UI_display_notification_S;
    Signal<String, String, String, bool> signal_UI_display_notification;
    Signal<Node*> signal_pickup_ammo;
    Signal<Node*> signal_pickup_coin;
    Signal<Node*> signal_pickup_diamond;
    // For the network control node; nothing emits it yet.
    Signal<Node*> signal_pickup_resources;

protected:
    void _ready() override;

private:
    WeaponSystem* guns() const;
    BackpackUI* backpack() const;
    bool is_client_character() const;
    void add_coin(Node* coin);
    void add_diamond();
    void announce(const Dictionary& row);
    // The host tells the clients which pick-up went, by its path.
    void mirror(const char* method, Node* body);
    // A peer's path as a node of the current scene in one of `groups`; null, logged, otherwise.
    Node* network_target(const String& path, std::initializer_list<const char*> groups, const char* what) const;
};

}  // namespace ff::game

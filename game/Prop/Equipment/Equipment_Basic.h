// Equipment_Basic: the base of the items a character wears. The equipping
// code (the player's backpack, an AI's NPC_Equip_Manager) sets Owner and the
// charges, then calls activate(); remove() takes the item off again. The
// player's backpack field holds a player's charges; an Armor item takes its
// wearer's normal and melee hits through hurt().
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_basics;
class Equipment_HP_Bar;
class NPC_Equip_Manager;

class Equipment_Basic : public Node2D {
    FF_CLASS(Equipment_Basic, Node2D)
public:
    static void bind(ClassInfo& c);

    enum Equipment_Types { Armor, Normal, Other };

    Equipment_Basic();

    // Other parts find items by it ("Talisman", "Energy_Shield_Helmet").
    String Prop_Name = "Helmet01";
    String Prop_Data_Index;
    ObjectId Owner;
    bool is_Player = false;
    // The charges; a player's are copied from its backpack field.
    int Prop_HP = 3;
    // The row's charges, taken when the item enters the scene.
    int Max_Prop_HP = 10;
    // The player's backpack field (1 to 9) holding the item.
    int Backpack_Num = 0;
    Equipment_Types Equipment_Type = Normal;

    // Switches the item's effect on, once Owner and the charges are set.
    virtual void activate() {}
    // The backpack field's charges changed: they become the item's.
    virtual void update_HP();
    // Used up. The kinds that spend themselves take themselves off.
    virtual void dead() {}
    // Off the owner: freed at the end of the frame.
    virtual void remove();
    // A hit of `power` on the item; the kinds spend their charges.
    virtual void hurt(int power);

protected:
    void _ready() override;

    Character_basics* owner() const;
    // An AI owner's equipment holder; null for a player.
    NPC_Equip_Manager* equip_manager() const;
    // The item's charge bar, when its scene has one.
    Equipment_HP_Bar* hp_bar() const;
    // The owner's backpack field of this item, for a player.
    Node* backpack_field() const;
    // A player's field spends one charge (the backpack's Reduce_Prop).
    void reduce_field();
    // An AI's used-up item asks its holder to take it off.
    void leave_npc_owner();
    // Offline, or on the host: the side that decides what items do.
    static bool acts_here();
    // Sent to the clients' copies of this item when the host acts.
    void tell_clients(const char* method);
    // The item's sensor (an Area child) on or off between physics steps,
    // never inside the step that reported a body.
    void switch_sensor(const char* name, bool on);
    // The owner's camp; -1 without an owner.
    int owner_camp() const;
    // Online, the other machines' copies of this item run `method`.
    void tell_others(const char* method);
    // Whether player `sender` speaks for the owner: a player's item only its
    // own player, an AI's only the host.
    bool sent_by_owner(int sender) const;
    // The item's "Sprite" grey while it has no charges, white otherwise.
    void paint_charges();
};

}  // namespace ff::game

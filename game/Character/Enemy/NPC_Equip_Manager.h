// NPC_Equip_Manager: the equipment holder of an AI character. Given a prop
// index it fits the prop where the catalogue row says: a gun into the owner's
// weapon system, a warhead onto that gun a frame later, once the gun is in
// hand, an active prop into the owner's hand, worn items on the head (a
// stack that leans back), the back (a row, the newest at the anchor) or the
// body. Its lists are what the owner's hits read for armour and talismans;
// at the owner's death every worn item drops as its pick-up, wear and all.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Equipment_Basic;

class NPC_Equip_Manager : public Node2D {
    FF_CLASS(NPC_Equip_Manager, Node2D)
public:
    static void bind(ClassInfo& c);

    // Each head item sits this much above, left of and turned from the one below.
    static constexpr Vector2 HELMET_STEP{-2, -8};
    static constexpr double HELMET_TURN_DEGREES = -5;
    // Each older back item sits this far left of the newer one.
    static constexpr double BACK_STEP = -16;
    // Thrown items start this far above the holder and fly this hard.
    static constexpr double THROW_LIFT = 48;
    static constexpr double THROW_IMPULSE = 500;

    NPC_Equip_Manager();

    ObjectId Owner;
    // Every item fitted here, in the order fitted (no guns or warheads).
    Array Prop_List;
    // The head stack, bottom first; armour among it takes the owner's hits.
    Array Helmet_Prop_List;
    // The back row, oldest first.
    Array Back_Prop_List;

    // Whether the index named a prop this holder fits.
    bool equip_prop(const String& prop_index);
    bool equip_helmat(const String& path);
    bool equip_equipment(const String& path);
    bool equip_other_prop(const String& path);
    // The hand's equip_prop_NPC, then the hand shows.
    bool equip_active_prop(const String& prop_index);
    void remove_prop(Node* prop);
    // The first armour of the helmet slots, the first worn prop of that name; null for none.
    Equipment_Basic* first_armour_on_head() const;
    Equipment_Basic* first_named(const String& name) const;
    void remove_prop_by_name(const String& prop_name);
    void throw_prop(Node* prop, Vector2 dir);
    void throw_all_prop();
    // Lays the items of "Helmet" or "Back" out by their place in the list.
    void update_equipment_position(const String& location, Node* equipment);
    // The one layout of worn items, the player's backpack's too: a head
    // stack leaning back from the bottom, or a back row ending at the anchor.
    // The player's head stack turns the other way (`head_turn_degrees`).
    static void lay_out(const Array& list, bool head, double head_turn_degrees = HELMET_TURN_DEGREES);

protected:
    void _ready() override;

private:
    Task fit_warhead_later(String name, int hp);
    Node* weapon_system() const;
    Node* owner_node() const;
    Equipment_Basic* fit(const String& path, Node* under, Array* list);
    bool any_armour_on_head() const;
    bool any_named(const String& name) const;
    void announce_pick_up(Node* pick, const String& index, int hp, Vector2 at);
};

}  // namespace ff::game

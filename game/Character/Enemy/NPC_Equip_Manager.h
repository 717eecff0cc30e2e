// NPC_Equip_Manager: the equipment holder of an AI character. Given a prop
// index it fits the prop where the catalogue row says: a gun into the owner's
// weapon system, a warhead onto that gun a frame later, once the gun is in
// hand, an active prop into the owner's hand. Its lists are what the owner's hits read for armour and talismans.
// Worn props come with their own scenes; until then they are logged and left
// out.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class NPC_Equip_Manager : public Node2D {
    FF_CLASS(NPC_Equip_Manager, Node2D)
public:
    static void bind(ClassInfo& c);

    ObjectId Owner;
    // Every piece fitted here, in the order fitted (no guns or warheads).
    Array Prop_List;
    // The head stack, bottom first; armour among it takes the owner's hits.
    Array Helmet_Prop_List;

    // Whether the index named a prop this holder fits.
    bool equip_prop(const String& prop_index);
    // The hand's equip_prop_NPC, then the hand shows.
    bool equip_active_prop(const String& prop_index);
    void throw_all_prop();

protected:
    void _ready() override;

private:
    Task fit_warhead_later(String name, int hp);
    Node* weapon_system() const;
};

}  // namespace ff::game

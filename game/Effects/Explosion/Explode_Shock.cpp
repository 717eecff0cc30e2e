/*
 * Dazes characters and knocks an item off them before the hit lands. hit_character() first calls
 * knock_out_item(), which draws one prop from a player's backpack or, for anyone else, from the
 * equipment holder's lists, and then hands over to the base hit. The daze comes from Dizzy_Time by
 * way of row_, and start_extras() shows the node that _ready() hid.
 */
#include "game/Effects/Explosion/Explode_Shock.h"

#include "engine/core/Rng.h"
#include "engine/render/Light2D.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode_Shock)

namespace {
Explosion_Row shock_row() {
    Explosion_Row r;
    r.Power = 0;
    r.Hit_Force = 3;
    r.Impulse = 900;
    r.Prop_Damage = false;
    r.Sound = 2809576035u;
    r.Trauma = 0.7;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Brick_Groups = {};
    r.Prop_Groups = {"Prop", "Gun_Pick", "Prop_Pick", "Ammo"};
    return r;
}

// Null for an empty list, which has no last index to draw up to, and also when the drawn id no
// longer leads to a node.
Node* pick_one(const Array& list) {
    if (list.empty()) return nullptr;
    return object_cast<Node>(list[Rng::global().randi_range(0, list.size() - 1)].as_object_id());
}
}  // namespace

void Explode_Shock::bind(ClassInfo& c) { c.property("Dizzy_Time", &Explode_Shock::Dizzy_Time); }

Explode_Shock::Explode_Shock() : Explosion_Basic(shock_row()) {
    set_name("Explode_Shock");
    row_.Dizzy = Dizzy_Time;
}

Node* Explode_Shock::build() {
    Node* e = make<Explode_Shock>(Color::from_rgba8(250, 230, 90), 130);
    e->add_new<Light2D>("Light2D");
    return e;
}

void Explode_Shock::_ready() {
    Explosion_Basic::_ready();
    // Copied a second time, since Dizzy_Time may have been set as a property after the constructor
    // ran; a change made later than this does not reach the row.
    row_.Dizzy = Dizzy_Time;
    hide();
}

void Explode_Shock::start_extras() { show(); }

void Explode_Shock::hit_character(Node* c, Vector2 d) {
    // Kept as an id because throwing the item may free the character; the base hit follows only if
    // it still exists.
    const ObjectId id = c->get_instance_id();
    knock_out_item(c);
    if ((c = object_cast<Node>(id))) Explosion_Basic::hit_character(c, d);
}

void Explode_Shock::knock_out_item(Node* c) const {
    Vector2 a = aim_at(get_global_position(), c);
    // Lifts the throw, y pointing down: a level aim of (1, 0) becomes (1, -0.5).
    a.y -= 0.5;
    if (c->is_in_group("Player")) knock_from_backpack(c, a);
    else knock_from_equipment(c, a);
}

// Only a full field whose prop is not in the hand's use.
void Explode_Shock::knock_from_backpack(Node* player, Vector2 a) const {
    const auto* owner = dynamic_cast<const Character_Player_Basic*>(player);
    auto* backpack = owner ? object_cast<BackpackUI>(owner->Backpack) : nullptr;
    if (!backpack) return;
    std::vector<int> candidates;
    const std::vector<Backpack_Field*> fields = backpack->fields();
    // Candidates are field numbers counted from 1, as throw_away() is given them: indices 0 and 2
    // go in as 1 and 3.
    for (size_t n = 0; n < fields.size(); ++n)
        if (fields[n]->Status && !fields[n]->is_Using) candidates.push_back(int(n) + 1);
    if (candidates.empty()) return;
    backpack->throw_away(candidates[Rng::global().randi_range(0, int64_t(candidates.size()) - 1)], a);
}

// The head stack first, then the back, as the equipment holder lists them.
void Explode_Shock::knock_from_equipment(Node* c, Vector2 a) const {
    Node* holder = c->get_node_or_null("NPC_Equip_Manager");
    if (!holder) return;
    // Both lists are pooled before the draw, so the odds go by prop and not by list: with two
    // helmets and one back prop, the back prop has one chance in three.
    Array candidates;
    for (const char* list : {"Helmet_Prop_List", "Back_Prop_List"}) {
        // A holder that lacks one list can still give up a prop from the other.
        if (!holder->get_class_info().find_property(list)) continue;
        const Variant props = holder->get(list);
        if (const Array* arr = props.get_if<Array>())
            for (int64_t i = 0; i < arr->size(); ++i) candidates.push_back((*arr)[i]);
    }
    if (Node* prop = pick_one(candidates)) Bullet::call_if_present(holder, "throw_prop", Array{prop->get_instance_id(), a});
}

}  // namespace ff::game

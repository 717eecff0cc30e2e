// A room with the player, squad chicks and enemies fitted through their
// NPC_Equip_Manager from prop indexes, as loadouts fit them; the pick-ups and
// bodies left lying are read back by type.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

#include <vector>

namespace ff::game::test {

class WornTest : public BulletRoomTest {
protected:
    static constexpr int NORMAL = 0, ELECTRIC = 1, MELEE = 3;

    // A squad chick standing at x, facing right, at `health` of `health`.
    Character_Chick* chick(const String& name, double x, int health = 5) {
        auto* c = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
        c->set_name(name);
        c->Health = health;
        c->set_position({x, FLOOR_Y});
        room_->add_child(c);
        // Its tree stopped at once: a free chick would set off on its patrol.
        if (c->AI) c->AI->deactivate();
        run_until([c] { return c->on_Floor; }, 60);
        c->Aim = c->get_global_position() + Vector2(500, 0);
        run_frames(1);
        return c;
    }
    static NPC_Equip_Manager* holder(Node* owner) {
        return dynamic_cast<NPC_Equip_Manager*>(owner->get_node_or_null("NPC_Equip_Manager"));
    }
    // Every prop index fitted in order; the fitted worn items back.
    std::vector<Equipment_Basic*> fit(Node* owner, std::initializer_list<const char*> indexes) {
        NPC_Equip_Manager* m = holder(owner);
        for (const char* index : indexes) m->equip_prop(index);
        return items(m->Prop_List);
    }
    static std::vector<Equipment_Basic*> items(const Array& list) {
        std::vector<Equipment_Basic*> out;
        for (const Variant& v : list) out.push_back(dynamic_cast<Equipment_Basic*>(v.as_object()));
        return out;
    }
};

}  // namespace ff::game::test

// The player in the motor's room with its weapon system, the room standing
// as the current scene so thrown and dropped guns land in it; and a
// non-player character of camp Ally (a squad chick's stand-in) with one of
// its own.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Character/Player_Fixture.h"

#include <vector>

namespace ff::game::test {

class WeaponTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
        guns_ = object_cast<WeaponSystem>(player_->Gun);
        ASSERT_NE(guns_, nullptr);
    }
    // `index` in `slot` at once, as a save loads it.
    Gun_basic* arm(const char* index, int slot = 1) {
        guns_->add_initial_weapon_in_slot(index, false, "", 0, slot);
        return guns_->slot_gun(slot);
    }
    // A stand-in chick with a weapon system of one slot, settled on the floor.
    WeaponSystem* chick_guns(const String& name = "Chick") {
        Motor_Test_Kind* kind = add_kind(name, {200, FLOOR_Y}, [](Motor_Test_Kind* k) {
            k->Has_Weapon_System = true;
            k->add_new<Node2D>("GunPosition")->set_position({0, -40});
            k->add_child(SceneRegistry::get().instance("Prop/Weapon/WeaponSystem"));
        });
        run_frames(1);
        return object_cast<WeaponSystem>(kind->Gun);
    }
    template <class T>
    std::vector<T*> lying() {
        std::vector<T*> found;
        for (Node* n : room_->get_children())
            if (auto* t = dynamic_cast<T*>(n); t && !t->is_queued_for_deletion()) found.push_back(t);
        return found;
    }

    WeaponSystem* guns_ = nullptr;
};

}  // namespace ff::game::test

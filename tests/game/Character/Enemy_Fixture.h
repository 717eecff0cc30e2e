// The weapon room with rats of the real scene "Character/Character_Enemy",
// made by the spawner recipe or by hand with their values set before the add.
#pragma once

#include "engine/core/Rng.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Enemy.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

#include <functional>
#include <vector>

namespace ff::game::test {

// The catalogue rows of these prop indexes, as a map's prop lists hold them.
inline Array prop_rows(const std::vector<const char*>& indexes) {
    Array out;
    for (const char* i : indexes) out.push_back(GameData::get()->get_prop_row(i));
    return out;
}

class EnemyRoomTest : public WeaponTest {
protected:
    static constexpr const char* RAT = "Character/Character_Enemy";
    // Frames enough for the activation timer to fire once more.
    static constexpr int ONE_CHECK = 62;

    void SetUp() override {
        WeaponTest::SetUp();
        global().CurrentMap_Enemy_Amount = 0;
        global().Enemy_Activated_List.clear();
    }
    // A rat on the floor at x, by the recipe.
    Character_Enemy* rat(double x, Enemy_Entry entry = Enemy_Entry::Sleeps, double y = FLOOR_Y) {
        Character_Enemy* e = spawn_enemy(RAT, 0, Array(), Array(), {x, y}, entry).enemy;
        EXPECT_NE(e, nullptr);
        return e;
    }
    // A rat whose values `setup` sets before the add, not yet equipped.
    Character_Enemy* rat_by_hand(double x, const std::function<void(Character_Enemy*)>& setup) {
        auto* e = SceneRegistry::get().instance_as<Character_Enemy>(RAT);
        e->set_position({x, FLOOR_Y});
        setup(e);
        room_->add_child(e);
        return e;
    }
    bool listed(const Character_Enemy* e) {
        for (ObjectId id : global().Enemy_Activated_List)
            if (id == e->get_instance_id()) return true;
        return false;
    }
};

}  // namespace ff::game::test

// The weapon room with the boss of the real scene standing at the rat's x,
// the player away and known to Global as the local player.
#pragma once

#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {

class BossTest : public TreeTest {
protected:
    static constexpr const char* JACK = "Character/Enemy/GreyWolf_Jack/GreyWolf_Jack";

    void SetUp() override {
        TreeTest::SetUp();
        global().Player = player_->get_instance_id();
        saved_first_mission_ = GameData::get()->First_Mission_Has_been_completed;
    }
    void TearDown() override {
        GameData::get()->First_Mission_Has_been_completed = saved_first_mission_;
        TreeTest::TearDown();
    }
    // The boss on the floor, `setup` run before it enters; awake unless `setup` says otherwise.
    GreyWolf_Jack* jack(const std::function<void(GreyWolf_Jack*)>& setup = {}) {
        player_away();
        auto* j = SceneRegistry::get().instance_as<GreyWolf_Jack>(JACK);
        if (!j) return nullptr;
        j->set_position({RAT_X, FLOOR_Y});
        j->Always_Activated = true;
        if (setup) setup(j);
        room_->add_child(j);
        // Asleep, it has no physics frames to land by.
        if (!j->Always_Activated) {
            run_frames(1);
            return j;
        }
        return run_until([j] { return j->on_Floor; }, 30) ? j : nullptr;
    }
    // Enemies in the room other than `but`.
    int enemies_in_room(const Node* but) const {
        int n = 0;
        for (Node* c : room_->get_children())
            if (dynamic_cast<Character_Enemy*>(c) && c != but) ++n;
        return n;
    }

private:
    bool saved_first_mission_ = true;
};

}  // namespace ff::game::test

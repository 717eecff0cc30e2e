// The player's small room with squad chicks added by their feet; the notices
// the player is shown are kept in order.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Chick.h"
#include "tests/game/Character/Player_Fixture.h"

#include <functional>
#include <vector>

namespace ff::game::test {

class ChickTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        player_->signal_UI_display_notification.connect(
            [this](String key, String, String) { notices_.push_back(key); });
    }
    // `setup` runs before the chick enters the room, as a scene's values do.
    Character_Chick* add_chick(const String& name, double x, const std::function<void(Character_Chick*)>& setup = {}) {
        auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
        chick->set_name(name);
        chick->set_position({x, FLOOR_Y});
        if (setup) setup(chick);
        room_->add_child(chick);
        return chick;
    }
    // Standing on the floor, out of the player's reach unless x is near 0.
    Character_Chick* settled_chick(const String& name, double x) {
        Character_Chick* chick = add_chick(name, x);
        run_until([chick] { return chick->on_Floor && !chick->in_jump_Cooldown; }, 60);
        return chick;
    }
    // Settled with its tree stopped and its orders dropped, back at x: a
    // free chick otherwise sets off on its patrol.
    Character_Chick* still_chick(const String& name, double x) {
        Character_Chick* chick = settled_chick(name, x);
        hold_still(chick);
        chick->set_global_position({x, FLOOR_Y});
        run_until([chick] { return chick->on_Floor; }, 60);
        return chick;
    }
    static void hold_still(Character_Chick* chick) {
        if (chick->AI) chick->AI->deactivate();
        chick->stop();
        chick->stay_Vertical();
    }
    // A chick in the squad from the moment it is in the room, so it never patrols.
    Character_Chick* squad_chick(const String& name, double x) {
        Character_Chick* chick = add_chick(name, x);
        join(chick);
        run_until([chick] { return chick->on_Floor && !chick->in_jump_Cooldown; }, 60);
        return chick;
    }
    // As Global rebuilds a squad: the commander set, then the join.
    void join(Character_Chick* chick) {
        chick->Commander = player_->get_instance_id();
        chick->enter_Follow_state();
    }
    int notices_of(const String& key) const { return int(std::count(notices_.begin(), notices_.end(), key)); }
    std::vector<ObjectId> squad() const {
        std::vector<ObjectId> ids;
        for (int64_t i = 0; i < player_->FollowerList.size(); ++i) ids.push_back(player_->FollowerList[i].as_object_id());
        return ids;
    }

    std::vector<String> notices_;
};

}  // namespace ff::game::test

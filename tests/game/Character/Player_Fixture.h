// The motor's small room with the local player scene standing on its floor
// at x 0, settled.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "tests/game/Character/Motor_Fixture.h"

namespace ff::game::test {

class PlayerRoomTest : public MotorTest {
protected:
    void SetUp() override {
        MotorTest::SetUp();
        add_floor();
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        ASSERT_NE(player_, nullptr);
        player_->set_position({0, FLOOR_Y});
        room_->add_child(player_);
        ASSERT_TRUE(run_until([this] { return player_->on_Floor && !player_->in_jump_Cooldown; }, 60));
    }

    Character_Player_Control* player_ = nullptr;
};

}  // namespace ff::game::test

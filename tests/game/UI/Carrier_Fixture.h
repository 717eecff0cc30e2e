// A rat of the real enemy scene as the carrier of the overhead widgets: far
// from the player and asleep, so its own senses show and change nothing.
#pragma once

#include "tests/game/Character/Enemy_Fixture.h"

namespace ff::game::test {

class CarrierTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        carrier = rat(1500);
        ASSERT_NE(carrier, nullptr);
        run_frames(2);
    }
    Character_Enemy* carrier = nullptr;
};

}  // namespace ff::game::test

// The enemy's hit protocol offline and its bookkeeping: the map's enemy count,
// the kill, the corpse's push along the last blow.
#include "game/Character/DeadBody.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {
namespace {

using EnemyTest = BulletRoomTest;

TEST_F(EnemyTest, ThreePower1HitsKillAHealth3EnemyAndTheCountsMoveByOne) {
    const int amount = global().CurrentMap_Enemy_Amount;
    const int kills = game_data().Kill_Num;
    Character_Enemy* e = enemy("Rat", 300);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, amount + 1);
    int deaths = 0;
    global().signal_enemy_dead.connect([&] { ++deaths; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(e->is_Dead);
        e->hurt(1, {-1, -0.4}, 0, 1);
    }
    EXPECT_TRUE(e->is_Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(game_data().Kill_Num, kills + 1);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, amount);
    EXPECT_DOUBLE_EQ(e->Deadimpulse.x, -Character_Enemy::DEAD_IMPULSE_X);
    // The dead ignore further hits and die once.
    e->hurt(1, {1, 0}, 0, 1);
    EXPECT_EQ(game_data().Kill_Num, kills + 1);
    // Hidden at once, freed half a second later.
    EXPECT_FALSE(e->is_visible());
    run_frames(32);
    EXPECT_TRUE(lying<Character_Enemy>().empty());
}

TEST_F(EnemyTest, ADeadEnemyLeavesOneCorpsePushedAlongTheLastBlow) {
    Character_Enemy* e = enemy("Rat", 300);
    const Vector2 at = e->get_global_position();
    e->hurt(e->Current_Health, {-1, -0.4}, 0, 1);
    run_frames(1);
    const std::vector<DeadBody*> corpses = lying<DeadBody>();
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_LT(corpses[0]->get_linear_velocity().x, 0);
    EXPECT_LT(corpses[0]->get_global_position().x, at.x + 1);
}

TEST_F(EnemyTest, AHitPushesTheEnemyAlongTheBlowByItsForce) {
    Character_Enemy* e = enemy("Rat", 300, GameData::Enemy, 10);
    run_frames(5);
    e->Force = {};
    e->hurt(1, {1, 0}, 0, 2);
    // A hit lifts the blow by 0.4 before it pushes.
    const Vector2 along = Vector2(1, -0.4).normalized();
    EXPECT_NEAR(e->Force.x, 2 * e->Force_Strength * along.x, 1e-9);
    EXPECT_NEAR(e->Force.y, 2 * e->Force_Strength * along.y, 1e-9);
    EXPECT_EQ(e->Current_Health, 9);
}

TEST_F(EnemyTest, TheEnemyCounterNeverFallsBelow0) {
    global().CurrentMap_Enemy_Amount = 0;
    int heard = 0;
    global().signal_enemy_dead.connect([&] { ++heard; });
    global().enemy_dead();
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 0);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace ff::game::test

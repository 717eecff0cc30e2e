// The real bat of "Character/Enemy/Enemy_Bat" in a small room: waking once,
// the hurt table, the bite's once-per-body rule, flight and falling, the
// activation range and a death that leaves the map's counts alone.
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <cmath>

namespace ff::game::test {

// Something to bite: it counts its hurts and the powers of them.
class Bite_Target : public Node2D {
    FF_CLASS(Bite_Target, Node2D)
public:
    // The registered name and the four parameters match the hurt call that the tests make on the
    // bat itself: power, direction, type and a double.
    static void bind(ClassInfo& c) { c.method("hurt", &Bite_Target::hurt, CALL_SCRIPT); }
    void hurt(int power, Vector2, int, double) {
        // Only the power is kept; direction, type and the last value are dropped, so the counts
        // cannot depend on where the target stands.
        ++hurts;
        last_power = power;
    }
    int hurts = 0;
    int last_power = 0;
};
FF_IMPLEMENT_CLASS(Bite_Target)

namespace {

constexpr Vector2 AT{300, 300};

class EnemyBatTest : public MotorTest {
protected:
    void SetUp() override {
        MotorTest::SetUp();
        // The list sits on the shared global object. Emptying it after the base set-up makes
        // listed() answer for this test's bats alone.
        global().Enemy_Activated_List.clear();
    }
    // The position is set before add_child, so the bat enters the tree already in its place. The
    // room holds the node; tests that make several bats in a loop free each one before the next.
    Enemy_Bat* bat(Vector2 at = AT) {
        auto* b = SceneRegistry::get().instance_as<Enemy_Bat>("Character/Enemy/Enemy_Bat");
        b->set_position(at);
        room_->add_child(b);
        return b;
    }
    // Awake and moving by itself, with no tree to steer it.
    Enemy_Bat* flying_bat(Vector2 at = AT) {
        Enemy_Bat* b = bat(at);
        b->awake();
        // The bat now steps without activate() having been called. Stopping the timer first keeps
        // a timed range check from interfering, since activate_check() turns physics off for a bat
        // far from the player.
        b->get_node_as<Timer>("Activate_Timer")->stop();
        b->set_physics_process(true);
        return b;
    }
    Bite_Target* target(Enemy_Bat* b) {
        auto* t = room_->add_new<Bite_Target>("Target");
        t->set_position(b->get_position() + Vector2(10, 0));
        // The id goes straight into the reach list, so no area overlap is needed. The list holds
        // ids and not pointers, which lets a test free a target that is still listed.
        b->Attack_Body_List.push_back(t->get_instance_id());
        return t;
    }
    bool listed(const Enemy_Bat* b) {
        for (ObjectId id : global().Enemy_Activated_List)
            if (id == b->get_instance_id()) return true;
        return false;
    }
};

TEST_F(EnemyBatTest, ItStartsAsleepInactiveAndHostileToNobody) {
    Enemy_Bat* b = bat();
    EXPECT_TRUE(b->is_Sleep);
    EXPECT_FALSE(b->is_Activated);
    EXPECT_FALSE(b->is_physics_processing());
    // The camp list is empty until the bat wakes; the waking tests below expect exactly two
    // entries in it.
    EXPECT_EQ(b->Enemy_Camp.size(), 0);
    EXPECT_TRUE(b->is_in_group("Character") && b->is_in_group("Fly_Enemy"));
    EXPECT_DOUBLE_EQ(b->Max_Fly_Speed, 198.4);
}

// A shot wakes it, then a node taking the slot from the sleep node wakes it again.
TEST_F(EnemyBatTest, ItWakesOnlyOnceHoweverOftenItIsWoken) {
    Enemy_Bat* b = bat();
    b->discover_gunshots(AT + Vector2(50, 0));
    b->awake();
    auto* shape = b->get_node_as<CollisionShape>("CollisionShape2D");
    // A quarter turn and two camps are the marks of one waking. A second waking that turned the
    // shape or added the camps again would show here as another angle or a longer list.
    EXPECT_DOUBLE_EQ(shape->get_rotation(), M_PI / 2);
    EXPECT_EQ(shape->get_position(), Enemy_Bat::FLY_SHAPE_AT);
    ASSERT_EQ(b->Enemy_Camp.size(), 2);
    EXPECT_EQ(b->Enemy_Camp[0], Variant(int(GameData::Ally)));
    EXPECT_EQ(b->Enemy_Camp[1], Variant(int(GameData::Enemy)));
    // The shot came from 50 to the right, so the bat faces right, which is 1.
    EXPECT_EQ(b->Dircetion, 1);
}

// Through its own tree: the sleep node finds no ceiling and the patrol takes its slot.
TEST_F(EnemyBatTest, AShotThenTheTreeTakingTheSlotFromSleepLeaveOneWaking) {
    Enemy_Bat* b = bat();
    // The shot comes before activate(), so the bat is already awake when its tree starts to run.
    b->discover_gunshots(AT - Vector2(50, 0));
    auto* player = room_->add_new<Node2D>("Player");
    player->set_position(AT + Vector2(200, 0));
    global().Player = player->get_instance_id();
    b->activate();
    ASSERT_TRUE(run_until([b] { return b->in_Patrol; }, 120));
    EXPECT_DOUBLE_EQ(b->get_node_as<CollisionShape>("CollisionShape2D")->get_rotation(), M_PI / 2);
    EXPECT_EQ(b->Enemy_Camp.size(), 2);
    // The player node belongs to this test's room, so its id is taken off the global object before
    // the test ends.
    global().Player = ObjectId();
}

// One blow and its result: health before, the arguments of hurt, then the health left and whether
// the bat is dead.
struct Hurt_Case {
    const char* name;
    int health, power, type;
    Vector2 dir;
    int left;
    bool dead;
};

TEST_F(EnemyBatTest, HurtTableOnASleepingBat) {
    const Hurt_Case cases[] = {
        {"rightward hit from the left", 2, 1, 0, {1, 0}, 1, false},
        {"power 2 on 2 health", 2, 2, 0, {-1, 0}, 0, true},
        {"electric", 2, 1, 1, {1, 0}, 1, false},
        {"ice", 3, 1, 2, {1, 0}, 2, false},
        {"melee", 3, 2, 3, {1, 0}, 1, false},
        {"type 9 does nothing", 2, 1, 9, {1, 0}, 2, false},
    };
    for (const Hurt_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy_Bat* b = bat();
        // Health is set for each row, so the results do not depend on the health in the scene. The
        // ice row, for example, is 3 - 1 = 2.
        b->Current_Health = c.health;
        b->hurt(c.power, c.dir, c.type, 1);
        EXPECT_EQ(b->Current_Health, c.left);
        EXPECT_EQ(b->is_Dead, c.dead);
        // This and the facing check hold for every row, so even type 9, which takes no health,
        // wakes the bat and turns it.
        EXPECT_FALSE(b->is_Sleep);
        // The bat turns towards where the blow came from: one travelling right (x = 1) leaves it
        // facing left, -1.
        EXPECT_EQ(b->Dircetion, c.dir.x > 0 ? -1 : 1);
        if (c.dead) {
            // The one deadly row travels left, so the expected push is 200 * -1 = -200.
            EXPECT_DOUBLE_EQ(b->Deadimpulse.x, 200 * c.dir.x);
        }
        b->free();
    }
}

TEST_F(EnemyBatTest, AHitShortensTheStunAndInterruptsABite) {
    Enemy_Bat* b = flying_bat();
    // Health above the blow's power keeps the bat alive, so what is seen is the effect of a hit
    // and not of a death.
    b->Current_Health = 5;
    b->in_Dizzy = true;
    b->Dizzy_Time_Left = 120;
    b->attack();
    b->attack_hurt_begin();
    b->hurt(1, {1, 0}, 0, 1);
    // One hit takes 50 off the stun: 120 - 50 = 70.
    EXPECT_DOUBLE_EQ(b->Dizzy_Time_Left, 70);
    EXPECT_FALSE(b->is_Attacking);
    EXPECT_FALSE(b->in_Attack_Hurt);
    EXPECT_GT(b->Force.length(), 0);
}

TEST_F(EnemyBatTest, ABiteHurtsEachBodyInReachOnceAndSkipsAFreedOne) {
    Enemy_Bat* b = flying_bat();
    Bite_Target* one = target(b);
    Bite_Target* gone = target(b);
    Bite_Target* two = target(b);
    b->attack();
    b->attack_hurt();
    EXPECT_EQ(one->hurts, 0);  // the window is not open yet
    b->attack_hurt_begin();
    // Its id stays in the reach list, so the calls below meet an id that no longer leads to a node
    // and must still reach the target listed after it.
    gone->free();
    // Five calls stand for five steps with the window open; each living target must still count
    // one hurt.
    for (int i = 0; i < 5; ++i) b->attack_hurt();
    EXPECT_EQ(one->hurts, 1);
    EXPECT_EQ(two->hurts, 1);
    EXPECT_EQ(one->last_power, 1);
    b->attack_hurt_end();
    b->attack_finish();
    EXPECT_TRUE(b->in_Attack_Cooldown);
    // The cooldown is bracketed: still running after 50 steps and over within 20 more.
    run_frames(50);
    EXPECT_TRUE(b->in_Attack_Cooldown);
    ASSERT_TRUE(run_until([b] { return !b->in_Attack_Cooldown; }, 20));
}

TEST_F(EnemyBatTest, TheAttackAnimationOpensAndClosesTheBite) {
    Enemy_Bat* b = flying_bat();
    Bite_Target* t = target(b);
    b->attack();
    ASSERT_TRUE(run_until([b] { return b->in_Attack_Hurt; }, 30));
    // The window was opened by the animation, not by the test. One hurt in total is expected at
    // the end, however many steps the window lasts.
    b->attack_hurt();
    ASSERT_TRUE(run_until([b] { return !b->is_Attacking; }, 60));
    EXPECT_FALSE(b->in_Attack_Hurt);
    EXPECT_EQ(t->hurts, 1);
}

TEST_F(EnemyBatTest, AStunnedBatFallsFasterEachStepUpToACapAndDiesLow) {
    Enemy_Bat* b = flying_bat({300, 0});
    b->is_Falling = true;
    run_frames(1);
    const double first = b->Velocity.y;
    run_frames(1);
    // The fall gains 18 a step, so from rest the cap of 1000 is reached in 56 steps, inside the
    // 120 allowed below.
    EXPECT_DOUBLE_EQ(b->Velocity.y - first, 18);
    // Death also ends the wait, because the bat may get low enough to die before it reaches the
    // cap.
    ASSERT_TRUE(run_until([b] { return b->Velocity.y >= 1000 || b->is_Dead; }, 120));
    EXPECT_LE(b->Velocity.y, 1000);
    ASSERT_TRUE(run_until([b] { return b->is_Dead; }, 300));
    // Y grows downwards, so this says that the bat died at or below Min_Height.
    EXPECT_GE(b->get_position().y, b->Min_Height);
}

TEST_F(EnemyBatTest, ItCannotClimbPastTheTop) {
    // The bat starts exactly at the upper limit and steers up, which is negative y; the small
    // margin allows for rounding.
    Enemy_Bat* b = flying_bat({300, -2500});
    b->Fly_Dir = {0, -1};
    b->fly();
    run_frames(10);
    EXPECT_GE(b->get_position().y, -2500 - 1e-6);
}

TEST_F(EnemyBatTest, ItSpeedsUpByTenEachStepToItsTopSpeedAndColdSlowsIt) {
    Enemy_Bat* b = flying_bat();
    b->Fly_Dir = {1, 0};
    b->fly();
    run_frames(1);
    const double first = b->Velocity.x;
    run_frames(1);
    EXPECT_NEAR(b->Velocity.x - first, 10, 1e-6);
    // At 10 a step, 198.4 takes 20 steps from rest, so 30 more are enough to settle at the top
    // speed.
    run_frames(30);
    EXPECT_NEAR(b->Velocity.x, 198.4, 1e-6);
    b->set_character_slow();
    // A single step is enough: the speed drops straight to 198.4 * 0.8 = 158.72 instead of easing
    // down.
    run_frames(1);
    EXPECT_NEAR(b->Velocity.x, 198.4 * 0.8, 1e-6);
    b->set_character_normal_speed();
    EXPECT_DOUBLE_EQ(b->Max_Fly_Speed, 198.4);
}

TEST_F(EnemyBatTest, ItActivatesNearThePlayerAndStopsFarFromIt) {
    Enemy_Bat* b = bat();
    auto* player = room_->add_new<Node2D>("Player");
    global().Player = player->get_instance_id();
    // 999 and 1001 lie on either side of a range of 1000. The check is called directly, so no
    // timer has to run out.
    player->set_position(AT + Vector2(999, 0));
    b->activate_check();
    EXPECT_TRUE(b->is_Activated);
    EXPECT_TRUE(listed(b));
    player->set_position(AT + Vector2(1001, 0));
    b->activate_check();
    EXPECT_FALSE(b->is_Activated);
    EXPECT_FALSE(listed(b));
    EXPECT_FALSE(b->is_physics_processing());
    global().Player = ObjectId();
}

TEST_F(EnemyBatTest, AKilledBatLeavesTheCountsAloneAndIsFreedHalfASecondLater) {
    global().CurrentMap_Enemy_Amount = 3;
    global().Enemy_Kill_Number = 4;
    Enemy_Bat* b = bat();
    // The id is kept because the pointer must not be used once the bat has been freed.
    const ObjectId id = b->get_instance_id();
    b->hurt(2, {1, 0}, 0, 1);
    EXPECT_TRUE(b->is_Dead);
    // A blow on a dead bat must not count a second death either; the totals stay at 3 and 4.
    b->hurt(2, {1, 0}, 0, 1);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 3);
    EXPECT_EQ(global().Enemy_Kill_Number, 4);
    // The bat must still exist after 25 steps and be gone by 40, which brackets half a second, 30
    // steps at 60 a second.
    run_frames(25);
    EXPECT_NE(object_from_id(id), nullptr);
    ASSERT_TRUE(run_until([id] { return object_from_id(id) == nullptr; }, 15));
}

// Leaving smoke at night, counted by no detect area, it stays hidden; by day it shows.
TEST_F(EnemyBatTest, OutOfTheSmokeTheNightKeepsItHiddenAndTheDayShowsIt) {
    for (bool night : {true, false}) {
        SCOPED_TRACE(night);
        // The flag is set before the bat is made and put back to false after the loop, because it
        // lives on the shared global object.
        global().is_Night = night;
        Enemy_Bat* b = bat();
        b->smoke_hide();
        ASSERT_TRUE(b->is_Invisible);
        EXPECT_TRUE(b->get_collision_layer_bit(Collision_Layers::HIDDEN_ENEMY));
        b->smoke_show();
        // At night the bat stays invisible and off the ENEMY layer; by day both are reversed.
        EXPECT_EQ(b->is_Invisible, night);
        EXPECT_EQ(b->get_collision_layer_bit(Collision_Layers::ENEMY), !night);
        b->free();
    }
    global().is_Night = false;
}

}  // namespace
}  // namespace ff::game::test

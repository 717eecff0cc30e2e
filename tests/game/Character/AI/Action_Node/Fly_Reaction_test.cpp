// The flying nodes on the real bat, its own tree swapped for one node behind
// a slot holder: sleep under a ceiling, the flying burn and freeze, keeping
// close to the aim point, and the flying patrol's directions and its timer
// after the slot has gone.
#include "engine/core/Rng.h"
#include "engine/physics/RayCast.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Action_Node/Burn_Fly.h"
#include "game/Character/AI/Action_Node/Freeze.h"
#include "game/Character/AI/Action_Node/Patrol_Fly.h"
#include "game/Character/AI/Action_Node/Sleep.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Action_Node/Fly_Keep_Distance.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Character/Visual.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <map>

namespace ff::game::test {

// A node that takes the slot and counts how often it is quit.
class Holder : public AI_Node_Basic {
    FF_CLASS(Holder, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override {
        take_slot();
        return Running;
    }
    void quit() override { ++quits; }
    int quits = 0;
};
FF_IMPLEMENT_CLASS(Holder)

namespace {

using S = AI_Node_Basic::States;
using F = Fly_Enemy_Basic;
constexpr Vector2 AT{300, 300};

class FlyReactionTest : public MotorTest {
protected:
    // The bat in the room with its rays, its temperature and a tree of
    // `T` behind a slot holder, bound but not ticking: the test ticks.
    template <class T>
    T* bat_with() {
        bat_ = SceneRegistry::get().instance_as<Enemy_Bat>("Character/Enemy/Enemy_Bat");
        bat_->set_position(AT);
        Node* own_tree = bat_->get_node("AI");
        bat_->remove_child(own_tree);
        delete own_tree;
        auto* root = bat_->add_new<AI>("AI");
        auto* selector = hang_node<Selector>(root, "Selector");
        holder_ = hang_node<Holder>(selector, "Holder");
        T* node = hang_node<T>(selector, "Node");
        room_->add_child(bat_);
        bat_->get_node_as<Timer>("Activate_Timer")->stop();
        bat_->signal_awake.connect(bat_, [this] { ++wakings_; });
        root->activate();
        root->deactivate();
        holder_->tick();
        return node;
    }
    // Awake and moving under its own step; the test ticks the node.
    void fly_free() {
        bat_->awake();
        bat_->set_physics_process(true);
    }
    Temperature_System* temperature() const { return object_cast<Temperature_System>(bat_->Temperature_System); }
    bool holds(const Node* n) const { return bat_->get_node_as<AI>("AI")->Running_Node == n->get_instance_id(); }

    Enemy_Bat* bat_ = nullptr;
    Holder* holder_ = nullptr;
    int wakings_ = 0;
};

TEST_F(FlyReactionTest, ASleepingBatHangsUnderACeilingWithoutQuittingTheHolderAndWakesOnceWhenItIsGone) {
    auto* sleep = bat_with<Sleep>();
    auto* ceiling = add_block("Ceiling", AT - Vector2{0, 30}, {100, 20});
    bat_->is_Sleep = true;
    run_frames(2);
    ASSERT_TRUE(bat_->ray_hits(F::TOP));
    EXPECT_EQ(sleep->tick(), S::Success);
    EXPECT_TRUE(holds(sleep));
    EXPECT_EQ(holder_->quits, 0);
    EXPECT_TRUE(bat_->is_Sleep);
    ceiling->free();
    run_frames(2);
    EXPECT_EQ(sleep->tick(), S::Failure);
    EXPECT_EQ(sleep->tick(), S::Failure);
    EXPECT_EQ(wakings_, 1);
    EXPECT_FALSE(bat_->is_Sleep);
}

TEST_F(FlyReactionTest, ABurningFlierTurnsRoundThenFliesFacingWhereItFlies) {
    auto* burn = bat_with<Burn_Fly>();
    EXPECT_EQ(burn->tick(), S::Failure);
    temperature()->Current_Temperature = 50;
    temperature()->is_Burning = true;
    bat_->Friction = true;
    bat_->Fly_Dir = {-3, 0};
    EXPECT_EQ(burn->tick(), S::Running);
    EXPECT_EQ(holder_->quits, 1);
    EXPECT_EQ(bat_->Dircetion, 1);
    EXPECT_TRUE(bat_->in_Special_Status);
    EXPECT_TRUE(bat_->Friction);
    Rng::global().seed(5);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(burn->tick(), S::Running);
        ASSERT_FALSE(bat_->Friction);
        ASSERT_NEAR(bat_->Fly_Dir.length(), 1, 1e-9);
        if (bat_->Fly_Dir.x != 0) {
            ASSERT_EQ(bat_->is_face_to_right, bat_->Fly_Dir.x > 0) << i;
        }
    }
    holder_->tick();
    EXPECT_FALSE(bat_->in_Special_Status);
}

TEST_F(FlyReactionTest, AFrozenBatFallsWithItsFrictionGoneAndThawsBack) {
    auto* freeze = bat_with<Freeze>();
    temperature()->is_Frozen = true;
    EXPECT_EQ(freeze->tick(), S::Running);
    EXPECT_TRUE(bat_->is_Falling);
    EXPECT_DOUBLE_EQ(bat_->Friction_strength, Freeze::ICE_FRICTION);
    EXPECT_TRUE(bat_->can_Push && bat_->in_Special_Status);
    EXPECT_EQ(freeze->tick(), S::Running);
    EXPECT_TRUE(bat_->Friction);
    temperature()->is_Frozen = false;
    EXPECT_EQ(freeze->tick(), S::Failure);
    holder_->tick();
    EXPECT_FALSE(bat_->is_Falling || bat_->can_Push || bat_->in_Special_Status);
    EXPECT_DOUBLE_EQ(bat_->Friction_strength, Freeze::NORMAL_FRICTION);
}

// Ticked as the root does, once every three physics steps, it settles
// between the nearest and the farthest of the point above what it sees.
TEST_F(FlyReactionTest, KeepingDistanceHoldsTheBatBetweenItsNearestAndFarthestFromTheAim) {
    auto* keep = bat_with<Fly_Keep_Distance>();
    fly_free();
    const Vector2 seen = AT + Vector2(-200, 60);
    bat_->Visual->Aim = seen;
    const Vector2 aim = seen - Vector2(0, Fly_Keep_Distance::AIM_RISE);
    for (int i = 0; i < 60; ++i) {
        keep->tick();
        run_frames(3);
    }
    EXPECT_TRUE(holds(keep));
    EXPECT_EQ(holder_->quits, 0);
    EXPECT_EQ(bat_->Dircetion, -1);
    double nearest = 1e9, farthest = 0;
    for (int i = 0; i < 40; ++i) {
        keep->tick();
        run_frames(3);
        const double d = bat_->get_global_position().distance_to(aim);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    EXPECT_GE(nearest, bat_->Min_Keep_Distance);
    EXPECT_LE(farthest, bat_->Max_Keep_Distance);
    EXPECT_EQ(bat_->Min_Keep_Distance, 24);
    EXPECT_EQ(bat_->Max_Keep_Distance, 46);
}

// Down and up one draw in eight each; the forward three two each; never back.
TEST_F(FlyReactionTest, AFlierNeverChoosesToFlyBackwards) {
    auto* patrol = bat_with<Patrol_Fly>();
    patrol->tick();
    auto* timer = patrol->get_node_as<Timer>("Timer");
    Rng::global().seed(9);
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        std::map<F::All_Patrol_Dir, int> drawn;
        constexpr int DRAWS = 800;
        for (int i = 0; i < DRAWS; ++i) {
            bat_->Dircetion = facing;
            patrol->Patrol_State = Patrol_Fly::Rest;
            patrol->has_Turn = true;
            timer->signal_timeout.emit();
            ASSERT_EQ(patrol->Patrol_State, Patrol_Fly::Fly);
            ASSERT_EQ(bat_->Fly_Dir, F::Patrol_Dir_Map.at(bat_->Patrol_Dir));
            ++drawn[bat_->Patrol_Dir];
        }
        const bool right = facing > 0;
        for (F::All_Patrol_Dir back : right ? std::vector{F::LEFT, F::TOP_L, F::DOWN_L} : std::vector{F::RIGHT, F::TOP_R, F::DOWN_R})
            EXPECT_EQ(drawn[back], 0);
        for (F::All_Patrol_Dir once : {F::DOWN, F::TOP}) EXPECT_NEAR(drawn[once], DRAWS / 8, DRAWS / 16);
        for (F::All_Patrol_Dir twice : right ? std::vector{F::DOWN_R, F::RIGHT, F::TOP_R} : std::vector{F::DOWN_L, F::LEFT, F::TOP_L})
            EXPECT_NEAR(drawn[twice], DRAWS / 4, DRAWS / 16);
    }
}

// Kept as the game has it: a pending change still comes after the slot has gone.
TEST_F(FlyReactionTest, TheFlyingPatrolsTimerRunsOnAfterItLosesTheSlot) {
    auto* patrol = bat_with<Patrol_Fly>();
    EXPECT_EQ(patrol->tick(), S::Running);
    EXPECT_TRUE(bat_->in_Patrol);
    EXPECT_EQ(holder_->quits, 1);
    holder_->tick();
    EXPECT_FALSE(bat_->in_Patrol);
    auto* timer = patrol->get_node_as<Timer>("Timer");
    EXPECT_FALSE(timer->is_stopped());
    ASSERT_TRUE(run_until([patrol] { return patrol->Patrol_State != Patrol_Fly::Fly; }, 60));
    EXPECT_EQ(patrol->Patrol_State, Patrol_Fly::Rest);
    EXPECT_FALSE(timer->is_stopped());
}

}  // namespace
}  // namespace ff::game::test

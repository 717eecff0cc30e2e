// The real bat driven by its own tree: it wakes under an open sky, finds
// prey, closes in and bites it; a stun drops it until the daze is over; a
// frozen bat falls and thaws back; and the shared parts (heat, sight, feet,
// shocks, the infrared glass) take it as their owner.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Character/Visual.h"
#include "game/Effects/Temperature_System.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Shit/Buff_Covered_in_Shit.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/Character/Motor_Fixture.h"

namespace ff::game::test {

// A body of the player's side that only counts its hurts.
class Bat_Prey : public KinematicBody {
    FF_CLASS(Bat_Prey, KinematicBody)
public:
    static void bind(ClassInfo& c) {
        // The prey is no character of the game, so its camp and its hurt are bound by name for
        // code that knows it only as an object.
        c.property("Camp", &Bat_Prey::Camp);
        c.method("hurt", &Bat_Prey::hurt, CALL_SCRIPT);
    }
    void hurt(int power, Vector2, int, double) {
        ++hurts;
        powers += power;
    }
    int Camp = GameData::Ally;
    int hurts = 0;
    int powers = 0;
};
FF_IMPLEMENT_CLASS(Bat_Prey)

namespace {

namespace L = Collision_Layers;
constexpr Vector2 AT{300, 300};

class EnemyBatTreeTest : public MotorTest {
protected:
    void SetUp() override {
        MotorTest::SetUp();
        // The list is global, so bats left in it by an earlier test could otherwise count here.
        global().Enemy_Activated_List.clear();
    }
    // Active at once, its tree ticking, the range check left out.
    Enemy_Bat* active_bat(Vector2 at = AT) {
        auto* b = SceneRegistry::get().instance_as<Enemy_Bat>("Character/Enemy/Enemy_Bat");
        b->set_position(at);
        room_->add_child(b);
        b->get_node_as<Timer>("Activate_Timer")->stop();
        b->activate();
        return b;
    }
    Bat_Prey* prey(Vector2 at) {
        auto* p = room_->add_new<Bat_Prey>("Prey");
        // The prey is given the group, the player's layer and a shape, so that it can be found
        // both as a character and as a physics body.
        p->add_to_group("Character");
        p->set_collision_layer(L::bit(L::PLAYER));
        p->set_position(at);
        p->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({20, 40}));
        return p;
    }
    bool holds(const Enemy_Bat* b, const char* path) const {
        const Node* node = b->get_node_or_null(path);
        // The tree stores its running node as an id. A path that does not exist gives false, so a
        // renamed node shows as a failed expectation, not a crash.
        return node && b->AI->Running_Node == node->get_instance_id();
    }
};

TEST_F(EnemyBatTreeTest, UnderAnOpenSkyItWakesFindsItsPreyClosesInAndBitesIt) {
    Bat_Prey* p = prey(AT - Vector2(160, 0));
    Enemy_Bat* b = active_bat();
    ASSERT_TRUE(run_until([b] { return !b->is_Sleep; }, 10));
    // The camps it hunts are listed once it is awake; a sleeping bat has none and so finds nobody.
    EXPECT_EQ(b->Enemy_Camp.size(), 2);
    ASSERT_TRUE(run_until([b] { return b->in_Attacking; }, 120)) << "never discovered";
    EXPECT_TRUE(b->is_see_enemy);
    ASSERT_TRUE(run_until([p] { return p->hurts > 0; }, 240)) << "never bit";
    // Equal sums mean that the bites average a power of 1.
    EXPECT_EQ(p->powers, p->hurts);
    EXPECT_TRUE(holds(b, "AI/Selector/Sequences/Parallel/Fly_Keep_Distance"));
    EXPECT_LT(b->get_global_position().distance_to(p->get_global_position()), 80);
    // Bites at most once a second from then on.
    const int first = p->hurts;
    // 119 steps are just short of two seconds, so at one bite a second no more than two can fall
    // within them.
    run_frames(119);
    EXPECT_LE(p->hurts - first, 2);
}

// Kept as the game has it: closing in does not quit the patrol that held the slot.
TEST_F(EnemyBatTreeTest, ClosingInLeavesThePatrolsFlagSet) {
    Enemy_Bat* b = active_bat();
    // The patrol has to be running before the prey appears, or the flag checked at the end would
    // prove nothing.
    ASSERT_TRUE(run_until([b] { return b->in_Patrol; }, 30));
    // Prey on both sides, wherever the patrol has turned it.
    for (double side : {-160, 160}) prey(b->get_global_position() + Vector2(side, 0));
    ASSERT_TRUE(run_until([b] { return b->in_Attacking; }, 120));
    // The attack flag and the tree's running node are waited for separately, since the node may
    // take over some steps after the flag is raised.
    ASSERT_TRUE(run_until([this, b] { return holds(b, "AI/Selector/Sequences/Parallel/Fly_Keep_Distance"); }, 30));
    EXPECT_TRUE(b->in_Patrol);
}

TEST_F(EnemyBatTreeTest, AStunnedBatFallsThroughItsDazeAndFliesOnAfter) {
    add_floor();
    Enemy_Bat* b = active_bat();
    ASSERT_TRUE(run_until([b] { return !b->is_Sleep; }, 10));
    b->get_dizzy(1);
    EXPECT_TRUE(b->is_Falling);
    EXPECT_TRUE(b->in_Dizzy && b->in_Special_Status && b->can_Push);
    // The daze is given in seconds but counted in steps: 1 s is 60.
    EXPECT_DOUBLE_EQ(b->Dizzy_Time_Left, 60);
    EXPECT_TRUE(b->get_node_as<CanvasItem>("Dizzy")->is_visible());
    const double top = b->get_global_position().y;
    run_frames(30);
    EXPECT_TRUE(holds(b, "AI/Selector/Dizzy"));
    EXPECT_GT(b->get_global_position().y, top + 5);
    ASSERT_TRUE(run_until([b] { return !b->in_Dizzy; }, 240));
    // The daze flag goes first, and the tree gets a few steps to leave its branch and clear the
    // rest.
    run_frames(3);
    EXPECT_FALSE(b->is_Falling || b->can_Push || b->in_Special_Status);
    EXPECT_FALSE(b->get_node_as<CanvasItem>("Dizzy")->is_visible());
}

TEST_F(EnemyBatTreeTest, AFrozenBatFallsAndItsThawClearsIt) {
    Enemy_Bat* b = active_bat();
    ASSERT_TRUE(run_until([b] { return !b->is_Sleep; }, 10));
    auto* heat = object_cast<Temperature_System>(b->Temperature_System);
    ASSERT_NE(heat, nullptr);
    // The flag is set directly, without cooling the bat, so the fall comes from the frost alone
    // and no slow-down is mixed in.
    heat->is_Frozen = true;
    ASSERT_TRUE(run_until([b] { return b->is_Falling; }, 6));
    EXPECT_TRUE(holds(b, "AI/Selector/Freeze"));
    // A hit of power 0 is enough to thaw it, so the bat's health plays no part. The tree then
    // needs some steps to notice that the frost is gone.
    b->hurt(0, {1, 0}, 0, 0);
    EXPECT_FALSE(heat->is_Frozen);
    ASSERT_TRUE(run_until([b] { return !b->is_Falling; }, 6));
    EXPECT_FALSE(b->in_Special_Status);
}

TEST_F(EnemyBatTreeTest, ColdSlowsTheBatThroughItsTemperatureAndTheThawUndoesIt) {
    Enemy_Bat* b = active_bat();
    auto* heat = object_cast<Temperature_System>(b->Temperature_System);
    ASSERT_NE(heat, nullptr);
    heat->reduce_temperature(1);
    // One unit of cold is one slow-down, 198.4 * 0.8 = 158.72, and one unit of warmth takes it all
    // back.
    EXPECT_DOUBLE_EQ(b->Max_Fly_Speed, 198.4 * 0.8);
    auto* anim = b->get_node_as<AnimationPlayer>("AnimationPlayer");
    EXPECT_DOUBLE_EQ(anim->get_speed_scale(), 0.5);
    EXPECT_EQ(b->get_node_as<CanvasItem>(Fly_Enemy_Basic::BODY_SPRITE)->get_modulate(), Fly_Enemy_Basic::COLD_TINT);
    heat->increase_temperature(1);
    EXPECT_DOUBLE_EQ(b->Max_Fly_Speed, 198.4);
    EXPECT_DOUBLE_EQ(anim->get_speed_scale(), 1);
    EXPECT_EQ(b->get_node_as<CanvasItem>(Fly_Enemy_Basic::BODY_SPRITE)->get_modulate(), Color(1, 1, 1, 1));
}

TEST_F(EnemyBatTreeTest, AShockStunsItAndATrampleHurtsItOnceUntilTheSquashEnds) {
    Enemy_Bat* b = active_bat();
    // The bat's own health is 2, as the health bar test shows, so it is raised to leave room for
    // the tramples without a death.
    b->Health = b->Current_Health = 5;
    b->call("EMP_shock", Array{1.5});
    EXPECT_TRUE(b->in_Dizzy && b->is_Falling);
    // 1.5 s at 60 steps a second.
    EXPECT_DOUBLE_EQ(b->Dizzy_Time_Left, 90);
    b->trampled(nullptr);
    // No step runs between the two calls, so in_Trampled is still set and the second takes no
    // health. Once the squash ends, a trample counts again.
    b->trampled(nullptr);
    EXPECT_EQ(b->Current_Health, 4);
    EXPECT_TRUE(b->in_Trampled);
    ASSERT_TRUE(run_until([b] { return !b->in_Trampled; }, 60));
    b->trampled(nullptr);
    EXPECT_EQ(b->Current_Health, 3);
}

TEST_F(EnemyBatTreeTest, APushSlidesItTowardTheSideAtMostTheGivenSpeed) {
    Enemy_Bat* b = active_bat();
    b->stay();
    // A push works on Velocity at once, without a step. It adds 20 at a time, so from rest it goes
    // 20, 40, then 50 at the limit, and the remaining calls change nothing. One push to the left
    // takes the same 20 off.
    for (int i = 0; i < 10; ++i) b->push_right(50);
    EXPECT_DOUBLE_EQ(b->Velocity.x, 50);
    EXPECT_FALSE(b->Friction);
    EXPECT_TRUE(b->Push_right);
    b->push_left(50);
    EXPECT_DOUBLE_EQ(b->Velocity.x, 30);
    EXPECT_FALSE(b->Push_right);
}

TEST_F(EnemyBatTreeTest, ItsHealthBarFollowsItsHitsAndTheInfraredMarkShowsOnAsk) {
    Enemy_Bat* b = active_bat();
    auto* bar = b->get_node_as<CanvasItem>("NPC_HP");
    EXPECT_FALSE(bar->is_visible());
    b->hurt(1, {1, 0}, 0, 0);
    EXPECT_TRUE(bar->is_visible());
    // The bat starts with 2, so a hit of 1 leaves 1. The Variant is built from an int64_t to match
    // the integer type the property holds.
    EXPECT_EQ(bar->get("Current_HP"), Variant(int64_t(1)));
    auto* mark = b->get_node_as<CanvasItem>("Enemy_Infrared_Mark");
    EXPECT_FALSE(mark->is_visible());
    b->call("show_enemy_infrared_mark");
    EXPECT_TRUE(mark->is_visible() && b->has_Showed_Infrared_Mark);
    b->call("hide_enemy_infrared_mark");
    EXPECT_FALSE(mark->is_visible() || b->has_Showed_Infrared_Mark);
}

TEST_F(EnemyBatTreeTest, DungSticksToABatAndKeepsItSeenAndUnburnt) {
    global().is_Night = true;
    Enemy_Bat* b = active_bat();
    b->smoke_hide();
    ASSERT_TRUE(b->is_Invisible);
    auto* heat = object_cast<Temperature_System>(b->Temperature_System);
    // Set directly, so the fire is there before the dung arrives and the dung has to put it out.
    heat->is_Burning = true;
    b->add_child(SceneRegistry::get().instance("Prop/Shit/Buff_Covered_in_Shit"));
    run_frames(2);
    EXPECT_TRUE(b->Covered_in_Shit);
    EXPECT_EQ(b->Buff_List.size(), 1);
    EXPECT_FALSE(b->is_Invisible);
    EXPECT_FALSE(heat->is_Burning);
    EXPECT_EQ(b->get_node_as<CanvasItem>(Fly_Enemy_Basic::BODY_SPRITE)->get_modulate(), Buff_Covered_in_Shit::TINT);
    heat->Current_Temperature = heat->Max_Temperature - 1;
    // This reaches the maximum, which sets a clean bat alight in the burning test below. Here the
    // dung must prevent it.
    heat->increase_temperature(1);
    EXPECT_FALSE(heat->is_Burning);
    // Night is global state, put back by hand so that it does not carry over into what runs next.
    global().is_Night = false;
}

// A bullet wakes it and drives it back along the bullet's own line, unlifted.
TEST_F(EnemyBatTreeTest, ABulletHurtsASleepingBatAlongItsOwnLine) {
    // Built without active_bat, which would activate it; this bat has to be still asleep when the
    // bullet arrives.
    auto* b = SceneRegistry::get().instance_as<Enemy_Bat>("Character/Enemy/Enemy_Bat");
    b->set_position(AT);
    room_->add_child(b);
    b->Health = b->Current_Health = 5;
    auto* bullet = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
    room_->add_child(bullet);
    bullet->set_position(AT - Vector2(200, 0));
    bullet->shoot(GameData::Ally);
    ASSERT_TRUE(run_until([b] { return b->Current_Health < 5; }, 60));
    EXPECT_FALSE(b->is_Sleep);
    // It turns to the left, toward the side the bullet came from.
    EXPECT_EQ(b->Dircetion, -1);
    // An assertion, because the next line divides by this value.
    ASSERT_GT(b->Force.x, 0);
    EXPECT_NEAR(b->Force.y / b->Force.x, -0.8, 1e-9);
}

TEST_F(EnemyBatTreeTest, ABurningBatsFireGoesOutWhenItDies) {
    Enemy_Bat* b = active_bat();
    auto* heat = object_cast<Temperature_System>(b->Temperature_System);
    heat->Current_Temperature = heat->Max_Temperature - 1;
    heat->increase_temperature(1);
    ASSERT_TRUE(b->in_Burn());
    // A power of 2 is the bat's full health. The fire must be out when hurt returns, as no step
    // runs before the check.
    b->hurt(2, {1, 0}, 0, 1);
    ASSERT_TRUE(b->is_Dead);
    EXPECT_FALSE(heat->is_Burning);
}

TEST_F(EnemyBatTreeTest, AThrownBallKnocksABatAndDazesIt) {
    Enemy_Bat* b = active_bat();
    b->Health = b->Current_Health = 3;
    // The helper is called directly, with the point of impact 20 to the left of the bat, so no
    // ball has to fly. The one hit both costs a point of health and starts the daze.
    Prop_Hit_Parts::knock(b, b->get_global_position() - Vector2(20, 0), 1, 1);
    EXPECT_EQ(b->Current_Health, 2);
    EXPECT_TRUE(b->in_Dizzy && b->is_Falling);
}

// Asleep it lists no prey, and nobody lists the bat's camp: no sight takes
// it. Awake, the squad's sight takes it, unless it is frozen.
TEST_F(EnemyBatTreeTest, NoSightTakesASleepingBatButAnAwakeOneIsSeenUnlessFrozen) {
    auto* watcher = room_->add_new<Node2D>("Watcher");
    watcher->set_position(AT + Vector2(160, 0));
    auto* eyes = Visual::build(L::bit(L::ENEMY));
    eyes->Camp = GameData::Ally;
    watcher->add_child(eyes);
    // The watcher stands 160 to the right of the bat, so it has to look left to have the bat in
    // view at all.
    eyes->face_to_left();
    auto* b = SceneRegistry::get().instance_as<Enemy_Bat>("Character/Enemy/Enemy_Bat");
    b->set_position(AT);
    room_->add_child(b);
    run_frames(3);
    EXPECT_FALSE(eyes->get_visual());
    b->awake();
    auto* heat = object_cast<Temperature_System>(b->Temperature_System);
    heat->is_Frozen = true;
    EXPECT_TRUE(b->get("is_Frozen").as_bool());
    // The bat lets its frost be read by name but not written: the state belongs to its temperature
    // system, and the refused set leaves it as it was.
    EXPECT_FALSE(b->set("is_Frozen", false));
    run_frames(1);
    EXPECT_FALSE(eyes->get_visual());
    heat->is_Frozen = false;
    // No step runs after the frost is lifted, so the sight must check for it when asked, not when
    // the bat came into view.
    EXPECT_TRUE(eyes->get_visual());
}

}  // namespace
}  // namespace ff::game::test

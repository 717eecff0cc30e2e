// The enemy wakes and sleeps by its distance to the player, checked each
// second: only an awake rat's tree ticks and only the awake are listed;
// disabled, dead, always-awake and hanging rats keep their state; every rat
// counts itself into the map once, whoever made it.
#include "engine/physics/Area.h"
#include "tests/game/Character/Enemy_Fixture.h"

namespace ff::game::test {

// Counts the ticks that reach it and keeps the running slot.
class Tick_Counter : public AI_Node_Basic {
    FF_CLASS(Tick_Counter, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    int ticks = 0;
    States process() override {
        ++ticks;
        take_slot();
        return Running;
    }
};

FF_IMPLEMENT_CLASS(Tick_Counter)

namespace {

class ActivationTest : public EnemyRoomTest {
protected:
    // The counting leaf first under the rat's root selector, so every tick reaches it.
    static Tick_Counter* counter(Character_Enemy* e) {
        Node* selector = e->get_node_or_null("AI/Selector");
        auto* leaf = hang_node<Tick_Counter>(selector, "Tick_Counter");
        selector->move_child(leaf, 0);
        return leaf;
    }
};

TEST_F(ActivationTest, TheRatsSceneHoldsEveryPartItsTreeAndHurtLookUp) {
    Character_Enemy* e = rat(900);
    for (const char* part : {"AnimationPlayer", "AnimationTree", "Trampled_AnimationPlayer", "HandSprite",
                             "Body/BodySprite/equipment", "Sound_Character", "Under_Foot_Detect", "BodyArea", "Visual",
                             "Wall_Detecter", "Ladder_Test", "GunPosition", "NPC_HP", "Emoji_System", "Dizzy",
                             "NPC_Equip_Manager", "Temperature_System", "Fall_AnimationPlayer", "Blink_AnimationPlayer",
                             "Invisible_AnimationPlayer", "AI/Selector", "Activate_Timer"})
        EXPECT_NE(e->get_node_or_null(part), nullptr) << part;
    EXPECT_NE(e->AI, nullptr);
    EXPECT_NE(e->Gun_Pos, nullptr);
    EXPECT_NE(e->Emoji, nullptr);
}

TEST_F(ActivationTest, TheRatThinksOnlyWhileAPlayerIsWithin720Px) {
    Character_Enemy* e = rat(900);
    Tick_Counter* ticks = counter(e);
    run_frames(2 * ONE_CHECK);
    EXPECT_FALSE(e->is_Activated);
    EXPECT_EQ(ticks->ticks, 0);
    EXPECT_FALSE(listed(e));
    // Within range: listed at the next check, ticking from then on.
    player_->set_global_position({300, FLOOR_Y});
    ASSERT_TRUE(run_until([&] { return e->is_Activated; }, ONE_CHECK));
    EXPECT_TRUE(listed(e));
    run_frames(10);
    EXPECT_GT(ticks->ticks, 0);
    const ObjectId holder = e->AI->Running_Node;
    EXPECT_EQ(holder, ticks->get_instance_id());
    // Out of range again: silent and unlisted.
    player_->set_global_position({-1500, FLOOR_Y});
    ASSERT_TRUE(run_until([&] { return !e->is_Activated; }, ONE_CHECK));
    EXPECT_FALSE(listed(e));
    auto* sight = dynamic_cast<Area*>(e->get_node_or_null("Visual/VisionArea"));
    ASSERT_NE(sight, nullptr);
    EXPECT_FALSE(sight->monitoring) << "a sleeper's sight rests";
    const int asleep_at = ticks->ticks;
    run_frames(30);
    EXPECT_EQ(ticks->ticks, asleep_at);
    // Back: it resumes with the same slot holder.
    player_->set_global_position({300, FLOOR_Y});
    ASSERT_TRUE(run_until([&] { return e->is_Activated; }, ONE_CHECK));
    run_frames(10);
    EXPECT_GT(ticks->ticks, asleep_at);
    EXPECT_EQ(e->AI->Running_Node, holder);
    EXPECT_TRUE(sight->monitoring);
}

TEST_F(ActivationTest, TheRangeIsStrict) {
    for (auto [x, awake] : {std::pair{719.9, true}, {720.0, false}}) {
        Character_Enemy* e = rat(x);
        e->set_physics_process(false);  // it stands where it was put
        e->set_global_position({player_->get_global_position().x + x, player_->get_global_position().y});
        e->activate_check();
        EXPECT_EQ(e->is_Activated, awake) << x;
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(ActivationTest, WithoutAPlayerTheRatSleeps) {
    Character_Enemy* e = rat(100);
    e->activate();
    global().set_player(nullptr);
    e->activate_check();
    EXPECT_FALSE(e->is_Activated);
}

TEST_F(ActivationTest, DisabledDeadAlwaysAwakeAndHangingRatsKeepTheirState) {
    Character_Enemy* disabled = rat_by_hand(100, [](Character_Enemy* r) { r->is_Disabled = true; });
    disabled->activate();
    EXPECT_FALSE(disabled->is_Activated);
    Character_Enemy* dead = rat(150);
    dead->is_Dead = true;
    dead->activate();
    EXPECT_FALSE(dead->is_Activated);
    Character_Enemy* always = rat(1800, Enemy_Entry::At_Once);
    EXPECT_TRUE(always->is_Activated) << "awake from start-up";
    always->deactivate();
    run_frames(ONE_CHECK);
    EXPECT_TRUE(always->is_Activated);
    Character_Enemy* marcher = spawn_enemy(RAT, 0, Array(), Array(), {1900, FLOOR_Y}, Enemy_Entry::Marching, {100, FLOOR_Y}).enemy;
    ASSERT_NE(marcher, nullptr);
    EXPECT_TRUE(marcher->is_Activated && marcher->Always_Activated && marcher->Marching_Command);
    EXPECT_EQ(marcher->Marching_Pos, Vector2(100, FLOOR_Y));
    Character_Enemy* hanging = rat(200);
    hanging->activate();
    hanging->in_Airdrop = true;
    hanging->deactivate();
    EXPECT_TRUE(hanging->is_Activated);
}

TEST_F(ActivationTest, AParatrooperFarAwayStaysAwakeUntilItLandsThenSleeps) {
    Character_Enemy* e = rat(1900, Enemy_Entry::Parachute, FLOOR_Y - 300);
    ASSERT_TRUE(e->in_Airdrop);
    bool stayed_awake = true;
    ASSERT_TRUE(run_until([&] {
        stayed_awake = stayed_awake && e->is_Activated;
        return !e->in_Airdrop;
    }, 600));
    EXPECT_TRUE(stayed_awake);
    EXPECT_LT(FLOOR_Y - e->get_global_position().y, 300) << "it came down";
    EXPECT_TRUE(run_until([&] { return !e->is_Activated; }, ONE_CHECK));
}

TEST_F(ActivationTest, FiveRatsCountFiveAndNoneOnceAllAreDead) {
    std::vector<Character_Enemy*> rats;
    for (int i = 0; i < 3; ++i) rats.push_back(rat(100 + 50 * i));
    // By hand, without the recipe, they count the same.
    for (int i = 0; i < 2; ++i) rats.push_back(rat_by_hand(400 + 50 * i, [](Character_Enemy*) {}));
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 5);
    for (Character_Enemy* e : rats) e->activate();
    for (Character_Enemy* e : rats) e->Dead();
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 0);
    EXPECT_TRUE(global().Enemy_Activated_List.empty()) << "the dead leave the list";
}

}  // namespace
}  // namespace ff::game::test

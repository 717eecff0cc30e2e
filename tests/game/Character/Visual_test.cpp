// The sight through the real chick and enemy scenes, tested as the tree does,
// once every 0.05 s: candidates in turn past walls, the frozen and the
// burning, friends in the ray, smoke and infrared, comrades that see each
// other, bullets in the cone, a sight changing camp and freed candidates.
#include "game/Character/Visual.h"

#include "engine/physics/CollisionShape.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Enemy.h"
#include "game/Effects/Explosion/Smoke_Grenade_Effect01.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Character/Chick_Fixture.h"

namespace ff::game::test {

// The heat's flags as a character's temperature node offers them.
class Heat_Flags : public Node {
    FF_CLASS(Heat_Flags, Node)
public:
    // The sight finds these flags by property name on a node called Temperature_System. The class
    // is not related to the real one, so the two bound names must match what the sight reads.
    static void bind(ClassInfo& c) {
        c.property("is_Frozen", &Heat_Flags::is_Frozen);
        c.property("is_Burning", &Heat_Flags::is_Burning);
    }
    bool is_Frozen = false;
    bool is_Burning = false;
};
FF_IMPLEMENT_CLASS(Heat_Flags)

namespace {

namespace L = Collision_Layers;
constexpr int TICK_FRAMES = 3;  // 0.05 s

class VisualTest : public ChickTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since it makes the player_ that is moved next.
        ChickTest::SetUp();
        // The player stands far off, out of every ray.
        player_->set_position({1900, FLOOR_Y});
        run_frames(2);
    }
    // A chick whose own tree is still, so only the test asks its sight.
    Character_Chick* watcher(double x) {
        return still_chick("Watcher", x);
    }
    // feet is the character's origin, with the body above it. The weapon flag and the position are
    // set before add_child, so they hold from the first moment in the tree.
    Character_Enemy* enemy(const String& name, Vector2 feet) {
        auto* e = Character_Enemy::build_into(new Character_Enemy(), name);
        e->Has_Weapon_System = false;
        e->set_position(feet);
        room_->add_child(e);
        return e;
    }
    static Visual* sight_of(Node* character) {
        return dynamic_cast<Visual*>(character->get_node_or_null("Visual"));
    }
    // In place of the real temperature node, so the test sets the flags alone.
    static Heat_Flags* heat_of(Node* character) {
        // The real node has to go first: while it is a child under that name, a lookup would find
        // it and not the new one. It is detached before it is freed, and the new node is named
        // before it is added.
        if (Node* real = character->get_node_or_null("Temperature_System")) {
            character->remove_child(real);
            real->free();
        }
        auto* heat = new Heat_Flags();
        heat->set_name("Temperature_System");
        character->add_child(heat);
        return heat;
    }
    // One tree tick: time passes, then the sight is asked.
    bool tick(Visual* v) {
        // The frames go first, so that moved or added bodies have reached the cone and the ray
        // before the question. The result belongs to this one call.
        run_frames(TICK_FRAMES);
        return v->get_visual();
    }
    // Gives an empty id for an empty list, so a failed comparison is reported instead of an access
    // out of range.
    static ObjectId first(const Visual* v) {
        return v->Targetlist.empty() ? ObjectId{} : v->Targetlist[0].as_object_id();
    }
};

TEST_F(VisualTest, TheFirstCandidateBehindAWallTurnsTheRayAndTheNextTickSeesTheSecond) {
    Visual* v = sight_of(watcher(-300));
    ASSERT_NE(v, nullptr);
    // Low_Wall covers x from -230 to -210, between the watcher at -300 and Hidden at -150. High
    // stands on the Step, whose top is at FLOOR_Y - 150 - 50 = FLOOR_Y - 200, so the ray to it
    // rises over the wall.
    Character_Enemy* hidden = enemy("Hidden", {-150, FLOOR_Y});
    add_block("Step", {100, FLOOR_Y - 150}, {80, 100});
    Character_Enemy* high = enemy("High", {100, FLOOR_Y - 200});
    add_block("Low_Wall", {-220, FLOOR_Y - 25}, {20, 50});
    run_frames(20);
    ASSERT_EQ(v->Targetlist.size(), 2);
    EXPECT_EQ(first(v), hidden->get_instance_id()) << "in order of entering";

    // One call tests one candidate. The blocked one goes to the back of the list and the call
    // returns false; the next candidate waits for the next tick.
    EXPECT_FALSE(tick(v));
    EXPECT_EQ(first(v), high->get_instance_id()) << "the blocked one went to the end";
    EXPECT_TRUE(tick(v));
    EXPECT_EQ(v->Target, high->get_instance_id());
    EXPECT_TRUE(v->See_Target);
    // The aim is at the middle of the body: half its height above the origin at the feet.
    EXPECT_NEAR(v->Aim.y, high->get_global_position().y - Character_Enemy::BODY_SIZE.y / 2, 1e-6);
    EXPECT_TRUE(tick(v)) << "kept while the ray reaches it";
}

TEST_F(VisualTest, AChicksSightIgnoresAFrozenOrBurningEnemyAndAnEnemysSightSeesAFrozenChick) {
    Character_Chick* chick = watcher(-200);
    Character_Enemy* foe = enemy("Foe", {100, FLOOR_Y});
    Heat_Flags* foe_heat = heat_of(foe);
    run_frames(10);
    // A pointer to member picks the flag for each pass. It is cleared at the end of the pass, so
    // burning is tested without frozen, and the sighting after the loop shows that the flags alone
    // had hidden the foe.
    for (bool Heat_Flags::*flag : {&Heat_Flags::is_Frozen, &Heat_Flags::is_Burning}) {
        foe_heat->*flag = true;
        EXPECT_FALSE(tick(sight_of(chick)));
        foe_heat->*flag = false;
    }
    EXPECT_TRUE(tick(sight_of(chick)));

    Visual* foe_sight = sight_of(foe);
    // The chick is at -200 and the foe at 100, so the foe's cone has to be turned to the left to
    // take the chick in.
    foe_sight->face_to_left();
    heat_of(chick)->is_Frozen = true;
    run_frames(2);
    EXPECT_TRUE(tick(foe_sight));
    EXPECT_EQ(foe_sight->Target, chick->get_instance_id());
}

TEST_F(VisualTest, AFriendThatOnceStoodInTheRayNeverBlocksThatSightAgain) {
    Character_Chick* chick = watcher(-300);
    Visual* v = sight_of(chick);
    Character_Chick* friend_ = add_chick("Friend", -150);
    // With its AI off the friend stays at -150, in the line from -300 to 100.
    if (auto* ai = dynamic_cast<AI*>(friend_->get_node_or_null("AI"))) ai->deactivate();
    Character_Enemy* foe = enemy("Foe", {100, FLOOR_Y});
    run_frames(20);
    // Meeting the friend costs one tick: the call fails but excepts the friend from the ray, and
    // the next call passes through.
    EXPECT_FALSE(tick(v)) << "the friend stands in the ray";
    EXPECT_TRUE(tick(v));
    // The reset clears what is seen but keeps the exceptions. Otherwise the next tick would fail
    // on the friend as the first one did.
    v->reset_vision();
    EXPECT_TRUE(tick(v)) << "the friend is still there, and excepted";
    EXPECT_EQ(v->Target, foe->get_instance_id());
}

TEST_F(VisualTest, SmokeBlocksTheRayUnlessTheInfraredSightIsOn) {
    Visual* v = sight_of(watcher(-300));
    enemy("Foe", {100, FLOOR_Y});
    auto* smoke = new Smoke_Grenade_Effect01();
    // The cloud is 60 wide around x = -100, so it covers -130 to -70 and crosses the line from
    // -300 to 100.
    smoke->add_new<CollisionShape>("Cloud", Shape2D::rectangle({60, 200}));
    smoke->set_position({-100, FLOOR_Y - 50});
    room_->add_child(smoke);
    run_frames(10);
    EXPECT_FALSE(tick(v));
    v->enable_infrared_sight();
    EXPECT_TRUE(tick(v));
    // Switching back shows that the choice is made at each tick: the target seen a moment ago is
    // lost in the same smoke.
    v->disable_infrared_sight();
    EXPECT_FALSE(tick(v));
}

TEST_F(VisualTest, AnEnemysSightJoinsAComradesFealListWhileTheComradeIsInItsCone) {
    Character_Enemy* seer = enemy("Seer", {-200, FLOOR_Y});
    Character_Enemy* comrade = enemy("Comrade", {0, FLOOR_Y});
    run_frames(10);
    ASSERT_EQ(comrade->Feal_Effect_Array.size(), 1);
    EXPECT_EQ(comrade->Feal_Effect_Array[0].as_object_id(), seer->get_instance_id());
    EXPECT_TRUE(sight_of(seer)->Targetlist.empty()) << "a comrade is no candidate";
    // The seer at -200 had the comrade on its right, so -800 is behind it and out of the cone.
    comrade->set_position({-800, FLOOR_Y});
    run_frames(3);
    EXPECT_TRUE(comrade->Feal_Effect_Array.empty());
}

TEST_F(VisualTest, AnotherCampsBulletIsWatchedWhileInTheConeAndTheOwnCampsIsNot) {
    Visual* v = sight_of(enemy("Watcher", {-200, FLOOR_Y}));
    std::vector<Bullet*> bullets;
    for (int camp : {GameData::Ally, GameData::Enemy}) {
        auto* b = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
        ASSERT_NE(b, nullptr);
        // The camp is set before the bullet enters the tree, so it is known when the cone meets
        // it. The ally's bullet comes first, which makes bullets[0] the one to be watched.
        b->Camp = camp;
        // The shape is switched on by hand, since a disabled shape would not be met by the cone
        // and the list would stay empty for either camp.
        b->get_node_as<CollisionShape>("CollisionShape2D")->set_disabled(false);
        b->set_position({0, FLOOR_Y - 40});
        room_->add_child(b);
        bullets.push_back(b);
    }
    run_frames(2);
    ASSERT_EQ(v->Bullets_Watch_List.size(), 1);
    EXPECT_EQ(v->Bullets_Watch_List[0].as_object_id(), bullets[0]->get_instance_id());
    bullets[0]->set_position({-900, FLOOR_Y - 40});
    run_frames(2);
    EXPECT_TRUE(v->Bullets_Watch_List.empty());
}

// A turret's sight changes camp with its operator: the friends its ray
// learned to pass under the old camp are foes now, and seen.
TEST_F(VisualTest, ASightThatChangesCampSeesTheOneThatOnceBlockedItsRay) {
    Character_Chick* turret = watcher(-300);
    Visual* v = sight_of(turret);
    // A turret's cone takes in both sides.
    v->is_Turret = true;
    v->Camp = GameData::Enemy;
    dynamic_cast<Area*>(v->get_node("VisionArea"))->set_collision_mask(L::bit(L::ENEMY) | L::bit(L::CHICK));
    Character_Enemy* near = enemy("Near", {-150, FLOOR_Y});
    Character_Chick* far = add_chick("Far", 100);
    if (auto* ai = dynamic_cast<AI*>(far->get_node_or_null("AI"))) ai->deactivate();
    run_frames(20);
    // This failed tick puts Near among the exceptions under the enemy camp, which lets the next
    // one reach Far.
    EXPECT_FALSE(tick(v)) << "operated by an enemy, the enemy in front is a friend in the ray";
    EXPECT_TRUE(tick(v));
    EXPECT_EQ(v->Target, far->get_instance_id());

    v->Camp = GameData::Ally;
    // Near stands in front of Far. If its exception outlived the change of camp, the ray would
    // pass it and Far would remain the target.
    EXPECT_TRUE(tick(v)) << "operated by the player, the enemy is seen again";
    EXPECT_EQ(v->Target, near->get_instance_id());
}

TEST_F(VisualTest, AFreedTargetEndsTheSightAndAFreedCandidateLeavesTheList) {
    Visual* v = sight_of(watcher(-300));
    Character_Enemy* a = enemy("A", {0, FLOOR_Y});
    Character_Enemy* b = enemy("B", {100, FLOOR_Y});
    run_frames(20);
    ASSERT_TRUE(tick(v));
    ASSERT_EQ(v->Target, a->get_instance_id());
    a->free();
    // No frame passes after the free, so the sight has to notice by itself that the stored id no
    // longer leads to an object.
    EXPECT_FALSE(v->get_visual());
    b->free();
    EXPECT_FALSE(v->get_visual());
    // With both candidates gone the list must be empty, not hold dead ids that later ticks would
    // go on turning through.
    EXPECT_TRUE(v->Targetlist.empty());
    EXPECT_FALSE(v->Target_in_Vision);
}

}  // namespace
}  // namespace ff::game::test

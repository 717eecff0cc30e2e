// The hyena on its real scene: its yelp in place of the discover mark, its
// bullet detection, and the death warning that outlives it and draws a
// patrolling rat to the spot.
#include "game/Character/Enemy/Enemy_Hyena/Enemy_Hyena.h"

#include "engine/physics/Area.h"
#include "game/Character/Enemy/Enemy_Hyena/Dead_Warn.h"
#include "game/Character/Visual.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "tests/game/Character/AI/Tree_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {
namespace {

// Drives a hyena of the real scene inside the rat's test room. standing_hyena gives one that has
// landed, and the tests then call it directly, emit its area signals by hand or let its own tree
// act. The death warning is looked for among the children of the global object, since it has to
// outlive the hyena that left it.
constexpr const char* HYENA = "Character/Enemy/Enemy_Hyena/Enemy_Hyena";

class HyenaTest : public TreeTest {
protected:
    // A hyena of the real scene, awake on the floor at x.
    Enemy_Hyena* standing_hyena(double x) {
        auto* h = SceneRegistry::get().instance_as<Enemy_Hyena>(HYENA);
        if (!h) return nullptr;
        h->set_position({x, FLOOR_Y});
        // This is set before the hyena enters the tree, so its distance from the player does not
        // decide whether it runs.
        h->Always_Activated = true;
        room_->add_child(h);
        // Null comes back if it has not landed within 30 steps, so callers assert on the result.
        return run_until([h] { return h->on_Floor; }, 30) ? h : nullptr;
    }
    Dead_Warn* warning() {
        for (Node* child : global().get_children())
            if (auto* w = dynamic_cast<Dead_Warn*>(child)) return w;
        return nullptr;
    }
};

TEST_F(HyenaTest, ItsDiscoverMarkIsItsYelpWithALineOneTimeInThree) {
    player_away();
    Enemy_Hyena* h = standing_hyena(RAT_X);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->Emoji, nullptr);
    int lines = 0, marks = 0, questions = 0;
    h->signal_show_discover_dialogue.connect([&] { ++lines; });
    h->signal_show_discover_mark.connect([&] { ++marks; });
    // A set seed makes the random share of lines the same on each run.
    Rng::global().seed(11);
    const std::set<std::string> yelps = files_of(Character_Sound_Rows, Enemy_Hyena::DISCOVER_SOUND_ID);
    constexpr int MARKS = 60;
    for (int i = 0; i < MARKS; ++i) {
        // The emoji and the voice are cleared before each call, so what is read afterwards comes
        // from this call and not from the last one.
        h->Emoji->Current_Emoji = "";
        h->Audio_System->Voice_Audio->stop();
        h->show_discover_mark();
        questions += h->Emoji->Current_Emoji == "Question";
        EXPECT_TRUE(yelps.count(playing(h->Audio_System->Voice_Audio))) << i;
    }
    EXPECT_EQ(marks, 0);
    // Each call gives either a line or a question mark, so the two counts add up to 60, and the
    // ordinary mark signal is not sent at all.
    EXPECT_EQ(lines + questions, MARKS);
    // One in three of 60 is about 20; the limits of 10 and 30 leave room for chance.
    EXPECT_GT(lines, MARKS / 6);
    EXPECT_LT(lines, MARKS / 2);
}

TEST_F(HyenaTest, AWatchedBulletIsDetectedWhileItSeesAndClearedAsItLeaves) {
    player_away();
    Enemy_Hyena* h = standing_hyena(RAT_X);
    ASSERT_NE(h, nullptr);
    auto* b = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
    b->Camp = GameData::Ally;
    room_->add_child(b);
    auto* body = h->get_node_as<Area>("BodyArea");
    Node* warning_area = b->get_node_or_null("Hit_Alert_Area");
    // The bullet is put on the watch list by hand, so that sight is the one condition still open
    // when the area signal is first emitted.
    h->Visual->Bullets_Watch_List.push_back(Variant(b->get_instance_id()));
    body->signal_area_entered.emit(warning_area);
    EXPECT_FALSE(h->Bullet_Detected);
    // The same signal is sent again with only this flag changed, which shows that the hyena must
    // see an enemy for the bullet to count.
    h->is_see_enemy = true;
    body->signal_area_entered.emit(warning_area);
    EXPECT_TRUE(h->Bullet_Detected);
    body->signal_area_exited.emit(warning_area);
    EXPECT_FALSE(h->Bullet_Detected);
}

// The scene's own tree: a fighting hyena jumps over a detected bullet.
TEST_F(HyenaTest, AFightingHyenaJumpsFromItsOwnTree) {
    player_away();
    Enemy_Hyena* h = standing_hyena(RAT_X);
    ASSERT_NE(h, nullptr);
    player_back();
    ASSERT_TRUE(run_until([h] { return h->in_Attacking; }, 20 * 60));
    // It has to stand on the floor first; otherwise leaving the floor below would prove nothing
    // about a new jump.
    ASSERT_TRUE(run_until([h] { return h->on_Floor; }, 60));
    h->Bullet_Detected = true;
    EXPECT_TRUE(run_until([h] { return !h->on_Floor; }, 8));
    // The jump uses the detection up, so one bullet does not keep it jumping.
    EXPECT_FALSE(h->Bullet_Detected);
}

TEST_F(HyenaTest, ItsWarningAlertsAPatrollingRatAtTheDeathSpotAfterTheHyenaIsFreed) {
    player_away();
    watched_rat();
    ASSERT_TRUE(run_until([this] { return rat_->in_Patrol; }, 60));
    Enemy_Hyena* h = standing_hyena(rat_->get_global_position().x + 300);
    ASSERT_NE(h, nullptr);
    // Landing the hyena took up to 30 steps, so the rat is checked again before the warning is
    // tested.
    ASSERT_TRUE(rat_->in_Patrol);
    std::vector<Vector2> heard;
    // The aim is copied at the moment of the signal, because the rat may aim elsewhere later.
    rat_->signal_discover_gunshots.connect([&] { heard.push_back(rat_->Aim); });
    // The spot is worked out while the hyena still exists. Y grows downwards, so taking WARN_LIFT
    // away puts it above the hyena's position.
    const Vector2 spot = h->get_global_position() - Vector2{0, Enemy_Hyena::WARN_LIFT};
    const ObjectId hyena = h->get_instance_id();
    h->Dead();
    // Gone before its warning sounds.
    h->queue_free();
    run_frames(1);
    EXPECT_EQ(object_from_id(hyena), nullptr);
    Dead_Warn* w = warning();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get_global_position(), spot);
    ASSERT_TRUE(run_until([&] { return !heard.empty(); }, 30));
    EXPECT_EQ(heard.front(), spot);
    // It frees itself when "Warn" ends.
    const ObjectId warn_id = w->get_instance_id();
    EXPECT_TRUE(run_until([&] { return object_from_id(warn_id) == nullptr; }, 80));
}

}  // namespace
}  // namespace ff::game::test

// The teaching mission's own fixtures in the player's room: the dodge
// lesson's ball, the talking chick and the training chick, with the runner's
// messages read from its log line.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Control.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/DeadBody.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission_Chick.h"
#include "game/Maps/Mission_System/Teach_Mission/Training_Chick_.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "tests/game/Character/Enemy_Fixture.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;
// run_frames counts frames, so durations in these tests are written as multiples of this.
constexpr int SECOND = 60;
class TrainingFixturesTest : public EnemyRoomTest {
protected:
    // The launcher's throwing height over the floor.
    static constexpr double BALL_Y = FLOOR_Y - 40;

    Mission_System& runner() { return *global().Mission_System; }
    // The message is appended to the runner's log prefix, so this counts one message, while
    // sent_any() counts the bare prefix and so catches messages a test did not think to name.
    int sent(const String& message) { return log().count(std::string("收到任务信息") + std::string(message)); }
    int sent_any() { return log().count("收到任务信息"); }
    // A ball thrown from x along +x (or -x), as the launcher throws it:
    // added first, then turned along its aim.
    Baseball_M* throw_ball(double x, bool leftwards = false) {
        auto* ball = SceneRegistry::get().instance_as<Baseball_M>("Maps/Mission_System/Teach_Mission/Baseball_M");
        EXPECT_NE(ball, nullptr);
        ball->set_position({x, BALL_Y});
        room_->add_child(ball);
        // The angle of (-1, 0) is a half turn, which flips local y as well as x: a point held
        // above the ball by rotation alone would end up below it.
        if (leftwards) ball->set_rotation(Vector2(-1, 0).angle());
        return ball;
    }
    // A body where a player jumping over the ball would pass.
    void jumper_at(double x) {
        auto* body = room_->add_new<StaticBody>("Jumper");
        // The layer bit is what makes this plain static body count as a player for the ball, so a
        // dodge can be staged without moving the real player.
        body->set_collision_layer(L::bit(L::PLAYER));
        // The height is taken from the ball's own dodge area offset, so the jumper stays in its
        // path if that offset changes.
        body->set_position({x, BALL_Y + Baseball_M::DODGE_AREA_AT.y});
        body->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({20, 20}));
    }
};

// The three flags set up a throw and the three numbers are the messages expected from it. A dead
// ball is expected only when an active mission saw neither a dodge nor a hit.
struct Ball_Case {
    const char* name;
    bool mission;
    bool jumped;
    bool meets_player;
    int dodges, hits, deads;
};

// The ball starts at x -300, passes the jumper at -150 and then reaches the player at 0. In the
// second case it therefore reports one dodge and then one hit, and no dead ball.
TEST_F(TrainingFixturesTest, TheDodgeBallReportsDodgesHitsAndMissesOnlyUnderAnActiveMission) {
    const std::vector<Ball_Case> cases = {
        {"a hit", true, false, true, 0, 1, 0},
        {"a hit counts after a dodge", true, true, true, 1, 1, 0},
        {"a miss", true, false, false, 0, 0, 1},
        {"a dodged miss", true, true, false, 1, 0, 0},
        {"no mission", false, true, true, 0, 0, 0},
    };
    for (const Ball_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts are per case, so lines from the previous throw must go first.
        log().clear();
        runner().Mission_Activated = c.mission;
        // The player stands in the ball's way at x 0, or steps far behind it.
        if (!c.meets_player) player_->set_global_position({-1000, FLOOR_Y});
        if (c.jumped) jumper_at(-150);
        Baseball_M* ball = throw_ball(-300);
        // One frame in the room is enough for the ball to carry the runner's mission flag, which
        // is why the flag is set before the throw.
        run_frames(1);
        EXPECT_EQ(ball->Mission_Activated, c.mission);
        run_frames(SECOND + 10);
        EXPECT_EQ(sent("Detect_Dodge"), c.dodges);
        EXPECT_EQ(sent("Baseball_Hit"), c.hits);
        EXPECT_EQ(sent("Baseball_Dead"), c.deads);
        if (!c.mission) {
            EXPECT_EQ(sent_any(), 0);
        }
        // The jumper has to be gone before the next case, or a throw meant to be undodged would
        // meet it and report a dodge.
        if (Node* jumper = room_->get_node_or_null("Jumper")) jumper->free();
        player_->set_global_position({0, FLOOR_Y});
        // Anything still reported by this throw lands before the next case clears the log.
        run_frames(2 * SECOND);
    }
    // The flag lives on the shared runner, not on the ball, so it is put back by hand.
    runner().Mission_Activated = false;
}

// Mirrors the dodged miss: thrown from 300 towards a jumper at 150, at the same height as before.
// It passes only if the dodge area stays above the ball after the half turn.
TEST_F(TrainingFixturesTest, ABallThrownLeftwardsFindsTheJumperOverItsPathToo) {
    runner().Mission_Activated = true;
    player_->set_global_position({-1000, FLOOR_Y});
    jumper_at(150);
    throw_ball(300, true);
    run_frames(SECOND + 10);
    EXPECT_EQ(sent("Detect_Dodge"), 1);
    EXPECT_EQ(sent("Baseball_Dead"), 0);
    runner().Mission_Activated = false;
}

TEST_F(TrainingFixturesTest, TheTalkingChickSpeaksOnceToTheFirstComerAndHidesItsLineAfterItsTimer) {
    auto* chick =
        SceneRegistry::get().instance_as<Teach_Mission_Chick>("Maps/Mission_System/Teach_Mission/Teach_Mission_Chick");
    ASSERT_NE(chick, nullptr);
    chick->set_position({400, FLOOR_Y});
    int spoken = 0;
    // Connected before the chick enters the room, so a line spoken on its very first frame would
    // be counted too.
    chick->signal_mission_objective_completed.connect(chick, [&spoken](const String& m) {
        EXPECT_EQ(m, "NPC_Chick_has_Spoken");
        ++spoken;
    });
    room_->add_child(chick);
    run_frames(2);
    EXPECT_FALSE(chick->has_Spoken);
    auto* box = chick->get_node_as<Control>("NPC_Dialogue_System/Dialog_Box");
    ASSERT_NE(box, nullptr);
    player_->set_global_position({400, FLOOR_Y});
    run_frames(3);
    EXPECT_TRUE(chick->has_Spoken);
    EXPECT_EQ(spoken, 1);
    EXPECT_TRUE(box->is_visible());
    // Away and back: no second line.
    player_->set_global_position({0, FLOOR_Y});
    run_frames(3);
    player_->set_global_position({400, FLOOR_Y});
    run_frames(3);
    EXPECT_EQ(spoken, 1);
    // Nine frames have passed since the player arrived, so this check falls 11 frames short of
    // LINE_SECONDS, counted from the arrival, and the next one 9 frames past it. The line must
    // vanish within that window.
    run_frames(int(Teach_Mission_Chick::LINE_SECONDS * SECOND) - 20);
    EXPECT_TRUE(box->is_visible());
    run_frames(20);
    EXPECT_FALSE(box->is_visible());
}

TEST_F(TrainingFixturesTest, TheTrainingChickOnlyMakesNoiseAndBeatenBecomesAFriendlyChick) {
    const int kills = game_data().Kill_Num;
    auto* chick = SceneRegistry::get().instance_as<Training_Chick_>("Maps/Mission_System/Teach_Mission/Training_Chick_");
    ASSERT_NE(chick, nullptr);
    chick->set_position({300, FLOOR_Y});
    // Set before the chick is added, so that it is already in force when the chick enters the room
    // and is looked for in the activated list.
    chick->Always_Activated = true;
    room_->add_child(chick);
    run_frames(2);
    ASSERT_TRUE(listed(chick));
    auto* noise = chick->get_node_as<Gunshots_Alert_Area>("WeaponSystem/Gunshots_Alert_Area");
    ASSERT_NE(noise, nullptr);
    // A shot switches on the noise area at once. The two frames that follow give a bullet time to
    // appear, so the empty list means none was fired.
    chick->shoot();
    EXPECT_TRUE(noise->is_on());
    run_frames(2);
    EXPECT_TRUE(lying<Bullet>().empty());

    chick->face_to_left();
    auto* details = chick->get_node_as<Node2D>("Body/BodySprite/Details");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->get_scale().x, -1);
    chick->face_to_right();
    EXPECT_EQ(details->get_scale().x, 1);

    // The id and position are copied now because the blow destroys the chick, and its pointer must
    // not be used afterwards. Looking up the id then gives null.
    const ObjectId id = chick->get_instance_id();
    const Vector2 at = chick->get_global_position();
    // Five points over its health make the blow fatal whatever the chick's health is.
    chick->hurt(chick->Health + 5, {-1, 0}, 0, 1);
    run_frames(2);
    EXPECT_EQ(object_cast<Node>(id), nullptr);
    auto* friendly = dynamic_cast<Character_Chick*>(room_->get_node_or_null("Training_Chick_2"));
    ASSERT_NE(friendly, nullptr);
    EXPECT_NEAR(friendly->get_global_position().x, at.x, 1);
    // Beating it must leave no trace of a kill: the counter is unchanged, no body lies in the
    // room, and its id is gone from the activated list.
    EXPECT_EQ(game_data().Kill_Num, kills);
    EXPECT_TRUE(lying<DeadBody>().empty());
    for (ObjectId listed_id : global().Enemy_Activated_List) EXPECT_NE(listed_id, id);
}

}  // namespace
}  // namespace ff::game::test

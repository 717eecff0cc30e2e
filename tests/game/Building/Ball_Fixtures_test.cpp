// The ball fixtures in the player's room, offline: which balls a goal or a
// hoop counts, what the ball box gives and how many balls a launcher fires.
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BasketballHoop.h"
#include "game/Building/BasketballStorageBox.h"
#include "game/Building/Baseball_Transmitter.h"
#include "game/Building/Football_Gate.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"
#include "game/Prop/Baseball.h"
#include "game/Prop/Football/Football.h"
#include "tests/game/Character/Player_Fixture.h"

namespace ff::game::test {
namespace {

// The gate test counts up from this x in steps of 400, so its four gates stand at 1800, 2200, 2600
// and 3000, each clear of the balls meant for the others.
constexpr double FIXTURE_X = 1400;

// The scene registry is shared by the whole process and count_instances puts its own builders into
// it, so each test takes a snapshot in SetUp and hands it back in TearDown.
class BallFixturesTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
        saved_ = SceneRegistry::get().snapshot();
    }
    void TearDown() override {
        SceneRegistry::get().restore(saved_);
        PlayerRoomTest::TearDown();
    }
    // `setup` runs before the node enters the tree, so a value such as Gate_Dir or Ball_Index is
    // already there when the node builds itself. One frame runs before the return. A path that
    // gives no node records a failure and returns null.
    template <class T>
    T* place(const String& path, Vector2 at, std::function<void(T*)> setup = {}) {
        auto* node = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->set_position(at);
        if (setup) setup(node);
        room_->add_child(node);
        run_frames(1);
        return node;
    }
    // A floating football that moves to `to` once the room has seen it away.
    Football* ball_into(Vector2 to) {
        // The ball starts 600 px above its target, outside the area, so the area meets it as a new
        // arrival. The frame inside place() still runs with gravity, but the later
        // set_global_position puts the ball exactly on `to`.
        auto* ball = place<Football>("Prop/Football/Football", {to.x, to.y - 600});
        ball->gravity_scale = 0;
        run_frames(1);
        ball->set_global_position(to);
        // An overlap is reported by a physics step, not by the move itself, so the signal needs
        // these frames before the caller counts goals.
        run_frames(2);
        return ball;
    }
    // A ball dropped at `from` with `velocity`, gravity as `falls` says.
    void throw_ball(Vector2 from, Vector2 velocity, bool falls) {
        auto* ball = place<Football>("Prop/Football/Football", from);
        ball->gravity_scale = falls ? 1 : 0;
        // Set after place() has run its one frame, so the ball begins this motion from about
        // `from` when the caller's own frames start.
        ball->set_linear_velocity(velocity);
    }
    // Counts the instances of `path` the scene makes from now on.
    int* count_instances(const String& path, std::function<Node*()> build) {
        // The count is held both by the registered builder and by counters_, so the raw pointer
        // handed out stays good until the fixture goes, even once TearDown has put the old
        // registry entry back.
        auto counter = std::make_shared<int>(0);
        counters_.push_back(counter);
        SceneRegistry::get().add(path, [counter, build] {
            ++*counter;
            return build();
        });
        return counter.get();
    }

    SceneRegistry::Table saved_;
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(BallFixturesTest, AGateCountsOnlyABallThatCrossedItsLineFromTheField) {
    // from_line is the ball's x offset from the middle of the gate's area. The field lies at
    // positive x for a Left gate and at negative x for a Right one, so +20 scores at Left and must
    // not at Right.
    const struct {
        Football_Gate::Gate_Dirs dir;
        double from_line;
        bool goal;
    } cases[] = {{Football_Gate::Left, 20, true},
                 {Football_Gate::Left, -20, false},
                 {Football_Gate::Right, -20, true},
                 {Football_Gate::Right, 20, false}};
    double x = FIXTURE_X;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " from line " << c.from_line);
        x += 400;
        auto* gate = place<Football_Gate>("Building/Football_Gate", {x, FLOOR_Y},
                                          [&](Football_Gate* g) { g->Gate_Dir = c.dir; });
        // A Right gate is the mirror of a Left one: the offsets of area and frame change sign and
        // the picture is flipped by a scale of -1, so all three must follow Gate_Dir together.
        const double side = c.dir == Football_Gate::Right ? -1 : 1;
        auto* area = static_cast<Node2D*>(gate->get_node_or_null("Area2D"));
        auto* frame = static_cast<Node2D*>(gate->get_node_or_null("StaticBody2D"));
        auto* picture = static_cast<Node2D*>(gate->get_node_or_null("Sprite"));
        EXPECT_DOUBLE_EQ(area->get_position().x, side * Football_Gate::AREA_AT.x);
        EXPECT_DOUBLE_EQ(frame->get_position().x, side * Football_Gate::FRAME_AT.x);
        EXPECT_DOUBLE_EQ(picture->get_scale().x, side);
        int goals = 0;
        Node* scored = nullptr;
        gate->signal_goal.connect(gate, [&](Node* ball) {
            ++goals;
            scored = ball;
        });
        Football* ball = ball_into(area->get_global_position() + Vector2(c.from_line, 0));
        // Comparing with exactly 1, not with "at least 1", also catches a ball that is counted
        // again while it rests in the area during the second frame.
        EXPECT_EQ(goals, c.goal ? 1 : 0);
        if (c.goal) {
            EXPECT_EQ(scored, ball);
        }
        ball->queue_free();
    }
}

TEST_F(BallFixturesTest, AHoopScoresOncePerCooldownAndNeverFromBelow) {
    auto* hoop = place<BasketballHoop>("Building/BasketballHoop", {FIXTURE_X, FLOOR_Y});
    std::vector<String> goals;
    hoop->signal_Basketball_Goal.connect(hoop, [&](const String& text) { goals.push_back(text); });
    const Vector2 rim = hoop->get_global_position() + BasketballHoop::GOAL_AREA_AT;
    // Rising from below through the rim.
    throw_ball(rim + Vector2(0, 120), {0, -400}, false);
    // At 400 px a second the ball covers about 267 px in 40 frames: from 120 below the rim to well
    // above it. It has gone right through, so the empty list is down to its direction.
    run_frames(40);
    EXPECT_TRUE(goals.empty());
    // Two drops within one cooldown.
    throw_ball(rim + Vector2(0, -120), {0, 300}, false);
    // At 300 px a second the ball needs about 24 frames for the 120 px down to the rim, so 30
    // frames take it through. The second ball does the same about 30 frames later.
    run_frames(30);
    throw_ball(rim + Vector2(0, -120), {0, 300}, false);
    run_frames(30);
    EXPECT_EQ(goals.size(), 1u);
    // The first goal falls near frame 24. The cooldown must still hold here, near frame 60, and be
    // over 40 frames later, so the two checks fence in its length from both sides.
    EXPECT_TRUE(hoop->in_Cooldown);
    run_frames(40);
    EXPECT_FALSE(hoop->in_Cooldown);
    // Mission mode changes the text sent with the signal, not the scoring: the same drop gives ""
    // before and "Basketball_Goal" after.
    hoop->in_Mission_Mode = true;
    throw_ball(rim + Vector2(0, -120), {0, 300}, false);
    run_frames(30);
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0], "");
    EXPECT_EQ(goals[1], "Basketball_Goal");
}

TEST_F(BallFixturesTest, TheBoxGivesTheBallOfItsRowAboveItThenCoolsDown) {
    auto* box = place<BasketballStorageBox>("Building/BasketballStorageBox", {FIXTURE_X, FLOOR_Y},
                                            [](BasketballStorageBox* b) { b->Ball_Index = "N2"; });
    box->interact(player_);
    Football* ball = nullptr;
    // No frame has run since interact, so the ball must be added within the call itself. That is
    // also why its position can be compared exactly: nothing has moved it yet.
    for (Node* n : room_->get_children())
        if (auto* f = dynamic_cast<Football*>(n)) ball = f;
    ASSERT_NE(ball, nullptr);
    EXPECT_DOUBLE_EQ(ball->get_global_position().x, FIXTURE_X);
    EXPECT_DOUBLE_EQ(ball->get_global_position().y, FLOOR_Y - BasketballStorageBox::BALL_RISE);
    auto* shape = static_cast<CollisionShape*>(box->get_node_or_null("Interaction_Area/CollisionShape2D"));
    run_frames(1);
    EXPECT_TRUE(shape->is_disabled());
    // The cast cuts off a part frame, and the 2 extra frames cover that and the step in which the
    // shape is enabled again.
    run_frames(int(BasketballStorageBox::COOLDOWN * 60) + 2);
    EXPECT_FALSE(shape->is_disabled());
}

TEST_F(BallFixturesTest, ABoxWhoseRowHasNoPickUpGivesNothing) {
    auto* box = place<BasketballStorageBox>("Building/BasketballStorageBox", {FIXTURE_X, FLOOR_Y},
                                            [](BasketballStorageBox* b) { b->Ball_Index = "Z99"; });
    // The children are counted, not searched for a football, so a node of any kind left behind by
    // the refused row would show. The log line proves the box got as far as looking for the
    // pick-up.
    const size_t before = room_->get_children().size();
    box->interact(player_);
    run_frames(2);
    EXPECT_EQ(room_->get_children().size(), before);
    EXPECT_TRUE(log().contains("没有拾取场景"));
}

TEST_F(BallFixturesTest, ALauncherFiresAVolleyOfThreeAndASecondWorkRestartsTheCount) {
    // Both builders are swapped in before the launcher exists. They still build the real balls, so
    // the launcher works as usual while being counted.
    int* plain = count_instances(Baseball_Transmitter::BASEBALL, &Baseball::build);
    int* teaching = count_instances(Baseball_Transmitter::TEACHING_BASEBALL, &Baseball_M::build);
    auto* launcher = place<Baseball_Transmitter>("Building/Baseball_Transmitter", {FIXTURE_X, FLOOR_Y});
    launcher->interact(player_);
    // Four seconds are more than a volley takes, so the exact 3 also shows that the launcher stops
    // by itself.
    run_frames(240);
    EXPECT_EQ(*plain, 3);
    launcher->interact(player_);
    // The second volley is cut into after its first ball, at 3 + 1 = 4. The new interact starts
    // the count again, giving 4 + 3 = 7; had the old volley simply gone on, the total would be 6.
    ASSERT_TRUE(run_until([&] { return *plain == 4; }, 120));
    launcher->interact(player_);
    run_frames(240);
    EXPECT_EQ(*plain, 7);
    // In this mode a single shot takes the teaching ball, so the plain count has to stay at 7.
    launcher->Mission_Shoot_Mode = true;
    launcher->shoot_single();
    run_frames(60);
    EXPECT_EQ(*teaching, 1);
    EXPECT_EQ(*plain, 7);
}

}  // namespace
}  // namespace ff::game::test

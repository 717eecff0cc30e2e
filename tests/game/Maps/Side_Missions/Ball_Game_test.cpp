// The ball side games offline, on the real start maps: the start map readies
// once, the local player alone launches from a team area and wins the prize
// at the winning score, and a football goal sends the ball away until the
// next launch.
#include "engine/audio/AudioEvents.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BasketballHoop.h"
#include "game/Building/Football_Gate.h"
#include "game/Building/Helicopter.h"
#include "game/Maps/Side_Missions/Map_City_Football_01.h"
#include "game/Maps/Side_Missions/Map_City_Football_Start.h"
#include "game/Prop/Football/Football.h"
#include "tests/game/Maps/Side_Missions/Ball_Game_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

// Frames in one simulated second, the unit in which run_frames and run_until count.
constexpr int SECOND = 60;

TEST_F(BallGameTest, EachStartMapReadiesOnceWithItsGroundAndATakeHomeHelicopter) {
    const struct {
        const char* index;
        const char* ground;
    } games[] = {{"S3", FOOTBALL_GROUND}, {"S4", BASKETBALL_GROUND}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.index);
        // Set to true before each visit, so the false found later is the work of entering the
        // start map and not a leftover.
        global().Scrap_Prop_Back_to_Base = true;
        int ready = 0;
        // Connected before enter() so that a signal sent during loading is counted. It is cut
        // again within the round because the lambda holds a reference to `ready`, which ends with
        // the round.
        auto c = global().signal_Map_Ready.connect([&](const String&) { ++ready; });
        enter(g.index);
        // The extra frames give a second ready signal the chance to show up before the count is
        // checked.
        run_frames(10);
        c.disconnect();
        EXPECT_EQ(ready, 1);
        EXPECT_NE(ground(g.ground), nullptr);
        EXPECT_EQ(global().Map_Length, Map_City_Football_Start::MAP_LENGTH);
        EXPECT_FALSE(global().Scrap_Prop_Back_to_Base);
        EXPECT_EQ(AudioEvents::get()->get_state(Map_City_Football_Start::MUSIC_GROUP),
                  Map_City_Football_Start::MUSIC_STATE);
        auto* home = dynamic_cast<Helicopter*>(global().get_current_scene()->get_node_or_null("Helicopter_Leave"));
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->Mode, Helicopter::Leave_Map);
        EXPECT_EQ(home->Interactive_Project, "K_BACK_TO_BASE");
        // The next row is taken from the base too, so the round must get back there before the
        // loop goes on.
        global().back_to_base();
        ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Base"; }, 120));
        run_frames(5);
    }
}

TEST_F(BallGameTest, OfflineTheLocalPlayerOnBlueLaunchesAloneAndWinsThePrizeAtTwelve) {
    enter("S4");
    Ball_Game_Basic* g = ground(BASKETBALL_GROUND);
    ASSERT_NE(g, nullptr);
    Football_Game_Launcher* l = launcher(g);
    // Nobody is on a team yet, so even a lone player is refused.
    l->interact(player());
    EXPECT_TRUE(noticed("K_Ball_Game_Error_2/Red"));
    EXPECT_FALSE(l->Has_Launched);

    walk_into(blue_area(g));
    EXPECT_EQ(g->Blue_Team_List, Array{int64_t(player()->Player_Num)});
    const int money = data().Money;
    l->interact(player());
    EXPECT_TRUE(l->Has_Launched);
    EXPECT_TRUE(g->Game_is_On);
    EXPECT_TRUE(noticed("K_Ball_Game_Begin/Yellow"));

    auto* right_hoop = dynamic_cast<BasketballHoop*>(g->get_node_or_null("Environment/BasketballHoop2"));
    ASSERT_NE(right_hoop, nullptr);
    // Two goals more than needed: with a winning score of twelve, fourteen are emitted and twelve
    // count, all on the board opposite the hoop.
    for (int i = 0; i < g->Win_Score + 2; ++i) right_hoop->signal_Basketball_Goal.emit(String());
    EXPECT_EQ(left_board(g)->Score, g->Win_Score);
    EXPECT_EQ(right_board(g)->Score, 0);
    EXPECT_TRUE(g->GameOver);
    EXPECT_FALSE(g->Game_is_On);
    auto* fireworks = dynamic_cast<CPUParticles*>(g->get_node_or_null("Fireworks_L"));
    EXPECT_TRUE(fireworks->is_emitting());

    run_frames(int(Ball_Game_Basic::BONUS_DELAY * SECOND) + 2);
    EXPECT_EQ(data().Money, money + Ball_Game_Basic::BONUS);
    // The coins are made over time, so the test waits for the counter first and then compares it
    // with the coins really standing in the scene.
    ASSERT_TRUE(run_until([&] { return g->Bonus_Generated == g->Bonus_Num; }, 5 * SECOND));
    EXPECT_EQ(coins_in_scene(), g->Bonus_Num);
    const double mid = l->ball_position().x;
    for (Node* c : global().get_current_scene()->get_children())
        if (auto* coin = dynamic_cast<Coin*>(c)) {
            EXPECT_LE(std::abs(coin->get_global_position().x - mid), 448);
        }
    ASSERT_TRUE(run_until([&] { return !l->Has_Launched; }, 4 * SECOND));
    // The counter must still stand at Bonus_Num after the reset, so no coin is made beyond the
    // planned number.
    EXPECT_EQ(g->Bonus_Generated, g->Bonus_Num);

    // Launching after a won match begins a new one: the score, the GameOver flag and the fireworks
    // must all be back at their start.
    l->interact(player());
    EXPECT_EQ(left_board(g)->Score, 0);
    EXPECT_FALSE(g->GameOver);
    EXPECT_FALSE(fireworks->is_emitting());
}

TEST_F(BallGameTest, AFootballGoalSendsTheBallAwayAndTheNextLaunchBringsANewOne) {
    enter("S3");
    auto* g = ground<Map_City_Football_01>(FOOTBALL_GROUND);
    ASSERT_NE(g, nullptr);
    walk_into(blue_area(g));
    Football_Game_Launcher* l = launcher(g);
    l->interact(player());
    Node* scene = global().get_current_scene();
    auto* ball = dynamic_cast<Football*>(scene->get_node_or_null("Football_Goal"));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(g->Current_Ball, ball->get_instance_id());
    run_frames(1);
    EXPECT_LT(ball->get_linear_velocity().y, 0);

    // A second ball of the same scene that is not the one in Current_Ball: its goal must not
    // count, so the ground has to compare the ball itself and not just its type.
    auto* stranger = SceneRegistry::get().instance_as<Football>(Map_City_Football_01::BALL);
    scene->add_child(stranger);
    g->football_goal_L(stranger);
    EXPECT_EQ(left_board(g)->Score, 0);

    auto* right_gate = dynamic_cast<Football_Gate*>(g->get_node_or_null("Environment/Football_Gate2"));
    right_gate->signal_goal.emit(ball);
    EXPECT_EQ(left_board(g)->Score, 1);
    // Current_Ball stops naming a live ball as soon as the signal returns; the node gets one more
    // frame to leave the scene.
    EXPECT_FALSE(is_instance_valid(g->Current_Ball));
    run_frames(1);
    EXPECT_EQ(scene->get_node_or_null("Football_Goal"), nullptr);
    ASSERT_TRUE(run_until([&] { return !l->Has_Launched; }, 4 * SECOND));

    l->interact(player());
    EXPECT_NE(object_cast<Football>(g->Current_Ball), nullptr);
    // One goal does not end the match, so this launch brings a new ball and keeps the score,
    // unlike the launch after a win.
    EXPECT_EQ(left_board(g)->Score, 1);
}

}  // namespace
}  // namespace ff::game::test

// The power network as a whole, headless on the test layout: pulse timing,
// routing through the branch and the connector, breaks, outages and
// recovery, and the rays it casts.
#include "tests/game/Building/Trap/Cable_Network_Fixture.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/UI/Notice_Fixture.h"

#include <map>

namespace ff::game::test {
namespace {

constexpr int CABLE_DELAY_FRAMES = 6;  // 0.1 s

TEST_F(CableNetworkTest, TheFirstPulseSteps_OneCableDelayPerCable_AndCrossesTheBranchAtOnce) {
    std::map<String, int> lit_at;
    for (int frame = 0; frame < 120 && lit_at.size() < std::size(LIT); ++frame) {
        run_frames(1);
        // Only the first frame in which a part is lit is stored.
        for (const char* name : LIT)
            if (lit(name) && !lit_at.count(name)) lit_at[name] = frame;
    }
    // Must stop the test if a part never lit: reading a missing name from the map below would
    // insert 0 and compare against that.
    ASSERT_EQ(lit_at.size(), std::size(LIT));
    // The pair from Cable_3 to Cable_4 runs through the machine and the one from Cable_4 to
    // Cable_5 through the branch. Both must still take one cable delay, so neither adds time of
    // its own.
    for (auto [before, after] : {std::pair{"Cable_1", "Cable_2"}, {"Cable_2", "Cable_3"}, {"Cable_3", "Cable_4"},
                                 {"Cable_4", "Cable_5"}, {"Cable_5", "Cable_6"}}) {
        SCOPED_TRACE(cat(before, " -> ", after));
        EXPECT_NEAR(lit_at[after] - lit_at[before], CABLE_DELAY_FRAMES, 1);
    }
    // A machine and a branch pass power on the moment it comes.
    EXPECT_EQ(lit_at["Machine_1"], lit_at["Cable_3"] + (lit_at["Cable_4"] - lit_at["Cable_3"]));
    EXPECT_EQ(lit_at["Cable_5"], lit_at["Cable_7"]);
    EXPECT_EQ(lit_at["Cable_8"], lit_at["Cable_1"]);
}

TEST_F(CableNetworkTest, APulseOnTheFrameTheNetworkIsBuilt_FindsEveryNeighbour) {
    // No frame has run since the layout was laid, so the pulse itself must lead each piece to its
    // neighbours.
    generator()->recharge(generator());
    // The generator's Cable_1 and Cable_3 are sides of the generator, not the numbers of the
    // pieces: side 3 holds the layout's Cable_1 and side 1 its Cable_8.
    EXPECT_EQ(generator()->Cable_3, cable(1)->get_instance_id());
    EXPECT_EQ(generator()->Cable_1, cable(8)->get_instance_id());
    run_until([this] { return all_lit(); }, 60);
    EXPECT_TRUE(all_lit());
    EXPECT_EQ(cable(4)->Connected_Cable_2, branch()->get_instance_id());
    EXPECT_EQ(branch()->Cable_B1, cable(5)->get_instance_id());
    EXPECT_EQ(branch()->Cable_B2, cable(7)->get_instance_id());
}

TEST_F(CableNetworkTest, OnlyTheGeneratorCastsRaysOnceEveryPieceHasFoundItsNeighbours) {
    // Both runs must be lit first, since a piece still looking for its neighbour would add rays of
    // its own to the count.
    ASSERT_TRUE(run_until([this] { return all_lit() && run_lit(); }, 120));
    const int64_t before = ray_queries();
    constexpr int FRAMES = 150;  // past the next pulse
    run_frames(FRAMES);
    // The generator's four, and the beams of the trip-wire and the
    // projector, which are their eyes.
    EXPECT_EQ(ray_queries() - before, 6 * FRAMES);
}

TEST_F(CableNetworkTest, PowerComingUpALeg_ReachesTheTrunkOnly) {
    quiet();
    // The sender tells the branch which leg the power came from. The trunk must be lit within the
    // call, and the other leg must stay dark.
    branch()->recharge(cable(5));
    EXPECT_TRUE(cable(4)->Activated);
    EXPECT_FALSE(cable(7)->Activated);
}

TEST_F(CableNetworkTest, ARunEndIsLitButPassesNothing) {
    quiet();
    cable(6)->recharge(nullptr);
    // Five times the cable delay, so power passed back to Cable_5 would have shown by now.
    run_frames(30);
    EXPECT_TRUE(cable(6)->Activated);
    EXPECT_FALSE(cable(5)->Activated);
    EXPECT_FALSE(object_from_id(cable(6)->Connected_Cable_1));
}

TEST_F(CableNetworkTest, AfterACableOfOneLegIsGone_TheNextPulseLightsAllUpToTheBreak) {
    ASSERT_TRUE(run_until([this] { return all_lit(); }, 120));
    const ObjectId broken = cable(6)->get_instance_id();
    cable(6)->damage(3);
    ASSERT_TRUE(run_until([broken] { return !object_from_id(broken); }, 120));
    // Waiting for the dark first matters: Cable_5 was lit before the break, and without this step
    // the next wait would succeed on the old light.
    ASSERT_TRUE(run_until([this] { return !lit("Cable_5"); }, 120));
    ASSERT_TRUE(run_until([this] { return lit("Cable_5"); }, 200));
    run_frames(30);
    for (const char* name : {"Cable_4", "Cable_5", "Cable_7", "Machine_2"}) EXPECT_TRUE(lit(name)) << name;
}

TEST_F(CableNetworkTest, AnOrderWaitingInACableWhenAnOutageComes_IsDropped) {
    ASSERT_TRUE(run_until([this] { return all_lit(); }, 120));
    generator()->switch_off();
    // The order is held back by the cable's delay, and the outage comes in the same frame, before
    // it can go on. The generator is off, so no new pulse interferes.
    cable(2)->pass_order(true, cable(1));
    cable(2)->power_outage();
    bool passed = false;
    for (int i = 0; i < 30; ++i) {
        run_frames(1);
        // Looked at on every frame, because the animation could have come and gone by the end of
        // the wait.
        passed = passed || shows_order(cable(3));
    }
    EXPECT_FALSE(passed);
}

TEST_F(CableNetworkTest, AnOutageAtABranchThatMetNoOtherMessage_EndsThere) {
    quiet();
    // Lit by hand so that an outage passed on by the branch would show as this cable going dark.
    cable(4)->Activated = true;
    branch()->power_outage();
    run_frames(30);
    EXPECT_FALSE(branch()->has_Connected);
    EXPECT_TRUE(cable(4)->Activated);
}

TEST_F(CableNetworkTest, AConnectorWithOneSideEmpty_PassesAnOutageButNoPowerNorOrder) {
    quiet();
    connector()->recharge(nullptr);
    run_frames(20);
    EXPECT_FALSE(cable(8)->Activated);
    EXPECT_FALSE(object_from_id(connector()->Connected_Cable_1));
    // Lit by hand, because the connector passes it no power and the outage further down needs
    // something to put out.
    cable(8)->Activated = true;
    connector()->pass_order(true, nullptr);
    bool passed = false;
    for (int i = 0; i < 20; ++i) {
        run_frames(1);
        passed = passed || shows_order(cable(8));
    }
    EXPECT_FALSE(passed);
    connector()->power_outage();
    // 30 frames are 0.5 s, short of the 0.6 s wait; the 12 frames that follow bring it to 0.7 s,
    // past the wait.
    run_frames(30);
    EXPECT_TRUE(cable(8)->Activated) << "the outage waits 0.6 s";
    run_frames(12);
    EXPECT_FALSE(cable(8)->Activated);
}

TEST_F(CableNetworkTest, ACableTypeOutsideTheSixIsLoggedAndFallsBackToCable01) {
    run_frames(1);
    cable(5)->set_type(6);
    EXPECT_EQ(cable(5)->get_type(), Cable::Cable01);
    EXPECT_EQ(cable(5)->RayCast_2, "RayCast_3");
    EXPECT_EQ(log().count("电缆类型无效"), 1);
}

TEST_F(CableNetworkTest, APulseReachingACableWithADeliveryPending_RestartsItsDelay) {
    quiet();
    cable(1)->recharge(generator());
    run_frames(3);
    // The first pulse would be delivered at frame 6; this one at frame 3 moves that to frame 9.
    // The cable beyond must be dark at frame 7, after the old time, and lit at frame 10.
    cable(1)->recharge(generator());
    run_frames(CABLE_DELAY_FRAMES - 2);
    EXPECT_FALSE(cable(2)->Activated);
    run_frames(3);
    EXPECT_TRUE(cable(2)->Activated);
}

TEST_F(CableNetworkTest, SwitchingTheGeneratorOffAndOn_RelightsEverything) {
    ASSERT_TRUE(run_until([this] { return all_lit(); }, 120));
    generator()->switch_off();
    ASSERT_TRUE(run_until([this] { return all_dark(); }, 120));
    // Long enough for another pulse to have come, so the dark shows that a generator switched off
    // sends none.
    run_frames(150);
    EXPECT_TRUE(all_dark());
    generator()->switch_on();
    EXPECT_TRUE(run_until([this] { return all_lit(); }, 120));
}

TEST_F(CableNetworkTest, ADestroyedGeneratorLeavesTheNetworkDark) {
    ASSERT_TRUE(run_until([this] { return all_lit(); }, 120));
    // The damage equals all the health left, so one hit destroys it whatever its starting health
    // is.
    generator()->damage(generator()->Health);
    EXPECT_TRUE(generator()->is_Dead);
    ASSERT_TRUE(run_until([this] { return all_dark(); }, 120));
    run_frames(150);
    EXPECT_TRUE(all_dark());
    // Using the wreck, here with no user at all, must not start it again: it stays closed and the
    // network dark.
    generator()->interact(nullptr);
    EXPECT_TRUE(generator()->is_Closed);
    EXPECT_TRUE(all_dark());
}

}  // namespace
}  // namespace ff::game::test

namespace ff::game::test {
namespace {

// Built on the game fixture instead of the cable room, because the notice needs a real player with
// its UI.
class GeneratorWreckTest : public GameFixture {};

TEST_F(GeneratorWreckTest, UsingTheWreckShowsUnavailableInRed) {
    run_frames(1);
    global().start_teach_level();
    Character_Player_Control* player = global().get_player();
    ASSERT_TRUE(player && player->UI && player->UI->Notification_S_UI);
    auto* generator = SceneRegistry::get().instance_as<Generator>("Building/Trap/Generator");
    generator->set_position({-5000, -5000});
    global().get_current_scene()->add_child(generator);
    run_frames(2);
    // The generator has to be a wreck before the player uses it, since the red notice is the
    // answer to using a destroyed one.
    generator->damage(generator->Health);
    generator->interact(player);
    EXPECT_TRUE(generator->is_Closed);
    EXPECT_TRUE(shows_notice(*player->UI->Notification_S_UI, "K_IP_Unavailable", "Red"));
}

}  // namespace
}  // namespace ff::game::test

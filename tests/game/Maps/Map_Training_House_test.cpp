// The walk between the base and the training house through the storehouse
// gates, offline: where the player comes out, what goes with the old scene,
// when each map's "Map_Ready" comes, and the house's start hook and drop zone.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Player_Camera.h"
#include "game/Maps/Map_Training_House.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <vector>

namespace ff::game::test {
namespace {

using G = Storehouse_Gate;

// Starts each test at the base. Gates are found by path in the current scene, so the same path
// names the base's gate or the house's, depending on where the player is.
class TrainingHouseTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
    }
    Node* scene() { return global().get_current_scene(); }
    G* gate(const char* path) { return scene() ? dynamic_cast<G*>(scene()->get_node_or_null(path)) : nullptr; }
    // A missing gate gives (-1, -1), which lets a position check fail with a message where a null
    // pointer would crash the test.
    Vector2 gate_at(const char* path) {
        G* g = gate(path);
        return g ? g->get_global_position() : Vector2{-1, -1};
    }
    // Works the gate at `path` of the current scene; the swap ends a frame later.
    void pass(const char* path) {
        G* g = gate(path);
        ASSERT_NE(g, nullptr) << path;
        // Ids are taken before the gate is worked because the gate and its scene are gone after
        // the swap; an id can still be looked up then and gives null, while a pointer could not be
        // used.
        const ObjectId used = g->get_instance_id();
        const ObjectId old = scene()->get_instance_id();
        g->interact(player());
        run_frames(2);
        EXPECT_EQ(object_cast<Node>(used), nullptr);
        EXPECT_EQ(object_cast<Node>(old), nullptr);
    }
    // A squad chick following the player in the current scene.
    Character_Chick* follower() {
        // The chick becomes a child of the current scene and is also listed as a follower, so both
        // the scene's end and the player's list have to be dealt with on the way back.
        auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
        chick->set_position(player()->get_global_position());
        scene()->add_child(chick);
        player()->FollowerList.push_back(Variant(static_cast<Object*>(chick)));
        return chick;
    }
};

// Where a player stands, give or take the floor's settling.
void expect_at(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1);
    EXPECT_NEAR(got.y, want.y, 1);
}

struct Gate_Case {
    const char* name;
    const char* from;
    const char* arrives_in;
    const char* at;
};

TEST_F(TrainingHouseTest, EachGateLeadsToTheOtherMapsGateOfItsSideWithoutTheSceneChange) {
    // The rows form one walk and cannot be reordered freely: each starts in the map where the row
    // before arrived, from the base to the house and back, twice.
    const std::vector<Gate_Case> walk = {
        {"base left entrance", G::LEFT_GATE, "Map_Training_House", G::LEFT_GATE},
        {"house right exit", G::RIGHT_GATE, "Map_Base", G::RIGHT_GATE},
        {"base right entrance", G::RIGHT_GATE, "Map_Training_House", G::RIGHT_GATE},
        {"house left exit", G::LEFT_GATE, "Map_Base", G::LEFT_GATE},
    };
    for (const Gate_Case& step : walk) {
        SCOPED_TRACE(step.name);
        pass(step.from);
        ASSERT_NE(scene(), nullptr);
        EXPECT_EQ(scene()->get_name(), step.arrives_in);
        EXPECT_EQ(player()->get_parent(), scene());
        expect_at(player()->get_global_position(), gate_at(step.at));
    }
    // Neither the log line of the ordinary scene change nor any mention of its start mark may
    // appear, which shows that the gates take another way.
    EXPECT_FALSE(log().contains("切换场景至"));
    EXPECT_FALSE(log().contains("BeginningPosition"));
}

TEST_F(TrainingHouseTest, TheHousesMapReadyComesBeforeThePlayerIsPlacedAndTheBasesAfter) {
    std::vector<std::pair<String, Vector2>> readies;
    // Name and position are copied at the moment of the signal, since the player may be moved
    // right after it.
    global().signal_Map_Ready.connect(&global(), [&](const String&) {
        readies.emplace_back(scene()->get_name(), player()->get_global_position());
    });
    // Where the player stands in the base before the walk; the house's report must still find the
    // player there, not yet at the gate.
    const Vector2 at_base_gate = player()->get_global_position();
    pass(G::RIGHT_GATE);
    ASSERT_EQ(readies.size(), 1u);
    EXPECT_EQ(readies[0].first, "Map_Training_House");
    expect_at(readies[0].second, at_base_gate);
    pass(G::RIGHT_GATE);
    // The base reports after the player is placed, so one frame more than pass() runs is allowed
    // for it.
    run_frames(1);
    ASSERT_EQ(readies.size(), 2u);
    EXPECT_EQ(readies[1].first, "Map_Base");
    expect_at(readies[1].second, gate_at(G::RIGHT_GATE));
}

TEST_F(TrainingHouseTest, ASecondGateWorkedBeforeTheSwapEndsBuildsNoSecondMap) {
    // No frame runs between the two calls, so the second gate is worked while the first swap is
    // still under way.
    gate(G::LEFT_GATE)->interact(player());
    gate(G::RIGHT_GATE)->interact(player());
    run_frames(2);
    int houses = 0;
    // Houses are counted among the root's children, where a second map would show even if it were
    // not the current scene.
    for (Node* top : root()->get_children()) houses += dynamic_cast<Map_Training_House*>(top) != nullptr;
    EXPECT_EQ(houses, 1);
    // The gate worked first decides where the player comes out.
    expect_at(player()->get_global_position(), gate_at(G::LEFT_GATE));
    pass(G::LEFT_GATE);
    EXPECT_EQ(scene()->get_name(), "Map_Base");
}

TEST_F(TrainingHouseTest, TheHouseSetsTheCameraLimitAndStopsTheScrapRemoval) {
    // Set by hand so that the check below can see the house clear it.
    global().Scrap_Prop_Back_to_Base = true;
    pass(G::LEFT_GATE);
    EXPECT_EQ(global().Map_Length, Map_Training_House::MAP_LENGTH);
    EXPECT_FALSE(global().Scrap_Prop_Back_to_Base);
    EXPECT_TRUE(log().contains("地图准备完毕"));
}

TEST_F(TrainingHouseTest, SquadChicksAreFreedOnTheWayBackToTheBase) {
    pass(G::LEFT_GATE);
    const ObjectId chick = follower()->get_instance_id();
    run_frames(1);
    // The second pass leads back to the base. The chick's id must then give null, and the list
    // must not keep an entry for it.
    pass(G::LEFT_GATE);
    EXPECT_EQ(object_cast<Node>(chick), nullptr);
    EXPECT_EQ(player()->FollowerList.size(), 0);
}

TEST_F(TrainingHouseTest, TheDropZoneReportsAnyBodyOnlyWhileSwitchedOn) {
    pass(G::LEFT_GATE);
    auto* house = dynamic_cast<Map_Training_House*>(scene());
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->Detect_Chick_Area, nullptr);
    int arrived = 0;
    house->signal_Chick_Arrived.connect(house, [&](const String& m) {
        EXPECT_EQ(m, "Chick_Arrived");
        ++arrived;
    });
    const Vector2 zone = house->Detect_Chick_Area->get_global_position();
    player()->set_global_position(zone);
    // The zone starts switched off, so a body standing in it goes unreported.
    run_frames(2);
    EXPECT_EQ(arrived, 0);
    // The player leaves before the zone is switched on, so that the report comes from a fresh
    // entry and is counted once.
    player()->set_global_position({zone.x - 2000, 0});
    run_frames(2);
    static_cast<CollisionShape*>(house->Detect_Chick_Area->get_node("CollisionShape2D"))->set_disabled(false);
    player()->set_global_position(zone);
    run_frames(2);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace ff::game::test

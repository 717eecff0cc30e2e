// Storage boxes searched offline by the real player, through the room the
// treasure boxes use: what each box draws, what a search throws out and how
// it leaves, and the placeholder that becomes a container on Map_Ready.
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/Building/Furniture/File_Cabinets01.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Building/Random_Storage_Box.h"
#include "game/Character/Character_Player_Control.h"
#include "tests/game/Prop/Treasure_Box/Treasure_Box_Fixture.h"

#include <algorithm>
#include <functional>
#include <map>

namespace ff::game::test {
namespace {

// The room notes coins and catalogue pick-ups: a box of coins only.
void coins_only(Storage_Box* b) { b->Ammo_Num = b->Blood_Bottle_Num = b->Energy_Drink_Num = 0; }

// Adds a way to place a storage box in the treasure box room and a way to search it. The room
// records what is thrown out, and indexes() gives those records as prop indexes.
class StorageBoxTest : public TreasureBoxTest {
protected:
    // Places a box beside the player and returns it; the room owns it from then on. The optional
    // set function changes the box before it enters the room.
    Storage_Box* box(const String& path = "Building/Furniture/Cabinets02", std::function<void(Storage_Box*)> set = {}) {
        auto* b = SceneRegistry::get().instance_as<Storage_Box>(path);
        EXPECT_NE(b, nullptr);
        // Must come before add_child, because the box draws its contents on entering; counts
        // changed later would not affect that draw.
        if (set) set(b);
        b->set_position({0, FLOOR_Y});
        room_->add_child(b);
        run_frames(2);
        return b;
    }
    // Returns only what this search threw out. The rum level is set each time, so a level from an
    // earlier search cannot add coins.
    std::vector<String> search(Storage_Box* b, int rum = 0) {
        player_->Rum_Level = rum;
        spilled_.clear();
        b->interact(player_);
        run_frames(2);
        return indexes();
    }
};

TEST_F(StorageBoxTest, TheDefaultPoolDrawsEachOfItsFourAboutOneInFour) {
    // A fixed seed makes the 2000 draws repeatable. Four equal chances give 500 each, and the
    // margin of 80 is about four standard deviations.
    Rng::global().seed(5);
    std::map<String, int> seen;
    Storage_Box* b = box();
    for (int i = 0; i < 2000; ++i) {
        b->select_treasure();
        // Each draw replaces the last one. If draws piled up, the list would grow past one entry.
        ASSERT_EQ(b->Current_Treasure_List.size(), 1);
        ++seen[b->Current_Treasure_List[0].as_string()];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const char* id : {"R7", "R8", "R10", "S1"}) EXPECT_NEAR(seen[id], 500, 80) << id;
}

TEST_F(StorageBoxTest, ASearchGivesWhatTheBoxHoldsPlusACoinPerRumLevel) {
    // Leaves the pool without its four default kinds. A search then gives nothing but the rum
    // coins, unless a row adds something of its own.
    const auto zero_counts = [](Storage_Box* b) {
        b->Coin_Num = b->Ammo_Num = b->Blood_Bottle_Num = b->Energy_Drink_Num = 0;
    };
    const struct {
        const char* name;
        std::function<void(Storage_Box*)> set;
        int rum;
        std::vector<String> given;  // sorted
    } rows[] = {
        {"all counts 0", zero_counts, 2, {"R7", "R7"}},
        {"intelligence, whatever the counts",
         [](Storage_Box* b) {
             // These counts would give a large pool and six draws, but the intelligence replaces
             // them all. R5 is the key intelligence, and the single R7 is the coin for rum level
             // 1.
             b->Herb_Num = 5;
             b->Treasure_Num = 6;
             b->has_Intelligence = true;
             b->Intelligence_Type = Storage_Box::Key;
         },
         1,
         {"R5", "R7"}},
        {"main intelligence", [](Storage_Box* b) { b->has_Intelligence = true; b->Intelligence_Type = Storage_Box::Main; },
         0, {"R6"}},
        {"one herb drawn three times",
         [zero_counts](Storage_Box* b) {
             // The default kinds are cleared first, so one herb is the whole pool. Three draws all
             // give R2, which shows that a draw does not use up the pool.
             zero_counts(b);
             b->Herb_Num = 1;
             b->Treasure_Num = 3;
         },
         0,
         {"R2", "R2", "R2"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Storage_Box* b = box("Building/Furniture/Cabinets02", row.set);
        std::vector<String> got = search(b, row.rum);
        // The expected lists are sorted, so the order in which the items come out does not matter
        // here.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, row.given);
        EXPECT_TRUE(b->Has_been_Plundered);
        // Removed before the next row, so that the player always has just one box in reach.
        b->queue_free();
        run_frames(1);
    }
}

TEST_F(StorageBoxTest, ABoxMadeTheIntelligenceSpotAfterItsDrawGivesTheIntelligenceOnly) {
    Storage_Box* b = box("Building/Furniture/Crate02");
    ASSERT_EQ(b->Current_Treasure_List.size(), 2);
    b->has_Intelligence = true;
    b->Intelligence_Type = Storage_Box::Normal;
    // The box had already drawn two items. Drawing again after the change replaces them, so only
    // R4 comes out.
    b->select_treasure();
    EXPECT_EQ(search(b), std::vector<String>{"R4"});
}

TEST_F(StorageBoxTest, LootLeavesFortyAboveAtFourHundredAndASecondSearchDoesNothing) {
    Storage_Box* b = box("Building/Furniture/Cabinets02", coins_only);
    ASSERT_EQ(search(b).size(), 1u);
    auto* item = object_cast<RigidBody>(spilled_[0].body);
    ASSERT_NE(item, nullptr);
    // The item has flown for two frames by now, so the limits are loose: close to the box sideways
    // and clearly above the floor.
    EXPECT_NEAR(item->get_global_position().x, 0, 12);
    EXPECT_LT(item->get_global_position().y, FLOOR_Y - 20);
    // The search turns the area off, so the box is no longer offered; the direct call below shows
    // that the box itself refuses as well.
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(b->get_node("Treasure_Box_Area/CollisionShape2D"))->is_disabled());
    EXPECT_TRUE(search(b).empty());
}

TEST_F(StorageBoxTest, TheSearchIsOfferedToThePlayerAndTheInteractActionSearches) {
    Storage_Box* b = box("Building/Furniture/Cabinets02", coins_only);
    // Set by the box's area during the frames that box() runs. The interact action needs it to
    // find the box, unlike the direct calls in the other tests.
    EXPECT_EQ(player_->Current_interactive_projects, "Interactive_Building");
    interact();
    run_frames(2);
    EXPECT_TRUE(b->Has_been_Plundered);
    EXPECT_EQ(indexes(), std::vector<String>{"R7"});
}

TEST_F(StorageBoxTest, ALootRowWithoutAPickUpIsSkippedAndTheBoxStillCountsAsPlundered) {
    Storage_Box* b = box();
    // Replaces the draw with an index that has no row, so the search has an item that it cannot
    // make.
    b->Current_Treasure_List = Array{"NO_SUCH_ROW"};
    EXPECT_TRUE(search(b).empty());
    EXPECT_TRUE(b->Has_been_Plundered);
}

TEST_F(StorageBoxTest, TheFileCabinetShowsOneOfItsTwoPictures) {
    auto* b = dynamic_cast<File_Cabinets01*>(box("Building/Furniture/File_Cabinets01"));
    ASSERT_NE(b, nullptr);
    run_frames(10);
    const String shown = dynamic_cast<Sprite*>(b->get_node("Sprite"))->get_texture_path();
    // The choice is random, so either picture is right.
    EXPECT_TRUE(shown == b->Sprite_List[0].as_string() || shown == b->Sprite_List[1].as_string()) << shown;
}

TEST_F(StorageBoxTest, TheRandomBoxDropsItsMarkerAndBecomesOneContainerOnMapReady) {
    Rng::global().seed(3);
    auto* spot = SceneRegistry::get().instance_as<Random_Storage_Box>("Building/Random_Storage_Box");
    room_->add_child(spot);
    run_frames(1);
    EXPECT_EQ(spot->get_node_or_null("ColorRect"), nullptr);
    EXPECT_EQ(spot->get_child_count(), 0);
    global().Map_Ready();
    // The second signal must find the spot already filled, or there would be two containers.
    global().Map_Ready();
    ASSERT_EQ(spot->get_child_count(), 1);
    const String made = spot->get_child(0)->get_name();
    bool listed = false;
    // The name has to match the whole last part of a listed path. Without the slash, a name that
    // is merely the end of a longer one would match too.
    for (const Variant& path : spot->Storage_Box_List) listed |= path.as_string().ends_with(cat("/", made));
    EXPECT_TRUE(listed) << made;
}

TEST_F(StorageBoxTest, EverySceneOfTheRandomBoxListIsKnown) {
    // Never enters a scene; only the list it is constructed with is read.
    Random_Storage_Box spot;
    for (const Variant& path : spot.Storage_Box_List) {
        Node* made = SceneRegistry::get().instance(path.as_string());
        EXPECT_NE(made, nullptr) << path.as_string().c_str();
        // The instance was never given a parent, so the test frees it itself. After a failed
        // lookup this deletes null, which does nothing.
        delete made;
    }
}

}  // namespace
}  // namespace ff::game::test

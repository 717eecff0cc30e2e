// The random-content placeholders: houses and obstacles counted into the
// start map, rolled at step 5, their lists trimmed alike on every machine,
// and the house's markers handed to its brick for the same room.
#include "engine/core/Rng.h"
#include "game/Building/BricksBuildings/Bricks_House.h"
#include "game/Building/BricksBuildings/Random_House.h"
#include "game/Building/Trap/Bunker.h"
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "tests/game/Maps/Map_Brick_Fixture.h"

#include <set>

namespace ff::game::test {
namespace {

// Enough draws to judge the spread: 60 even draws from 27 names meet about 24 of them, while the
// test asks for more than 27 / 2 = 13.
constexpr int SEEDS = 60;

class RandomHouseTest : public MapBrickTest {
protected:
    // A bare brick (no layout placeholders) holding `child`.
    template <class T>
    T* in_brick(Node* child, int k = 0) {
        // The child goes into the brick before the brick goes into the map, so a placeholder
        // entering the tree already has its brick as parent.
        auto* brick = new Map_Brick();
        brick->add_child(child);
        add_brick(brick, Map_Brick::WIDTH * k, k);
        return static_cast<T*>(child);
    }
    Random_House* house(Random_House::House_Sizes size, bool safe = false) {
        auto* h = static_cast<Random_House*>(Random_House::build());
        h->House_Size = size;
        h->Safe_House = safe;
        return in_brick<Random_House>(h);
    }
    Random_Obstacle* obstacle(bool metal = true, bool face_right = false) {
        auto* o = static_cast<Random_Obstacle*>(Random_Obstacle::build());
        o->Has_Metal = metal;
        o->Face_Right = face_right;
        return in_brick<Random_Obstacle>(o);
    }
    // The content placed under `placeholder`, by name; "" when none.
    static String content(Node* placeholder, const char* skip = "Timer") {
        // Nodes waiting to be freed are passed over, since they stay among the children until the
        // frame ends. The placeholder's own Timer is no content either.
        for (Node* n : placeholder->get_children())
            if (!n->is_queued_for_deletion() && n->get_name() != skip) return n->get_name();
        return String();
    }
    static int houses_under(Node* placeholder) {
        int n = 0;
        for (Node* child : placeholder->get_children()) n += dynamic_cast<Bricks_House*>(child) != nullptr;
        return n;
    }
    void roll() {
        // This emits the map's signal directly instead of running the start steps up to it; the
        // frame lets the placeholders finish.
        map_->signal_Random_House_generate.emit();
        run_frames(1);
    }
};

TEST_F(RandomHouseTest, PlaceholdersRollWithinTheirTrimmedLists) {
    struct Case {
        const char* what;
        std::function<Node*()> make;
        // `never` holds the names trimmed from the list, and list_size is what is left after
        // trimming.
        std::set<String> never;
        size_t list_size;
    };
    const Case cases[] = {
        {"a safe-house small house", [this] { return house(Random_House::S, true); },
         {"Small_House16", "Small_House17", "Small_House18"}, 27},
        {"an obstacle without metal", [this] { return obstacle(false); }, {"Bunker", "Fence_Obstacle_3"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<String> seen;
        for (int seed = 1; seed <= SEEDS; ++seed) {
            Node* placeholder = c.make();
            // Seeded after the placeholder is made, so nothing drawn while building it can shift
            // the roll, and a failing seed can be repeated.
            Rng::global().seed(seed);
            roll();
            const String made = content(placeholder);
            EXPECT_NE(made, "");
            EXPECT_EQ(c.never.count(made), 0u) << made;
            seen.insert(made);
            placeholder->get_parent()->queue_free();
            // The old brick is only queued for deletion, so the room's list is emptied by hand and
            // the frame then frees the brick before the next seed adds its own.
            map_->Map_Bricks_Current_Room.clear();
            run_frames(1);
        }
        EXPECT_GT(seen.size(), c.list_size / 2) << "the draw is not spread over the list";
        EXPECT_EQ(map_->All_Random_House_Num, 0);
    }
    // These two are never rolled: the trimming is already done once the placeholder is in the
    // tree, before any draw.
    EXPECT_EQ(house(Random_House::S, true)->House_List_S.size(), 27);
    EXPECT_EQ(obstacle(false)->Obstacle_List.size(), 7);
}

TEST_F(RandomHouseTest, AFacingRightObstacleTurnsOnlyTheBunkersAndMirrorsOneThornRow) {
    // This one never enters the tree and so serves as the plain list. The placed obstacles keep
    // their metal, so their lists have the same entries and index i means the same in both.
    const Random_Obstacle lists;
    for (int64_t i = 0; i < lists.Obstacle_List.size(); ++i) {
        Random_Obstacle* o = obstacle(true, true);
        o->set_obstacle_index(int(i));
        // The obstacle just made is added last, behind whatever children the placeholder already
        // had.
        Node* made = o->get_child(o->get_child_count() - 1);
        const String name = made->get_name();
        SCOPED_TRACE(name);
        if (auto* bunker = dynamic_cast<Bunker*>(made)) {
            EXPECT_TRUE(bunker->Face_Right);
            EXPECT_GT(bunker->Direction_V2.x, 0);
        }
        const double scale_x = static_cast<Node2D*>(made)->get_scale().x;
        // A bunker turns through Face_Right and its direction and keeps scale 1.
        // Wood_Thorn_Obstacle_2 is the one mirrored by scale; an entry doing both would be turned
        // twice.
        EXPECT_EQ(scale_x, name == "Wood_Thorn_Obstacle_2" ? -1.0 : 1.0);
    }
}

TEST_F(RandomHouseTest, AHouseModeObstacleIsUncountedAndRollsOnItsTimer) {
    auto* o = static_cast<Random_Obstacle*>(Random_Obstacle::build());
    // Set before the obstacle enters the tree, because that is when a placeholder is counted into
    // the map.
    o->In_Random_House_Mode = true;
    in_brick<Random_Obstacle>(o);
    EXPECT_EQ(map_->All_Random_House_Num, 0);
    EXPECT_EQ(content(o), "");
    // No roll() here: the obstacle has to fill itself once its own wait is over.
    run_frames(int(Random_Obstacle::HOUSE_MODE_WAIT * 60) + 2);
    EXPECT_NE(content(o), "");
    EXPECT_EQ(map_->All_Random_House_Num, 0);
}

TEST_F(RandomHouseTest, ADiscardedAlternativesPlaceholdersAreUncountedBeforeTheRoll) {
    // The layout: a house and an obstacle in the brick, a house in one
    // alternative and an obstacle in the other.
    Map_Brick* brick = plain_brick(0, 1);
    // Two placeholders in the brick and one in each alternative make 4. Whichever alternative is
    // dropped takes one with it, leaving 3, and the roll brings that to 0. A missed count-out
    // would leave the map waiting for a placeholder that is gone.
    EXPECT_EQ(map_->All_Random_House_Num, 4);
    Rng::global().seed(3);
    map_->signal_set_Map_Branch.emit();
    run_frames(2);
    EXPECT_EQ(map_->All_Random_House_Num, 3);
    roll();
    EXPECT_EQ(map_->All_Random_House_Num, 0);
    EXPECT_NE(content(brick->get_node("Random_House")), "");
}

TEST_F(RandomHouseTest, APlaceholderFreedAfterTheSceneChangeCountsOutOfItsOwnRoom) {
    Random_House* h = house(Random_House::S);
    EXPECT_EQ(map_->All_Random_House_Num, 1);
    auto* next = new Map_Start();
    room_->add_child(next);
    // The current scene changes while the house still belongs to the old map. A count-out that
    // looked up the current scene would leave 1 in the old map and take the new one to -1.
    global().CurrentScene = next->get_instance_id();
    h->get_parent()->queue_free();
    run_frames(1);
    EXPECT_EQ(map_->All_Random_House_Num, 0);
    EXPECT_EQ(next->All_Random_House_Num, 0);
    global().CurrentScene = map_->get_instance_id();
}

TEST_F(RandomHouseTest, AHousesMarkersServeItsBrickInTheSameRoom) {
    Random_House* h = house(Random_House::L);
    auto* brick = static_cast<Map_Brick*>(h->get_parent());
    // Taken before the roll, as the brick may have birth points of its own; only the growth comes
    // from the house.
    const int64_t spawns = brick->Enemy_BirthPoint_List.size();
    roll();
    EXPECT_GT(brick->Enemy_BirthPoint_List.size(), spawns);
    ASSERT_FALSE(brick->Treasure_pos_List.empty());
    for (const char* footprint : {"Size_Sprite", "Size_Sprite2", "Size_Sprite3"})
        EXPECT_EQ(h->get_node_or_null(footprint), nullptr);
    // Its door obstacle is no part of the count and comes on its own timer.
    EXPECT_EQ(map_->All_Random_House_Num, 0);
    Node* door = nullptr;
    // The door obstacle is a child of the built house, not of the placeholder, so the house has to
    // be found first.
    for (Node* c : h->get_children())
        if (auto* built = dynamic_cast<Bricks_House*>(c)) door = built->get_node_or_null("Random_Obstacle");
    ASSERT_NE(door, nullptr);
    run_frames(int(Random_Obstacle::HOUSE_MODE_WAIT * 60) + 2);
    EXPECT_NE(content(door), "");
    global().Current_Intelligence = Dictionary{{"Treasure_Mode", "C"}};
    // Runs on the brick's list, so content in any marker shows that the markers handed over by the
    // house really take part in the map's treasure step.
    map_->create_treasure();
    int cages = 0;
    for (const Variant& v : brick->Treasure_pos_List)
        cages += object_cast<Treasure_Generate_Pos>(v.as_object_id())->has_content();
    EXPECT_GT(cages, 0);
}

TEST_F(RandomHouseTest, AHouseWithoutItsBrickGivesNoMarkersAndSaysSo) {
    Random_House* h = house(Random_House::M);
    // Changed after the house has entered the tree, so the path is followed only at the roll. The
    // real parent must stay empty: the house does not fall back on it.
    h->Map_Node = "../No_Brick";
    auto* brick = static_cast<Map_Brick*>(h->get_parent());
    roll();
    EXPECT_TRUE(brick->Treasure_pos_List.empty());
    EXPECT_EQ(log().count("没有所属砖块"), 1);
}

TEST_F(RandomHouseTest, ABadOrRepeatedIndexIsDropped) {
    Random_House* h = house(Random_House::S);
    h->generate_house_index(30);
    h->generate_house_index(-1);
    EXPECT_EQ(houses_under(h), 0);
    h->generate_house_index(0);
    h->generate_house_index(1);
    EXPECT_EQ(houses_under(h), 1);
    EXPECT_NE(h->get_node_or_null("Small_House"), nullptr);
    // Three of the four calls are refused: 30 and -1 for their range, and 1 because index 0 has
    // already filled the house.
    EXPECT_EQ(log().count("无效或重复的 generate_house_index 序号"), 3);
    Random_Obstacle* o = obstacle();
    o->set_obstacle_index(9);
    EXPECT_TRUE(log().contains("无效或重复的 set_obstacle_index 序号"));
}

}  // namespace
}  // namespace ff::game::test

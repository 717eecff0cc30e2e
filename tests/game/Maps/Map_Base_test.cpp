// The base as the player comes home to it: the ordered parcels as cartons,
// the carried resources stored, the timer's scrap removal, the start hook and
// the shops' unlock reads.
#include "game/Building/Laboratory.h"
#include "game/Maps/Map_Base.h"
#include "game/Prop/Express_Carton.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <vector>

namespace ff::game::test {
namespace {

// The tests count this text in the log, so it has to stay the same, character for character, as
// the line the base writes.
const String STORK_LINE = "白鹳送来了快递";
constexpr Vector2 START = Map_Base::CARTON_START;

// What hp means depends on the goods. For R2 it is a number of pieces, so hp 3 becomes three
// cartons of HP 1; for W0 it stays the HP of a single carton.
Dictionary parcel(const String& index, int hp, int num) {
    return Dictionary{{"Prop_Index", index}, {"Prop_HP", hp}, {"Delivery_Num", num}};
}

class MapBaseTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
    }
    Map_Base* base() { return dynamic_cast<Map_Base*>(global().get_current_scene()); }
    // Cartons come back in child order, which is the order they were added, so the test can
    // compare them by index. Those already queued for deletion are left out, because they stay in
    // the tree until the frame ends.
    std::vector<Express_Carton*> cartons() {
        std::vector<Express_Carton*> out;
        for (Node* child : base()->get_children())
            if (auto* c = dynamic_cast<Express_Carton*>(child); c && !c->is_queued_for_deletion()) out.push_back(c);
        return out;
    }
    // queue_free only takes effect at the end of a frame, so one frame is run to have the old
    // cartons really gone before the next case lays its own.
    void clear_cartons() {
        for (Express_Carton* c : cartons()) c->queue_free();
        run_frames(1);
    }
};

struct Carton_Case {
    const char* name;
    Array list;
    // The goods and the place of each carton, the place from the first one.
    std::vector<std::pair<const char*, int>> goods;
    // Must be as long as goods, since the check loop indexes both lists with the same i.
    std::vector<Vector2> offsets;
};

TEST_F(MapBaseTest, ParcelsLieAsCartonsInTheirWalk) {
    Array seven;
    for (int i = 1; i <= 7; ++i) seven.push_back(parcel("W0", 2, i));
    // The place moves on per accepted entry, not per carton: three herbs of one entry share a
    // spot. Each entry lies 34 further right, and the seventh, at 6 * 34 = 204, is also raised by
    // 34. In the last case three entries are refused for an unknown prop, an HP of 0 and no
    // Delivery_Num, and the fourth still lands at offset 0, so refused entries take up no place.
    const std::vector<Carton_Case> cases = {
        {"three herbs", Array{parcel("R2", 3, 1)}, {{"R2", 1}, {"R2", 1}, {"R2", 1}}, {{0, 0}, {0, 0}, {0, 0}}},
        {"a gun of 2", Array{parcel("W0", 2, 1)}, {{"W0", 2}}, {{0, 0}}},
        {"seven entries", seven, std::vector<std::pair<const char*, int>>(7, {"W0", 2}),
         {{0, 0}, {34, 0}, {68, 0}, {102, 0}, {136, 0}, {170, 0}, {204, -34}}},
        {"nothing ordered", Array{}, {}, {}},
        {"bad entries are skipped",
         Array{parcel("X99", 1, 1), parcel("W0", 0, 2), Dictionary{{"Prop_Index", "W0"}, {"Prop_HP", 1}},
               parcel("W0", 1, 4)},
         {{"W0", 1}},
         {{0, 0}}},
    };
    for (const Carton_Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_cartons();
        data().Delivery_Prop_List = c.list;
        // An order for player 2 is put in for each case. Offline it must produce no carton, so the
        // expected sizes count only the player's own goods, yet the list has to be emptied all the
        // same.
        data().Delivery_Prop_List_Net = Dictionary{{2, Array{parcel("R2", 1, 1)}}};
        const int stork_before = log().count(STORK_LINE);
        base()->create_delivery_prop();
        // The cartons come in at the frame's end, before physics moves them.
        run_frames(1);
        const std::vector<Express_Carton*> made = cartons();
        ASSERT_EQ(made.size(), c.goods.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->Goods_Index, c.goods[i].first) << i;
            EXPECT_EQ(made[i]->Goods_HP, c.goods[i].second) << i;
            EXPECT_EQ(made[i]->Pickable_Player, 1);
            EXPECT_NEAR(made[i]->get_position().x, START.x + c.offsets[i].x, 0.01) << i;
            EXPECT_NEAR(made[i]->get_position().y, START.y + c.offsets[i].y, 0.01) << i;
        }
        // The line comes once per call and not per carton, and an empty order gives none.
        EXPECT_EQ(log().count(STORK_LINE), stork_before + (c.list.empty() ? 0 : 1));
        // The two lists are treated differently: the player's own list is still there after the
        // call, while the other one is reset to an empty array for each of the players 2, 3 and 4.
        EXPECT_EQ(data().Delivery_Prop_List, c.list);
        EXPECT_EQ(data().Delivery_Prop_List_Net, (Dictionary{{2, Array()}, {3, Array()}, {4, Array()}}));
    }
}

// Storing draws on two sources at once, the player's stored count (Alloy +2) and the backpack (R3
// with 3, giving Diamond +3). R7 is no such resource and must stay in its field.
TEST_F(MapBaseTest, StoringTakesTheCarriedCountsAndTheFourResourceFields) {
    const int alloy = data().Alloy, diamond = data().Diamond;
    player()->Alloy_Stored_Num = 2;
    ASSERT_TRUE(backpack()->restore_saved_prop("R3", 3));
    ASSERT_TRUE(backpack()->restore_saved_prop("R7", 2));
    const size_t notices = notice_count();
    base()->store_resources(player());
    run_frames(1);
    EXPECT_EQ(data().Alloy, alloy + 2);
    EXPECT_EQ(data().Diamond, diamond + 3);
    EXPECT_EQ(player()->Alloy_Stored_Num, 0);
    EXPECT_FALSE(field(0)->Status);
    EXPECT_TRUE(field(1)->Status);
    EXPECT_EQ(field(1)->Prop_Data_Index, "R7");
    // Alloy and Diamond were both stored, but they share a single notice.
    EXPECT_EQ(notice_count(), notices + 1);

    // Entering again with only R7 left changes no total and shows no notice, so nothing is counted
    // twice.
    base()->on_player_enter_store_resources_area(player());
    run_frames(1);
    EXPECT_EQ(data().Alloy, alloy + 2);
    EXPECT_EQ(notice_count(), notices + 1);
}

TEST_F(MapBaseTest, TheTimerStoresAndDropsScrapOnlyWhenTheMissionAllowsIt) {
    global().Scrap_Prop_Back_to_Base = false;
    ASSERT_TRUE(backpack()->restore_saved_prop("W7", 2));
    const int herb = data().Herb;
    player()->Herb_Stored_Num = 1;
    // No storing method is called here. Herb going up by one proves that the timer fired, which
    // gives the check on the kept W7 its meaning.
    run_until([&] { return data().Herb == herb + 1; }, 200);
    EXPECT_EQ(data().Herb, herb + 1);
    run_frames(150);
    EXPECT_TRUE(field(0)->Status);

    // Only the flag changes. The same W7 that stayed through the earlier frames now leaves its
    // field the next time the timer stores.
    global().Scrap_Prop_Back_to_Base = true;
    EXPECT_TRUE(run_until([&] { return !field(0)->Status; }, 200));
}

// A second base is built inside the running one, so that create_level can be called on a base of
// the test's own. The player stands as after a mission, with a follower and dizzy.
TEST_F(MapBaseTest, ANewBaseStartsOnceWithTheSquadFreed) {
    auto* fresh = static_cast<Map_Base*>(Map_Base::build());
    base()->add_child(fresh);
    auto* chick = base()->add_new<Node2D>("Old_Chick");
    // The id is kept because the follower is freed during the test; looking it up later gives null
    // instead of a dangling pointer.
    const ObjectId chick_id = chick->get_instance_id();
    player()->FollowerList = Array{Variant(chick)};
    player()->state = Character_Player_Basic::DIZZY;
    const int ready = log().count("地图准备完毕");

    fresh->create_level();
    // The follower list and the state are reset within the call itself. The ready line and the end
    // of the follower node come only in the frames after it, so the code splits the start over
    // several frames.
    EXPECT_TRUE(player()->FollowerList.empty());
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_EQ(log().count("地图准备完毕"), ready);
    run_frames(3);
    EXPECT_EQ(object_cast<Node>(chick_id), nullptr);
    EXPECT_EQ(log().count("地图准备完毕"), ready + 1);

    // The player is made dizzy again to see whether a second call does any work. The state stays
    // dizzy, the ready count doesn't rise, and the call leaves only the line saying it was
    // ignored.
    player()->state = Character_Player_Basic::DIZZY;
    fresh->create_level();
    EXPECT_EQ(player()->state, Character_Player_Basic::DIZZY);
    run_frames(3);
    EXPECT_EQ(log().count("地图准备完毕"), ready + 1);
    EXPECT_EQ(log().count("忽略重复调用"), 1);
    fresh->queue_free();
}

TEST_F(MapBaseTest, TheUnlockReadReachesTheThreeShops) {
    ASSERT_NE(dynamic_cast<Laboratory*>(base()->get_node_or_null("Building/Laboratory")), nullptr);
    // The flags change while the base is already standing, so the shops have to pick them up
    // through the call. Victor differs from the other two, which would expose a laboratory reading
    // another shop's flag.
    data().PigSally_Unlocked = true;
    data().Victor_Unlocked = false;
    data().Ed_Unlocked = true;
    base()->detect_NPC_unlock_state();
    EXPECT_EQ(log().count("基地商店重新读取解锁状态"), 1);
    for (const auto& [path, open] : {std::pair{"Building/WeaponShop", true}, std::pair{"Building/Laboratory", false},
                                     std::pair{"Building/Snack_Shop", true}}) {
        auto* shop = dynamic_cast<NPC_Building_Basic*>(base()->get_node_or_null(path));
        ASSERT_NE(shop, nullptr) << path;
        EXPECT_EQ(shop->is_Unlocked, open) << path;
    }
    for (const char* path : {"Building/Storehouse_Gate", "Building/Storehouse_Gate2", "Building/Helicopter",
                             "Store_Resources_Timer", "Store_Resources_List"})
        EXPECT_NE(base()->get_node_or_null(path), nullptr) << path;
}

}  // namespace
}  // namespace ff::game::test

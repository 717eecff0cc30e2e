// Treasure boxes opened offline by the real player's interact action, with
// the game's generator seeded: grades, counts and kinds of loot, the rum
// coins, the trap's TNT, the threat-level box and the relic chest.
#include "engine/audio/AudioEvents.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "game/Prop/Pickable_Props/TNT_Bag_Pick.h"
#include "game/Prop/Treasure_Box/Equipment_Treasure_Box.h"
#include "game/Prop/Treasure_Box/Treasure_Box_01.h"
#include "game/Prop/Treasure_Box/Treasure_Box_05.h"
#include "game/Prop/Treasure_Box/Treasure_Box_StoneGiant.h"
#include "tests/game/Prop/Treasure_Box/Treasure_Box_Fixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ff::game::test {
namespace {

// Places a box at the player's feet, lets its draw time pass, presses the interact key and judges
// the result by the record of spilled bodies that the base fixture keeps. That record grows across
// boxes, so tests that open several clear it and free the old box before the next. Waiting before
// the key matters: a box draws its loot a fixed time after entering, and opening it earlier is a
// case of its own. The relic chest has no such wait.
constexpr const char* BOX_01 = "Prop/Treasure_Box/Treasure_Box_01";
constexpr const char* BOX_05 = "Prop/Treasure_Box/Treasure_Box_05";
constexpr const char* EQUIPMENT_BOX = "Prop/Treasure_Box/Equipment_Treasure_Box";
constexpr const char* RELIC_BOX = "Prop/Treasure_Box/Treasure_Box_StoneGiant";

class TreasureBoxOfflineTest : public TreasureBoxTest {
protected:
    void SetUp() override {
        TreasureBoxTest::SetUp();
        // Seeded after the room is set up, so the draws in a test repeat from run to run.
        Rng::global().seed(7);
    }
    // Opened after its draw; every item out.
    std::vector<String> open_after_draw(Treasure_Box_Basic* box) {
        // The player has to be in reach, so the box must stand at x = 0. The result covers
        // everything recorded since the last clear, not this box alone.
        run_frames(DRAW_FRAMES);
        interact();
        EXPECT_TRUE(box->is_Open);
        EXPECT_TRUE(spilled_all(box));
        return indexes();
    }
    // Gives an empty string when the sprite is missing, so a comparison fails instead of crashing.
    static String picture(Node* box, const char* name) {
        auto* sprite = dynamic_cast<Sprite*>(box->get_node_or_null(name));
        return sprite ? sprite->get_texture_path() : String();
    }
    int count_of(const String& index) const {
        const auto all = indexes();
        return int(std::count(all.begin(), all.end(), index));
    }
};

TEST_F(TreasureBoxOfflineTest, TheThreatLevelRaisesTheGradeOnlyAboveEightAndSixteen) {
    // The cases sit at the borders: 8 is still grade 1, 9 is the first of grade 2, 17 the first of
    // grade 3.
    const struct {
        int threat, grade;
        bool shining;
    } cases[] = {{8, 1, false}, {9, 2, false}, {17, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threat);
        // Placed 300 away, out of the player's way, since these boxes are looked at and not
        // opened.
        auto* box = place<Treasure_Box_Basic>("Prop/Treasure_Box/Treasure_Box_02", c.threat, 300);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Grade, c.grade);
        EXPECT_EQ(box->get_node_or_null("Treasure_Box_Shining") != nullptr, c.shining);
        // Grade 3 has no pictures of its own: it wears those of grade 2 and is told apart by the
        // shine.
        const String set = c.grade == 1 ? box->Close_t_1_tex : box->Close_t_2_tex;
        EXPECT_EQ(picture(box, "Close_t"), set);
        EXPECT_EQ(picture(box, "Open_b"), c.grade == 1 ? box->Close_b_1_tex : box->Close_b_2_tex);
        box->free();
    }
}

TEST_F(TreasureBoxOfflineTest, EachKindSpillsItsCountOfItsLoot) {
    // The first box follows the threat level itself, 4 giving 6 items. The others follow the
    // grade: levels 0, 9 and 17 make grades 1, 2 and 3 and spill as many.
    const struct {
        const char* path;
        int threat;
        int count;
        std::set<String> loot;
    } cases[] = {
        {BOX_01, 4, 6, {"R7", "R3"}},
        {"Prop/Treasure_Box/Treasure_Box_02", 0, 1, {"R0"}},
        {"Prop/Treasure_Box/Treasure_Box_03", 9, 2, {"R1"}},
        {"Prop/Treasure_Box/Treasure_Box_04", 17, 3, {"R2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        spilled_.clear();
        auto* box = place<Treasure_Box_Basic>(c.path, c.threat);
        ASSERT_NE(box, nullptr);
        const auto got = open_after_draw(box);
        ASSERT_EQ(int(got.size()), c.count);
        for (const String& index : got) EXPECT_TRUE(c.loot.count(index)) << index;
        // Freed with a frame to settle, so the player's next key press meets the new box alone.
        box->free();
        run_frames(1);
    }
}

TEST_F(TreasureBoxOfflineTest, TheEquipmentBoxSpillsExactlyOneOfItsItemsAtAnyThreatLevel) {
    const std::set<String> equipment{"W8", "W21", "W9", "W16", "W22", "W13", "W11", "S2", "S7",
                                     "L4", "L5",  "L6", "L9",  "L10", "L11", "L12", "L13"};
    // Levels that would make grade 1 and grade 3 elsewhere; here both give one item, and no shine
    // appears at 17.
    for (int threat : {0, 17}) {
        SCOPED_TRACE(threat);
        spilled_.clear();
        auto* box = place<Equipment_Treasure_Box>(EQUIPMENT_BOX, threat);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Treasure_Array.size(), 17);
        const auto got = open_after_draw(box);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(equipment.count(got[0])) << got[0];
        EXPECT_EQ(box->get_node_or_null("Treasure_Box_Shining"), nullptr);
        box->free();
        run_frames(1);
    }
}

TEST_F(TreasureBoxOfflineTest, ItemsLeaveAboveTheBoxOnePerFrameThrownUpward) {
    auto* box = place<Treasure_Box_Basic>(BOX_01, 8);
    run_frames(DRAW_FRAMES);
    interact();
    // Each frame's new item, seen before any physics step moved it.
    std::set<uint64_t> frames;
    // Steps one frame at a time, so each item is measured in the frame it appears, while its place
    // and speed are still those it was thrown with.
    while (box->Treasure_Num_created < box->Treasure_Num) {
        const size_t before = spilled_.size();
        run_frames(1);
        ASSERT_LE(spilled_.size(), before + 1);
        for (size_t i = before; i < spilled_.size(); ++i) {
            auto* item = object_cast<RigidBody>(spilled_[i].body);
            ASSERT_NE(item, nullptr);
            // insert() reports false for a frame already seen, which would mean two items made in
            // one frame.
            EXPECT_TRUE(frames.insert(spilled_[i].frame).second);
            EXPECT_EQ(item->get_global_position(), box->get_global_position() + Vector2(0, -40));
            const Vector2 v = item->get_linear_velocity();
            EXPECT_NEAR(v.length(), 400, 1);
            // Sideways speed is at most half the upward speed. At that edge a throw of 400 is
            // about 179 across and 358 up.
            EXPECT_LE(std::abs(v.x) / -v.y, 0.5 + 1e-6) << "at most about 27 degrees off vertical";
        }
    }
    EXPECT_EQ(spilled_.size(), 10u);
}

TEST_F(TreasureBoxOfflineTest, AnOpenedBoxOffersNoTipAndOpensOnce) {
    auto* box = place<Treasure_Box_Basic>(BOX_01, 0);
    // Placing the box at the player's feet is enough to offer the tip; no key has been pressed
    // yet.
    EXPECT_EQ(player_->Current_interactive_projects, INTERACTIVE_BUILDING);
    EXPECT_EQ(object_cast<Node>(player_->Interact_Body), box);
    int opened = 0;
    box->signal_open_box.connect([&opened] { ++opened; });
    run_frames(DRAW_FRAMES);
    interact();
    ASSERT_TRUE(spilled_all(box));
    // Stepping out and back in meets no sensor any more.
    player_->set_position({500, FLOOR_Y});
    run_frames(3);
    player_->set_position({0, FLOOR_Y});
    run_frames(3);
    EXPECT_EQ(player_->Current_interactive_projects, "");
    interact();
    // Goes past the missing tip and calls the box directly, so the box itself has to refuse a
    // second opening.
    box->interact(player_);
    run_frames(5);
    EXPECT_EQ(opened, 1);
    // Threat level 0 gives this box two items, and the later attempts add none.
    EXPECT_EQ(spilled_.size(), 2u);
}

TEST_F(TreasureBoxOfflineTest, AnEntryWithoutAPickUpIsSkippedAndTheSpillStillEnds) {
    auto* box = place<Treasure_Box_Basic>("Prop/Treasure_Box/Treasure_Box_02", 0);
    run_frames(DRAW_FRAMES);
    // As a save-fed or edited pool could hold it.
    box->Current_Treasure_Array = Array{String("X9"), String("R0")};
    // Set after the draw time, or the draw would replace the list. The count has to match the two
    // entries.
    box->Treasure_Num = 2;
    interact();
    // The entry without a scene still counts as created; otherwise the spill would wait for it
    // without end.
    ASSERT_TRUE(spilled_all(box, 20));
    EXPECT_EQ(indexes(), std::vector<String>{"R0"});
    EXPECT_EQ(log().count("没有拾取场景"), 1);
}

TEST_F(TreasureBoxOfflineTest, RumCoinsComeFirstAndTheDrawAfterEvenWhenOpenedEarly) {
    const struct {
        const char* path;
        int threat;
        bool early;
        int count;  // without the rum coins
        int draw_frames;
    } cases[] = {
        {"Prop/Treasure_Box/Treasure_Box_02", 0, false, 1, DRAW_FRAMES},
        {"Prop/Treasure_Box/Treasure_Box_02", 0, true, 1, DRAW_FRAMES},
        {BOX_05, 3, false, 10, 120},
        {BOX_05, 3, true, 10, 120},
    };
    // Level 2 adds two coins to whatever each box spills.
    player_->Rum_Level = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << (c.early ? " early" : ""));
        spilled_.clear();
        // Two frames early: the wait began as the box entered.
        const uint64_t drawn_at = tree().get_frame_count() + c.draw_frames - 2;
        // Held as a plain node and read by property name below, so one loop serves boxes of
        // different classes.
        Node2D* box = place<Node2D>(c.path, c.threat);
        ASSERT_NE(box, nullptr);
        if (!c.early) run_frames(c.draw_frames + 5);
        interact();
        ASSERT_TRUE(run_until([box] { return box->get("is_Open").as_bool() &&
                                              box->get("Treasure_Num_created").as_int() >= box->get("Treasure_Num").as_int(); },
                              400));
        run_frames(1);
        ASSERT_EQ(int(spilled_.size()), c.count + 2);
        // Opened late, the coins join the drawn list at its end.
        const size_t rum = c.early ? 0 : spilled_.size() - 2;
        EXPECT_EQ(spilled_[rum].index, "R7");
        EXPECT_EQ(spilled_[rum + 1].index, "R7");
        // Opening early lets the coins out at once but does not hurry the draw; the third item has
        // to wait for it.
        if (c.early) {
            EXPECT_LT(spilled_[1].frame, drawn_at);
            EXPECT_GE(spilled_[2].frame, drawn_at);
        }
        // Box 05 can draw R7 itself, so its single entries prove nothing; the other box draws R0,
        // which cannot be mistaken for a coin.
        if (String(c.path) != BOX_05) {
            EXPECT_EQ(spilled_[c.early ? 2 : 0].index, "R0");
        }
        box->free();
        run_frames(1);
    }
}

TEST_F(TreasureBoxOfflineTest, ATrapBoxSpillsTwoMoreThenALitBagThatExplodesOnce) {
    auto* box = place<Treasure_Box_Basic>(BOX_01, 5);
    // Called after the box has entered but before its draw, so the two extra items are part of the
    // draw.
    box->set_trap();
    EXPECT_EQ(box->Grade, 1) << "dressed as grade 3, drawn for its own grade";
    EXPECT_NE(box->get_node_or_null("Treasure_Box_Shining"), nullptr);
    int blasts = 0;
    // Counts by name as nodes join the tree, so a blast is counted even if it is gone by the end.
    tree().signal_node_added.connect([&blasts](Node* n) { blasts += n->get_name().starts_with("Explode_Grenade"); });
    run_frames(DRAW_FRAMES);
    interact();
    // The bag leaves in the frame of the last item, before any step moves it.
    ASSERT_TRUE(run_until([box] { return box->Treasure_Num_created >= box->Treasure_Num; }, 100));
    // Level 5 gives seven items, the trap two more, and the bag makes ten.
    EXPECT_EQ(spilled_.size(), 10u) << "9 items and the bag";
    ASSERT_FALSE(spilled_.empty());
    EXPECT_EQ(spilled_.back().index, "W15");
    auto* bag = object_cast<TNT_Bag_Pick>(spilled_.back().body);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->get_name(), "Trap_TNT");
    EXPECT_TRUE(bag->is_dead) << "lit at once";
    EXPECT_EQ(bag->get_linear_velocity(), Vector2(0, -450));
    // Leaves out the last entry, the bag. Writing i + 1 < size() avoids the wrap that size() - 1
    // would give on an empty list.
    for (size_t i = 0; i + 1 < spilled_.size(); ++i)
        EXPECT_TRUE(spilled_[i].index == "R7" || spilled_[i].index == "R3") << spilled_[i].index;
    run_frames(120);
    EXPECT_EQ(blasts, 1);
}

TEST_F(TreasureBoxOfflineTest, TheThreatLevelBoxSpillsTwiceTheCountAndRaisesTheIncrement) {
    const int increments = global().Threat_level_Increments;
    auto* box = place<Treasure_Box_05>(BOX_05, 3);
    // This box draws after 120 frames, so 130 is enough.
    run_frames(130);
    interact();
    EXPECT_TRUE(box->is_Open);
    // The increment rises with the opening itself, before the items are out.
    EXPECT_EQ(global().Threat_level_Increments, increments + 1);
    ASSERT_TRUE(spilled_all(box));
    // Twice the five items that level 3 gives the first kind of box.
    EXPECT_EQ(spilled_.size(), 10u);
    for (const Spilled& s : spilled_) EXPECT_TRUE(s.index == "R7" || s.index == "R3") << s.index;
}

TEST_F(TreasureBoxOfflineTest, TheRelicChestThrowsTheRelicAndCollapsesTheRoomOnce) {
    auto* box = place<Treasure_Box_StoneGiant>(RELIC_BOX, 0);
    int collapses = 0;
    box->signal_Open_Box.connect([&collapses] { ++collapses; });
    EXPECT_EQ(player_->Current_interactive_projects, INTERACTIVE_BUILDING);
    // Pressed without waiting for a draw, since the chest's content is fixed.
    interact();
    EXPECT_TRUE(box->is_Open);
    EXPECT_EQ(AudioEvents::get()->get_playing_count(box), 1);
    // Stops in the frame the relic appears, so place and speed below are those of the throw.
    ASSERT_TRUE(run_until([this] { return !spilled_.empty(); }, 120));
    EXPECT_EQ(spilled_[0].index, "A0");
    auto* relic = object_cast<RigidBody>(spilled_[0].body);
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->get_global_position(), box->get_global_position() + Vector2(0, -40));
    EXPECT_EQ(relic->get_linear_velocity(), Vector2(0, -500));
    // A second call must neither collapse the room again nor throw another relic; 90 frames give a
    // late one time to show.
    box->interact(player_);
    run_frames(90);
    EXPECT_EQ(collapses, 1);
    EXPECT_EQ(spilled_.size(), 1u);
}

}  // namespace
}  // namespace ff::game::test

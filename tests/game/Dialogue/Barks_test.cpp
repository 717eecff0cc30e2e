// The commander's barks, through the real player scene: the odds of each
// moment, the one shared cooldown, the full backpack's tip and the lists a
// form swaps in. Rng is pinned by the harness, so every run draws the same.
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "tests/game/Dialogue/Bubble_Probe.h"
#include "tests/game/Character/Player_Fixture.h"

#include <functional>

namespace ff::game::test {
namespace {

// Frames in one second; durations in seconds are multiplied by it before they go to run_frames.
constexpr int SECOND = 60;
using D = DizarorUzez_Dialogue_System;

// Drives the player's speech node through the signals the game emits and reads back the key its
// bubble shows. SetUp stops a test early when the player has no speech node or backpack, since the
// helpers below dereference both.
class BarkTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        ASSERT_NE(speech(), nullptr);
        ASSERT_NE(pack(), nullptr);
    }
    D* speech() const { return player_->Dialogue_System; }
    BackpackUI* pack() const { return object_cast<BackpackUI>(player_->Backpack); }
    String said() const { return key_shown(speech()->Dialog_Box); }
    // A missing tip node reads as not shown, so the check for a visible tip fails on it rather
    // than crashing.
    bool tip_shown() const {
        const auto* tip = pack()->get_node_as<CanvasItem>("Throw_Prop_Tip");
        return tip && tip->is_visible();
    }
    // A ready node again: no bubble, no cooldown.
    void rest() {
        speech()->hide_box();
        speech()->Cooldown_Timer->stop();
        // The flag is a field of its own beside the timer, so both are put back by hand.
        speech()->in_Cooldown = false;
    }
};

// Emits each moment 3000 times from a rested node and holds the share of barks against the
// moment's odds. A bark must also come from that moment's own list and start the cooldown, which
// ties every signal in the table to its list.
TEST_F(BarkTest, EachMomentBarksFromItsListAtItsOdds) {
    auto* temperature = player_->get_node_as<Temperature_System>("Temperature_System");
    ASSERT_NE(temperature, nullptr);
    struct Row {
        const char* what;
        std::function<void()> happen;
        // A pointer to member, so a row names a list without holding a speech node; the loop
        // applies it to the player's node.
        Array D::*list;
        int odds;
    };
    Character_Player_Control* p = player_;
    BackpackUI* backpack = pack();
    const Row rows[] = {
        {"a treasure box", [p] { p->signal_open_treasure_box.emit(); }, &D::Dialogue_Open_Treasure_Box, 2},
        {"a heal", [p] { p->signal_restore_HP.emit(5); }, &D::Dialogue_Restore_HP, 2},
        {"a hit", [p] { p->signal_Get_Hurt.emit(1); }, &D::Dialogue_Hurt, 3},
        {"a kill", [this] { global().signal_enemy_dead.emit(); }, &D::Dialogue_Enemy_Dead, 3},
        {"an airdrop", [p] { p->signal_launch_airdrop.emit(); }, &D::Dialogue_Airdrop, 2},
        {"catching fire", [temperature] { temperature->signal_start_burning.emit(); }, &D::Dialogue_Burn, 2},
        {"a chick joining", [p] { p->signal_chick_join_team.emit(); }, &D::Dialogue_Chick_Join_Team, 2},
        {"a full backpack", [backpack] { backpack->signal_backpack_is_full.emit(); }, &D::Dialogue_Backpack_Full, 1},
    };
    constexpr int DRAWS = 3000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Array& keys = speech()->*row.list;
        ASSERT_FALSE(keys.empty());
        int barks = 0;
        for (int i = 0; i < DRAWS; ++i) {
            // Without this the first bark's cooldown would swallow the draws after it and the
            // share would fall far below the odds.
            rest();
            row.happen();
            if (said().empty()) continue;
            ++barks;
            EXPECT_TRUE(keys.has(Variant(said()))) << said();
            EXPECT_TRUE(speech()->in_Cooldown);
        }
        // With odds of 2 the count must lie between 1380 and 1620, with odds of 3 between 880 and
        // 1120, and a moment that is certain needs at least 2880.
        EXPECT_NEAR(double(barks) / DRAWS, 1.0 / row.odds, 0.04);
    }
}

TEST_F(BarkTest, ABurstOfHitsBarksOncePerCooldown) {
    // Hits every half second until the first bark, then ten more in quick succession.
    int hits = 0;
    // A hit barks one time in three, so 60 hits in a row without a bark are next to impossible.
    // The half second also runs after the hit that barked, so the loop ends with the bark 30
    // frames old.
    while (said().empty() && hits++ < 60) {
        player_->signal_Get_Hurt.emit(1);
        run_frames(SECOND / 2);
    }
    const String first = said();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(speech()->Dialogue_Hurt.has(Variant(first)));
    int shown_again = 0;
    String last = first;
    // Ten steps of 15 frames add 150 to the 30 already run. The checks after the loop therefore
    // stand at frame 180 of the bark, past its 120 frames but still inside the cooldown.
    for (int i = 0; i < 10; ++i) {
        player_->signal_Get_Hurt.emit(1);
        run_frames(SECOND / 4);
        // last turns empty once the bubble goes, so even the same key said a second time would be
        // counted.
        if (!said().empty() && said() != last) ++shown_again;
        last = said();
    }
    EXPECT_EQ(shown_again, 0);
    // The bark stood its two seconds; the cooldown outlasts it.
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(speech()->in_Cooldown);
    // Runs a whole cooldown from here although part of it has passed, so the flag must be down
    // whatever was left.
    run_frames(int(D::BARK_COOLDOWN_SECONDS * SECOND));
    EXPECT_FALSE(speech()->in_Cooldown);
    for (int i = 0; i < 60 && said().empty(); ++i) player_->signal_Get_Hurt.emit(1);
    EXPECT_TRUE(speech()->Dialogue_Hurt.has(Variant(said())));
}

TEST_F(BarkTest, AFullBackpackDuringACooldownShowsNeitherBarkNorTip) {
    // Says a line directly, without the odds of a moment, so the cooldown is certain to be running
    // for the signal below.
    speech()->display_dialogue_3(Array{"K_First"});
    ASSERT_EQ(said(), "K_First");
    pack()->signal_backpack_is_full.emit();
    EXPECT_EQ(said(), "K_First");
    EXPECT_FALSE(tip_shown());

    // One frame past the cooldown; a full backpack barks at odds of 1, so a single signal is
    // enough from here.
    run_frames(int(D::BARK_COOLDOWN_SECONDS * SECOND) + 1);
    pack()->signal_backpack_is_full.emit();
    EXPECT_TRUE(speech()->Dialogue_Backpack_Full.has(Variant(said()))) << said();
    EXPECT_TRUE(tip_shown());
}

TEST_F(BarkTest, AnEmptyListShowsNothingAndStartsNoCooldown) {
    speech()->Dialogue_Hurt = Array();
    // Hits bark one time in three, so among 30 of them some would get through to the empty list.
    for (int i = 0; i < 30; ++i) player_->signal_Get_Hurt.emit(1);
    speech()->display_dialogue_3(Array());
    EXPECT_EQ(said(), "");
    EXPECT_FALSE(speech()->in_Cooldown);
    EXPECT_TRUE(speech()->Cooldown_Timer->is_stopped());
    // The empty list left the cooldown untouched, so a real line can follow in the same frame.
    speech()->display_dialogue_3(Array{"K_Next"});
    EXPECT_EQ(said(), "K_Next");
}

TEST_F(BarkTest, AFormsKillLinesAreSaidWhileItLastsAndTheBarkEndsAfterTwoSeconds) {
    speech()->Dialogue_Enemy_Dead = Array{"K_Form_Kill"};
    // No frames run between the kills, so the bark's two seconds are counted from the end of this
    // loop: it still stands at frame 118 and is gone by frame 121.
    for (int i = 0; i < 60 && said().empty(); ++i) global().signal_enemy_dead.emit();
    EXPECT_EQ(said(), "K_Form_Kill");
    run_frames(int(D::BARK_SECONDS * SECOND) - 2);
    EXPECT_EQ(said(), "K_Form_Kill");
    run_frames(3);
    EXPECT_EQ(said(), "");
}

// Another machine's player barks on that machine; its copy here stays quiet.
TEST_F(BarkTest, AnotherMachinesPlayerDoesNotBarkHere) {
    auto* copy = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Network_Character_Player");
    ASSERT_NE(copy, nullptr);
    copy->set_position({400, 600});
    room_->add_child(copy);
    run_frames(2);
    // A treasure box barks one time in two for the player's own node, so 30 silent signals are not
    // luck.
    for (int i = 0; i < 30; ++i) copy->signal_open_treasure_box.emit();
    EXPECT_EQ(key_shown(copy->Dialogue_System->Dialog_Box), "");
}

}  // namespace
}  // namespace ff::game::test

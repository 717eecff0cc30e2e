// Squad deliveries from the skill pages' squad page on a room with a floor:
// the price of the first delivery, the in-action and money refusals, the
// cooldown after the chick's death, pods, and the mission's resets.
#include "engine/core/Rng.h"
#include "engine/ui/Label.h"
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Configure_Chicks_UI/ChickSkill_Button.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/UI/Notice_Fixture.h"
#include "tests/game/UI/Skill_UI/Skill_Fixture.h"

#include <array>

namespace ff::game::test {
namespace {

// Makes deliveries by the player's own path: release() opens the squad page, presses a row's
// button and waits until its locator has a collider, and then use_skill() delivers. Results are
// read from the room's children, from Money, from the button's In_Action and in_Cooldown flags and
// from the recorded notices. A dead chick finds its button through its player and troop number,
// which is why a pod's chick with -1 leaves the button as it was. The row and Money are read at
// the delivery, so a test sets them before use_skill().
class ChickSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // Puts the default loadout back as row 0, so button 0 starts each test with a price of 270
        // and its first delivery still to be paid.
        data_->initialize_game_data();
        // A map's ground: what a pod lands on.
        room_->get_node("Floor")->add_to_group("Environment");
        aim_at(40);
        player_->signal_launch_airdrop.connect([this] { ++airdrops_; });
    }
    // The squad page open and button `n` in release mode with its locator ready.
    ChickSkill_Button* release(size_t n = 0) {
        device()->show_all();
        pages()->open_category(3);
        // A missing row, or a locator without a collider after 60 frames, gives null, so callers
        // assert on the result before using it.
        if (n >= pages()->Chick_Skill_List.size()) return nullptr;
        auto* button = object_cast<ChickSkill_Button>(pages()->Chick_Skill_List[n]);
        if (!button) return nullptr;
        button->pressed();
        auto* locator = object_cast<Skill_Locator>(button->Locator);
        if (!locator || !run_until([locator] { return !locator->Collider.is_null(); }, 60)) return nullptr;
        return button;
    }
    // Looks only at direct children of the current scene and leaves out nodes queued for deletion,
    // so a chick that is on its way out no longer counts. The result keeps the order of the
    // children.
    template <class T>
    std::vector<T*> in_room() {
        std::vector<T*> out;
        for (Node* child : global().get_current_scene()->get_children())
            if (auto* t = dynamic_cast<T*>(child); t && !t->is_queued_for_deletion()) out.push_back(t);
        return out;
    }
    // Adding 0.5 rounds to the nearest frame at 60 frames a second. The cast alone would cut a
    // product such as 5.999 down to 5.
    void run_seconds(double seconds) { run_frames(int(seconds * 60 + 0.5)); }
    static String label(ChickSkill_Button* b, const char* path) { return b->get_node_as<Label>(path)->get_text(); }
    bool red(const char* key) { return shows_notice(*player_->UI->Notification_S_UI, key, "Red"); }
    void add_row(const char* delivery) {
        // A deep copy, so that the new delivery value does not reach the default row as well.
        Dictionary row = data_->Chick_Skill_00.duplicate(true);
        row.set("Delivery_Equipment", delivery);
        data_->Chick_Skill_List.push_back(row);
    }

    int airdrops_ = 0;
};

TEST_F(ChickSkillTest, TheFirstDeliveryPaysAndTheChickKeepsTheButtonInAction) {
    data_->Money = 300;
    ChickSkill_Button* button = release();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Skill_Price, 270);
    EXPECT_EQ(label(button, "Skill_Info/Skill_Name_Label"), "小鸡特攻队");
    pages()->use_skill();
    // 300 less 270 leaves 30. The label drops to 0 at once, as later deliveries of the mission
    // cost nothing.
    EXPECT_EQ(data_->Money, 30);
    EXPECT_EQ(label(button, "Skill_Info/Skill_Price_Label"), "0");
    ASSERT_EQ(in_room<Character_Chick>().size(), 1u);
    Character_Chick* chick = in_room<Character_Chick>()[0];
    EXPECT_EQ(chick->Troop_Num, 0);
    EXPECT_FALSE(chick->Has_Initial_Weapon);
    EXPECT_TRUE(chick->in_Airdrop) << "under its parachute";
    EXPECT_TRUE(button->In_Action);
    EXPECT_TRUE(button->get_node_as<CanvasItem>("In_Action_UI")->is_visible());
    EXPECT_EQ(airdrops_, 1);
    ASSERT_FALSE(notices_.empty());
    EXPECT_EQ(notices_.back().key, "K_Chick_Delivered");
    EXPECT_EQ(notices_.back().color, "White");
    EXPECT_TRUE(pages()->is_Using_Skill) << "release mode stays";

    // Plenty of money, so the refusal that follows can only come from the chick still in action.
    data_->Money = 1000;
    pages()->use_skill();
    EXPECT_TRUE(red("K小鸡已在行动中"));
    EXPECT_EQ(in_room<Character_Chick>().size(), 1u);
    EXPECT_EQ(data_->Money, 1000);
    run_frames(3);
    EXPECT_TRUE(object_cast<WeaponSystem>(chick->Gun)->Gun != nullptr) << "the row's pistol";
}

TEST_F(ChickSkillTest, ItsChicksDeathCoolsTheButtonDownOneLabelStepEveryTwoTicks) {
    data_->Money = 300;
    ChickSkill_Button* button = release();
    ASSERT_NE(button, nullptr);
    pages()->use_skill();
    Character_Chick* chick = in_room<Character_Chick>().at(0);
    // The button hears of the death within this call: its flags and the label are checked with no
    // frame in between.
    chick->Dead();
    EXPECT_FALSE(button->In_Action);
    EXPECT_TRUE(button->in_Cooldown);
    EXPECT_EQ(label(button, "Cooldown_UI/Label"), "60");
    // The label moves on every second tick: still 60 after the first, 59 after the second and
    // third, 58 after the fourth.
    const std::array<const char*, 4> after_ticks{"60", "59", "59", "58"};
    for (const char* expected : after_ticks) {
        run_seconds(ChickSkill_Button::COOLDOWN_TICK);
        EXPECT_EQ(label(button, "Cooldown_UI/Label"), expected);
    }
    const size_t notices = notices_.size();
    pages()->use_skill();
    EXPECT_EQ(notices_.size(), notices) << "a use while cooling does nothing";
    // The dead chick has left the room by now, so a count of 0 also shows that no new one was
    // made.
    EXPECT_EQ(in_room<Character_Chick>().size(), 0u);
}

TEST_F(ChickSkillTest, AfterTheCooldownAFreeDeliveryStillNeedsThePriceInHand) {
    data_->Money = 300;
    ChickSkill_Button* button = release();
    ASSERT_NE(button, nullptr);
    // Set before the death that starts the cooldown. Two label steps of two ticks each make the
    // four ticks waited for below, with 0.1 s to spare.
    button->Cooldown_Time = 2;
    pages()->use_skill();
    in_room<Character_Chick>().at(0)->Dead();
    run_seconds(4 * ChickSkill_Button::COOLDOWN_TICK + 0.1);
    EXPECT_FALSE(button->in_Cooldown);
    EXPECT_FALSE(button->get_node_as<CanvasItem>("Cooldown_UI")->is_visible());
    // Only 30 is in hand, so even a free delivery is refused. Exactly 270 is enough below, and
    // none of it is taken.
    pages()->use_skill();
    EXPECT_TRUE(red("K_Not_Enough_Coins"));
    EXPECT_EQ(data_->Money, 30);
    data_->Money = 270;
    pages()->use_skill();
    EXPECT_EQ(data_->Money, 270) << "the second delivery of the mission is free";
    EXPECT_TRUE(button->In_Action);
}

TEST_F(ChickSkillTest, APodsChickStartsNoCooldownAndOnlyTheNextRoomFreesTheButton) {
    // With D1 the delivery comes as a pod, and the chick appears in the room only later, hence the
    // wait of up to 600 frames.
    data_->Chick_Skill_00.set("Delivery_Equipment", "D1");
    data_->Money = 1000;
    ChickSkill_Button* button = release();
    ASSERT_NE(button, nullptr);
    pages()->use_skill();
    ASSERT_EQ(in_room<Airdrop_Pod_1>().size(), 1u);
    Airdrop_Pod_1* pod = in_room<Airdrop_Pod_1>()[0];
    // The pod hands its -1 on to the chick, so the chick's death matches no button: no cooldown
    // starts and In_Action stays set.
    EXPECT_EQ(pod->Troop_Num, -1);
    EXPECT_EQ(pod->Equipment_List.get("Weapon"), Variant("W0"));
    ASSERT_TRUE(run_until([this] { return !in_room<Character_Chick>().empty(); }, 600));
    Character_Chick* chick = in_room<Character_Chick>()[0];
    EXPECT_EQ(chick->Troop_Num, -1);
    chick->Dead();
    EXPECT_TRUE(button->In_Action);
    EXPECT_FALSE(button->in_Cooldown);
    // The signal frees the button but keeps Have_been_Enabled, so the price stays 0.
    // reset_chick_skill() below clears that flag too and brings back 270.
    global().signal_reset_chick_skill_2.emit();
    EXPECT_FALSE(button->In_Action);
    EXPECT_TRUE(button->Have_been_Enabled) << "the next room keeps deliveries free";
    EXPECT_EQ(label(button, "Skill_Info/Skill_Price_Label"), "0");
    global().reset_chick_skill();
    EXPECT_FALSE(button->Have_been_Enabled);
    EXPECT_EQ(label(button, "Skill_Info/Skill_Price_Label"), "270");
}

TEST_F(ChickSkillTest, AnotherLoadoutsChickLeavesTheButtonAlone) {
    add_row("D0");
    data_->Money = 1000;
    ChickSkill_Button* second = release(1);
    ASSERT_NE(second, nullptr);
    pages()->use_skill();
    ChickSkill_Button* first = release(0);
    ASSERT_NE(first, nullptr);
    pages()->use_skill();
    std::vector<Character_Chick*> chicks = in_room<Character_Chick>();
    ASSERT_EQ(chicks.size(), 2u);
    // Both chicks are in the room, and only the one from row 0 dies, so a button that reacted to
    // any death would show up in the second one.
    for (Character_Chick* c : chicks)
        if (c->Troop_Num == 0) c->Dead();
    EXPECT_TRUE(first->in_Cooldown);
    EXPECT_TRUE(second->In_Action);
    EXPECT_FALSE(second->in_Cooldown);
    EXPECT_EQ(chicks[0]->Troop_Player, 1);
    // The player comes first and the troop second. Player 2 with troop 1 has the right slot but
    // the wrong owner; player 1 with troop -1 has the right owner but no slot.
    global().chick_dead(2, 1);
    EXPECT_TRUE(second->In_Action) << "another player's chick of the same slot";
    global().chick_dead(1, -1);
    EXPECT_TRUE(second->In_Action);
}

TEST_F(ChickSkillTest, TheDeliveryReadsTheLiveRowAndRefusesARowThatIsGone) {
    data_->Money = 1000;
    ChickSkill_Button* button = release();
    ASSERT_NE(button, nullptr);
    // Changed after the button was built, so the missing gun and the one helmet prove that the row
    // is read at delivery. "0" stands for an empty slot.
    data_->Chick_Skill_00.set("Weapon", "0");
    data_->Chick_Skill_00.set("BackPack_01", "W10");
    pages()->use_skill();
    Character_Chick* chick = in_room<Character_Chick>().at(0);
    run_frames(3);
    EXPECT_EQ(object_cast<WeaponSystem>(chick->Gun)->Gun, nullptr);
    EXPECT_EQ(chick->Equip_Manager->Helmet_Prop_List.size(), 1);

    global().reset_chick_skill();
    // No row has this number. The reset has made the delivery a paid one again, yet Money stays at
    // 1000 less 270, so the refusal comes before any payment.
    button->Current_Num = 4;
    log().clear();
    pages()->use_skill();
    EXPECT_EQ(in_room<Character_Chick>().size(), 1u);
    EXPECT_EQ(data_->Money, 730);
    EXPECT_TRUE(log().contains("小队配置 4 已不存在"));
}

TEST(ChickSkinTest, OverManySeededRollsFourSixthsAreSkinZero) {
    Rng::global().seed(95);
    std::array<int, 3> counts{};
    // Rolls run from 0 to 5, so 6000 of them should give about 4000 for skin 0 and 1000 for each
    // other skin. at() throws on a skin outside 0 to 2, and the fixed seed makes the counts
    // repeatable.
    for (int i = 0; i < 6000; ++i) ++counts.at(size_t(ChickSkill_Button::skin_for_roll(Rng::global().randi_range(0, 5))));
    EXPECT_NEAR(counts[0], 4000, 150);
    EXPECT_NEAR(counts[1], 1000, 100);
    EXPECT_NEAR(counts[2], 1000, 100);
}

}  // namespace
}  // namespace ff::game::test

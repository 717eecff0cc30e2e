// What GameData does with the assist rows for the live player: the upgrade
// state it hands over, the skill pages it reaches, and the five skins.
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "tests/game/Game_Data/Save_Fixture.h"

namespace ff::game::test {

namespace {

// Each test here starts in the base with a live player, because the upgrade state is handed to
// that player and to the weapon system.
class AssistStateTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
    }
    // The returned Dictionary is a handle on the shop's own row, so a set on it changes the list
    // that update_upgrade_state reads. An index that isn't listed gives a fresh empty Dictionary,
    // and a set on that reaches no shop.
    Dictionary pig_row(const char* index) {
        for (const Variant& row : data().PigSally_Available_Assist)
            if (row.as_dictionary().get("Assist_Index") == Variant(index)) return row.as_dictionary();
        return Dictionary();
    }
};

TEST_F(AssistStateTest, TheBoughtSlotUpgradeGivesThePlayerAThirdSlotAndEachCopyIsLogged) {
    ASSERT_EQ(player()->Max_Weapon_Slot, 2);
    // P1 is the slot upgrade: one copy on top of the two starting slots gives 3, in both the
    // player and the weapon system.
    pig_row("P1").set("Amount", 1);
    log().clear();
    data().update_upgrade_state();
    EXPECT_EQ(data().Upgrade_State.get("Assist_Weapon_Slot_Upgrade"), Variant(1));
    EXPECT_EQ(player()->Max_Weapon_Slot, 3);
    EXPECT_EQ(weapons()->Max_Weapon_Slot, 3);
    // Rows with no copies are logged as well, so a zero can be told from a row that was missing.
    for (const char* line : {"P1:1", "P2:0", "E1:0", "V1:0"}) EXPECT_TRUE(log().contains(line)) << line;
}

TEST_F(AssistStateTest, AMissingRowKeepsThePreviousValueAndANonIntAmountCountsAsNothing) {
    // Seeded with 1 so that a kept value differs from one reset to 0. Clearing ToadEd's rows then
    // removes E1, the row that feeds this key.
    data().Upgrade_State.set("Assist_Herb_Resource_Pack", 1);
    data().ToadEd_Available_Assist.clear();
    // The text "1" is not converted: P2 feeds the alloy pack, which therefore ends at 0.
    pig_row("P2").set("Amount", "1");
    log().clear();
    data().update_upgrade_state();
    EXPECT_EQ(data().Upgrade_State.get("Assist_Herb_Resource_Pack"), Variant(1));
    EXPECT_EQ(data().Upgrade_State.get("Assist_Alloy_Resource_Pack"), Variant(0));
    EXPECT_TRUE(log().contains("P2 的数量不是整数"));
    EXPECT_FALSE(log().contains("E1:"));
}

TEST_F(AssistStateTest, WithoutAPlayerBothOperationsLogAndReturn) {
    Global& g = global();
    // The id is put back at the end, and the checks between are EXPECT, not ASSERT, so a failure
    // can't skip that step.
    const ObjectId live = g.Player;
    g.Player = ObjectId();
    log().clear();
    data().update_upgrade_state();
    data().update_skill_unlock_state();
    EXPECT_TRUE(log().contains("没有玩家，升级状态未交给玩家"));
    EXPECT_TRUE(log().contains("没有玩家，技能解锁状态未更新"));
    g.Player = live;
}

TEST_F(AssistStateTest, SkillUnlockStateReachesTheSkillPagesOnTheDeviceScreen) {
    log().clear();
    data().update_skill_unlock_state();
    EXPECT_EQ(log().count("DeviceUI/Skill_System_UI.update_skill_unlock_state"), 0);

    // The cast gives null both for a missing node and for one of another type, so one check covers
    // both.
    auto* pages = dynamic_cast<Skill_System_UI*>(player()->get_node_or_null("DeviceUI/Skill_System_UI"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->Skill_I_List.size(), 4u);
    data().Victor_Unlocked = false;
    // This time the method is called by its name, so it must also be reachable through call. With
    // Victor locked, page 1 is disabled and page 3 stays open.
    data().call("update_skill_unlock_state");
    EXPECT_TRUE(pages->Skill_I_List[1]->is_Disabled);
    EXPECT_FALSE(pages->Skill_I_List[3]->is_Disabled);
}

TEST_F(AssistStateTest, TheWardrobeHasExactlyFiveSkinsZeroToFour) {
    const Dictionary& skins = data().All_Skins;
    EXPECT_EQ(skins.keys(), (Array{0, 1, 2, 3, 4}));
    const String folder = "Picture/Character/DizarorUzez/DizarorUzez_";
    // Skin 0 breaks the pattern of the rest: its icon is numbered 01, but its body and dead body
    // have no number.
    EXPECT_EQ(skins.get(0), Variant(Dictionary{{"Icon", folder + "Skin_Icon_01.png"},
                                               {"Skin", folder + "Animation_body.png"},
                                               {"Deadbody", folder + "DeadBody.png"}}));
    for (int64_t n = 1; n <= 4; ++n) {
        // The picture number is one ahead of the key: skin 1 uses "02" and skin 4 uses "05".
        const String number = cat("0", n + 1);
        EXPECT_EQ(skins.get(n), Variant(Dictionary{{"Icon", folder + "Skin_Icon_" + number + ".png"},
                                                   {"Skin", folder + "Animation_body_" + number + ".png"},
                                                   {"Deadbody", folder + "DeadBody_" + number + ".png"}}))
            << n;
    }
}

}  // namespace
}  // namespace ff::game::test

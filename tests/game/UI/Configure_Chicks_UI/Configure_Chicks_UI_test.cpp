// The squad loadout editor at the base, opened through the standing
// adjutant's talk: prices on Save, the prop lists of the open shops, the
// live preview, and New, Delete and choosing another loadout.
#include "engine/ui/BaseButton.h"
#include "engine/ui/LineEdit.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/NPC/NPC_ChickAdjutant.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Configure_Chicks_UI/ChickSkill_Button.h"
#include "game/UI/Configure_Chicks_UI/Chick_Equipment_Button.h"
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_Props_List.h"
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_UI.h"
#include "tests/game/UI/Shop_UI/Shop_Fixture.h"

namespace ff::game::test {
namespace {

// Edits loadouts as a player does, by talking to the adjutant, picking cards and pressing buttons,
// and compares the rows in GameData with the slot buttons and the preview chick. open_editor()
// comes first, because list(), pick() and choose() all go through the editor it stores. Picks and
// typed names change only the editor until Save writes them, with a new price, into the chosen
// row. The list decides on its cards when it is opened, so unlocks have to be set before that.
class ConfigureTest : public ShopTest {
protected:
    Configure_Chicks_UI* open_editor() {
        open(&NPC_ChickAdjutant::build);
        editor = object_cast<Configure_Chicks_UI>(ui->Current_Shop);
        run_frames(2);
        return editor;
    }
    Array& rows() { return game_data().Chick_Skill_List; }
    // Returns a handle on the stored record and not a copy, which is why the tests can ask
    // same_ref() about it and see what Save wrote.
    Dictionary row(int n) { return rows().get(n).as_dictionary(); }
    Configure_Chicks_Props_List* list() { return editor->Props_List_UI; }
    // The cards the list offers for `type`, by prop index ("none" for the no-prop card).
    std::vector<String> offered(const char* type) {
        list()->open_prop_list(type);
        std::vector<String> out;
        for (Shop_Goods_Button* c : list()->Current_PropButton_List)
            out.push_back(c->is_NoProp_Button ? String("none") : c->Prop_Index);
        return out;
    }
    // Opens the list for `type` and acts on the card of `index` ("none": the no-prop card).
    void pick(const char* type, const char* index) {
        list()->open_prop_list(type);
        for (Shop_Goods_Button* c : list()->Current_PropButton_List)
            if (c->is_NoProp_Button ? String("none") == index : c->Prop_Index == index) {
                click(c, "Buy_Button");
                click(c, "Buy_Button");
                run_frames(2);
                // Stops at the card acted on. The clicks and frames above may have changed the
                // list, so the loop must not go on through it.
                return;
            }
        ADD_FAILURE() << "no card " << index << " for " << type;
    }
    void choose(size_t n) {
        editor->choose_skill_button(editor->Skill_Button_List.at(n));
        run_frames(2);
    }
    bool preview_has_gun() {
        // The preview's Gun is the weapon system, and the gun itself hangs one level below. Either
        // one being null counts as no gun.
        const auto* weapons = object_cast<WeaponSystem>(editor->Chick_Preview->Gun);
        return weapons && weapons->Gun;
    }
    void press(Button_Normal* button) {
        button->signal_pressed.emit();
        run_frames(1);
    }

    Configure_Chicks_UI* editor = nullptr;
};

TEST_F(ConfigureTest, TheAdjutantsTalkOpensTheEditorOnTheFirstLoadoutAndQuitEndsIt) {
    ASSERT_NE(open_editor(), nullptr);
    EXPECT_EQ(global().Current_UI, editor->get_instance_id());
    ASSERT_EQ(editor->Skill_Button_List.size(), 1u);
    ChickSkill_Button* first = editor->Skill_Button_List[0];
    EXPECT_EQ(editor->selected(), first);
    EXPECT_TRUE(first->Skill_Button->is_pressed());
    EXPECT_EQ(editor->Skill_Name_LineEdit->get_text(), "小鸡特攻队");
    EXPECT_EQ(editor->Delivery_Equipment_Button->Prop_Index, "D0");
    EXPECT_EQ(editor->Weapon_Button->Prop_Index, "W0");
    EXPECT_TRUE(editor->BackPack_Button_01->is_Empty);
    EXPECT_TRUE(preview_has_gun()) << "the preview wears the pistol";
    EXPECT_TRUE(editor->Chick_Preview->is_Preview);
    click(editor->Weapon_Button, "Button");
    EXPECT_TRUE(list()->is_visible());
    EXPECT_EQ(list()->Current_Prop_Type, "Weapon");

    global().quit_current_UI();
    run_frames(2);
    // Quitting has freed the editor, so from here on the pointer is good only for this validity
    // check.
    EXPECT_FALSE(is_instance_valid(editor));
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
}

struct Price_Case {
    const char* what;
    // Pairs of slot type and card index, picked in this order before Save. An empty list saves the
    // loadout just as it was opened.
    std::vector<std::pair<const char*, const char*>> picks;
    int price;
    const char* delivery;
    const char* weapon;
};

TEST_F(ConfigureTest, SaveWritesTheSlotsAndPricesThemFromTheCatalogue) {
    // Set before any pick: a prop that is not unlocked gets no card, and pick() would report a
    // failure.
    game_data().PigSally_Unlocked = true;
    game_data().Delivery_Equipment_Unlock_Array = Array{"D0", "D1"};
    game_data().Weapon_Shop_Unlock_Weapon_Array = Array{"W0", "W1"};
    game_data().Weapon_Shop_Unlock_Armor_Array = Array{"W10"};
    const Price_Case cases[] = {
        {"a new game's loadout unchanged", {}, 175, "D0", "W0"},
        {"pod, SMG and a helmet", {{"Delivery", "D1"}, {"Weapon", "W1"}, {"BackPack_02", "W10"}}, 695, "D1", "W1"},
        {"no gun", {{"Weapon", "none"}}, 25 + 320 + 100, "D1", "0"},
    };
    ASSERT_NE(open_editor(), nullptr);
    // The editor stays open between cases, so picks add up. The third case only takes the gun off
    // and keeps the pod and the helmet: 25 + 320 + 100 = 445, which is the 695 before less 250 for
    // the W1.
    for (const Price_Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [type, index] : c.picks) pick(type, index);
        press(editor->Save_Button);
        EXPECT_EQ(row(0).get("Price"), Variant(int64_t(c.price)));
        EXPECT_EQ(row(0).get("Delivery_Equipment"), Variant(c.delivery));
        EXPECT_EQ(row(0).get("Weapon"), Variant(c.weapon));
        EXPECT_EQ(editor->Skill_Button_List[0]->Skill_Price, c.price) << "the button reads its row again";
    }
    EXPECT_EQ(row(0).get("BackPack_02"), Variant("W10"));
    EXPECT_EQ(row(0).get("BackPack_01"), Variant("0"));
    // Chick_Skill_00 and row 0 are one record. If Save put a new record into the list,
    // Chick_Skill_00 would keep the old values and the two would drift apart.
    EXPECT_TRUE(row(0).same_ref(game_data().Chick_Skill_00)) << "row 0 is rewritten in place";
    EXPECT_FALSE(preview_has_gun());
    EXPECT_EQ(editor->Chick_Preview->Equip_Manager->Helmet_Prop_List.size(), 1);
    EXPECT_TRUE(log().contains("保存小鸡信息"));

    // The next new game starts from the default loadout, in the same record.
    editor->Skill_Name_LineEdit->set_text("旧队");
    press(editor->Save_Button);
    // The loadout saved last had D1, no gun and another name. All of that must be gone afterwards,
    // while the record itself stays the same one.
    game_data().initialize_game_data();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(row(0).same_ref(game_data().Chick_Skill_00));
    EXPECT_EQ(row(0).get("Name"), Variant("小鸡特攻队"));
    EXPECT_EQ(row(0).get("Delivery_Equipment"), Variant("D0"));
    EXPECT_EQ(row(0).get("Weapon"), Variant("W0"));
    // The default record comes with a stored price of 270. The 175 of the first case appears only
    // once Save has worked the price out from the catalogue.
    EXPECT_EQ(row(0).get("Price"), Variant(int64_t(270)));
}

TEST_F(ConfigureTest, TheListsOfferOnlyWhatOpenShopsUnlockedAndAChickCanUse) {
    ASSERT_NE(open_editor(), nullptr);
    EXPECT_EQ(offered("Delivery"), (std::vector<String>{"D0"})) << "no no-prop card for the delivery";
    EXPECT_EQ(offered("Weapon"), (std::vector<String>{"none", "W0"}));
    EXPECT_EQ(offered("BackPack_01"), (std::vector<String>{"none"})) << "no shop open";
    // The lists follow the flags as they are at each opening, so the same editor can be asked
    // again after a shop opens. This one adds no backpack card, and the next one adds L1.
    game_data().PigSally_Unlocked = true;
    EXPECT_EQ(offered("BackPack_02"), (std::vector<String>{"none"})) << "the crate and the bullets are no chick's";
    game_data().Victor_Unlocked = true;
    EXPECT_EQ(offered("BackPack_03"), (std::vector<String>{"none", "L1"}));
    for (Shop_Goods_Button* c : list()->Current_PropButton_List) EXPECT_TRUE(c->in_Configure_Chicks_Mode);
    EXPECT_TRUE(list()->is_visible());
    EXPECT_EQ(list()->Current_Prop_Type, "BackPack_03");

    pick("BackPack_03", "L1");
    EXPECT_EQ(editor->BackPack_Button_03->Prop_Name, "Fire_Warhead");
    // The expected price is read from the catalogue record, so the test still holds when that
    // price changes.
    EXPECT_EQ(editor->BackPack_Button_03->Prop_Price, game_data().Fire_Warhead.get("Price").as_int());
    pick("BackPack_03", "none");
    EXPECT_TRUE(editor->BackPack_Button_03->is_Empty);
    EXPECT_EQ(editor->BackPack_Button_03->Prop_Price, 0);
    EXPECT_EQ(editor->BackPack_Button_03->Prop_Name, "Fire_Warhead") << "kept to take the prop off";
    EXPECT_TRUE(log().contains("取消装备BackPack_03"));
}

TEST_F(ConfigureTest, NewCopiesTheDefaultAndDeleteKeepsEachButtonOnItsOwnRow) {
    ASSERT_NE(open_editor(), nullptr);
    press(editor->New_Button);
    press(editor->New_Button);
    ASSERT_EQ(rows().size(), 3);
    ASSERT_EQ(editor->Skill_Button_List.size(), 3u);
    // Equal in content but not the same record: if New shared the default's record, editing the
    // new loadout would change the default too.
    EXPECT_EQ(row(2), game_data().Chick_Skill_00);
    EXPECT_FALSE(row(2).same_ref(game_data().Chick_Skill_00));
    ChickSkill_Button* third = editor->Skill_Button_List[2];
    EXPECT_EQ(editor->selected(), third);
    EXPECT_TRUE(third->Skill_Button->is_pressed());
    EXPECT_FALSE(editor->Skill_Button_List[0]->Skill_Button->is_pressed()) << "one toggle of the group at a time";

    // Deletes the middle one of three rows. The last row moves from index 2 to 1, and its button
    // has to follow, which the check of Current_Num below confirms.
    choose(1);
    press(editor->Delete_Button);
    run_frames(1);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(editor->selected(), nullptr);
    press(editor->Save_Button);
    // A save that went through would have priced this default loadout at 175, so the 270 shows
    // that the row was not touched.
    EXPECT_EQ(row(1).get("Price"), Variant(int64_t(270))) << "save without a choice does nothing";
    EXPECT_EQ(third->Current_Num, 1);

    // Chosen by its pointer and not by position, so the save below proves that this very button
    // now writes row 1 and leaves row 0 alone.
    editor->choose_skill_button(third);
    run_frames(2);
    editor->Skill_Name_LineEdit->set_text("第三队");
    press(editor->Save_Button);
    EXPECT_EQ(row(1).get("Name"), Variant("第三队"));
    EXPECT_EQ(row(0).get("Name"), Variant("小鸡特攻队"));

    choose(0);
    // The first loadout cannot be deleted: both the rows and the buttons keep their count of 2.
    press(editor->Delete_Button);
    EXPECT_EQ(rows().size(), 2) << "row 0 stays";
    EXPECT_EQ(editor->Skill_Button_List.size(), 2u);
}

TEST_F(ConfigureTest, ChangesNotSavedAreLostOnChoosingAnotherLoadout) {
    game_data().Weapon_Shop_Unlock_Weapon_Array = Array{"W0", "W1"};
    ASSERT_NE(open_editor(), nullptr);
    press(editor->New_Button);
    // New has selected the row it made, so the first one must be chosen again before it is edited.
    choose(0);
    pick("Weapon", "W1");
    editor->Skill_Name_LineEdit->set_text("改了");
    choose(1);
    // Going to row 1 and back loads row 0 afresh, which throws away both the W1 and the typed
    // name.
    choose(0);
    EXPECT_EQ(row(0).get("Weapon"), Variant("W0"));
    EXPECT_EQ(editor->Weapon_Button->Prop_Index, "W0");
    EXPECT_EQ(editor->Skill_Name_LineEdit->get_text(), "小鸡特攻队");
    const auto* weapons = object_cast<WeaponSystem>(editor->Chick_Preview->Gun);
    ASSERT_NE(weapons->Gun, nullptr);
    // Looks at the gun the preview really holds, since the slot button could be right while the
    // chick still wears the W1.
    EXPECT_NE(weapons->Gun->get_name().find("Pistol"), std::string::npos) << weapons->Gun->get_name();
}

struct Name_Case {
    const char* typed;
    const char* saved;
};

TEST_F(ConfigureTest, TheNameIsCleanedAndAnEmptyOneSavesAsTheDefault) {
    ASSERT_NE(open_editor(), nullptr);
    EXPECT_EQ(editor->Skill_Name_LineEdit->get_max_length(), Configure_Chicks_UI::NAME_LENGTH);
    // Control characters are dropped and the default steps in when nothing is left, as with a name
    // of only a newline and a tab. The third name loses the bytes 01 and 7F and keeps its letter
    // and its Chinese character.
    for (const Name_Case& c : {Name_Case{"", "小鸡特攻队"}, Name_Case{"\n\t", "小鸡特攻队"},
                               Name_Case{"A\x01队\x7f", "A队"}, Name_Case{"飞鸡", "飞鸡"}}) {
        SCOPED_TRACE(c.saved);
        editor->Skill_Name_LineEdit->set_text(c.typed);
        press(editor->Save_Button);
        EXPECT_EQ(row(0).get("Name"), Variant(c.saved));
    }
}

TEST_F(ConfigureTest, ASlotIndexTheCatalogueLacksShowsEmptyWithALine) {
    // A deep copy, so the odd values stay out of the default row. It is added before the editor
    // opens, so that it gets a button of its own at position 1.
    Dictionary odd = game_data().Chick_Skill_00.duplicate(true);
    odd.set("Weapon", "W999");
    odd.set("BackPack_01", "Q1");
    odd.set("Delivery_Equipment", "D7");
    rows().push_back(odd);
    ASSERT_NE(open_editor(), nullptr);
    choose(1);
    EXPECT_TRUE(editor->Weapon_Button->is_Empty);
    EXPECT_TRUE(editor->BackPack_Button_01->is_Empty);
    EXPECT_EQ(editor->Delivery_Equipment_Button->Prop_Index, "D0") << "a delivery is never empty";
    EXPECT_TRUE(log().contains("W999"));
    press(editor->Save_Button);
    // Save writes what the slots show, so the unknown weapon index is replaced by the empty "0".
    EXPECT_EQ(row(1).get("Weapon"), Variant("0"));
    // The default loadout costs 175 with its pistol. Without those 100, and with D0 back as the
    // delivery, 75 is left; the unknown backpack index adds nothing.
    EXPECT_EQ(row(1).get("Price"), Variant(int64_t(75)));
}

}  // namespace
}  // namespace ff::game::test

// The skill pages on the real player's device screen: which categories the
// shops and the online airdrop turn unlock, page I's cascade, the no-fly and
// jamming panels, the weapon shop's page II and its way back.
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Assist/Assist_Launch_Button.h"
#include "game/UI/Skill_UI/Skill_Button_I.h"
#include "tests/game/UI/Skill_UI/Skill_Fixture.h"

#include <array>

namespace ff::game::test {

// The squad button's stand-in until its own scene exists: it reads its row
// by Current_Num and keeps an in-action flag of its own.
class Stand_In_Chick_Button : public Control {
    FF_CLASS(Stand_In_Chick_Button, Control)
public:
    // The skill pages cannot know this test type, so they reach the two fields and set_skill
    // through the names bound here. The names have to match those the pages use.
    static void bind(ClassInfo& c) {
        using B = Stand_In_Chick_Button;
        c.property("Current_Num", &B::Current_Num);
        c.property("Skill_System", &B::Skill_System);
        c.method("set_skill", &B::set_skill, CALL_SCRIPT);
    }
    int Current_Num = 0;
    ObjectId Skill_System;
    String Name;
    // No method of this class writes the flag. A value set by the test therefore survives a
    // reopening only if the pages keep the same button.
    bool in_Action = false;
    // Once set, this stays set, so a single read beyond the rows at any time before the check is
    // still seen.
    bool read_past_end = false;
    void set_skill() {
        const Array& rows = GameData::get()->Chick_Skill_List;
        // A button left over from a longer list could point past the end. It records that and
        // keeps its old Name instead of reading a row that is not there.
        if (Current_Num >= rows.size()) {
            read_past_end = true;
            return;
        }
        Name = rows.get(Current_Num).as_dictionary().get("Name").as_string();
    }
};
FF_IMPLEMENT_CLASS(Stand_In_Chick_Button)

namespace {

struct Unlock_Case {
    const char* name;
    bool online;
    int airdrop;
    bool pig, victor, ed;
    std::array<bool, 4> enabled;  // weapon shop, Victor, Ed, squad
};

TEST_F(SkillTest, CategoriesFollowTheShopsOfflineAndTheAirdropTurnOnline) {
    // Offline the three shop flags decide and the squad is open in every row. Online the flags are
    // all true and count for nothing; the turn alone decides. The turn is not an index into the
    // buttons: turn 1 opens Ed's, the third button.
    const Unlock_Case cases[] = {
        {"only the weapon shop unlocked", false, -1, true, false, false, {true, false, false, true}},
        {"only Victor's shop unlocked", false, -1, false, true, false, {false, true, false, true}},
        {"only Ed's pharmacy unlocked", false, -1, false, false, true, {false, false, true, true}},
        {"online without a turn", true, -1, true, true, true, {false, false, false, false}},
        {"online on Ed's turn", true, 1, true, true, true, {false, false, true, false}},
        {"online on the squad's turn", true, 3, true, true, true, {false, false, false, true}},
    };
    NetWorkManager& net = network();
    for (const Unlock_Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_->PigSally_Unlocked = c.pig;
        data_->Victor_Unlocked = c.victor;
        data_->Ed_Unlocked = c.ed;
        net.In_Online_Game = c.online;
        net.Current_Airdrop_Index = c.airdrop;
        pages()->update_skill_unlock_state();
        // The online flag is lowered again right after the update. The checks below read the
        // is_Disabled the update stored, so they do not need it.
        net.In_Online_Game = false;
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(!pages()->Skill_I_List[i]->is_Disabled, c.enabled[i]) << i;
    }
}

TEST_F(SkillTest, AControllerPressOpensOnlyAnEnabledCategory) {
    data_->Victor_Unlocked = false;
    device()->show_all();
    pages()->Skill_I_List[1]->joypad_pressed();
    // Twenty frames give a page turn the time to happen if the disabled button had started one.
    // The enabled button below needs up to 30 frames, so an immediate check would prove nothing.
    run_frames(20);
    EXPECT_TRUE(pages()->in_Skill_Page_I);
    EXPECT_TRUE(pages()->Skill_II_List.empty());
    pages()->Skill_I_List[0]->joypad_pressed();
    ASSERT_TRUE(run_until([this] { return !pages()->in_Skill_Page_I; }, 30));
    EXPECT_FALSE(pages()->Skill_II_List.empty());
}

TEST_F(SkillTest, PageOneCascadesItsButtonsInOneAfterAnother) {
    device()->show_all();
    for (size_t i = 0; i < pages()->Skill_I_List.size(); ++i) {
        Button_Normal* button = pages()->Skill_I_List[i];
        // The delays come to 0.02, 0.08, 0.14 and 0.20 s. Six frames at 60 a second are 0.1 s,
        // which lies between the second and the third.
        EXPECT_DOUBLE_EQ(button->get_node_as<Timer>("Delay_Timer")->wait_time, 0.02 + 0.06 * double(i)) << i;
        EXPECT_DOUBLE_EQ(button->get_modulate().a, 0) << i;
    }
    // 0.1 s in, the first two are in and the last two still wait.
    run_frames(6);
    const std::array<bool, 4> due{true, true, false, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pages()->Skill_I_List[i]->is_visible(), due[i]) << i;
    // That makes 36 frames or 0.6 s in all, well past the last delay of 0.20 s, so the fade-in
    // must have finished too.
    run_frames(30);
    for (Button_Normal* button : pages()->Skill_I_List) {
        EXPECT_TRUE(button->is_visible());
        EXPECT_DOUBLE_EQ(button->get_modulate().a, 1);
    }
    EXPECT_EQ(failure_text(), "");
}

TEST_F(SkillTest, ANoFlyZoneShowsOnlyItsPanelEvenAfterAJammerLeaves) {
    global().is_NoFly_Zone = true;
    Node* tower = room_->add_new<Node>("Tower");
    device()->make_euipment_failure(tower);
    EXPECT_EQ(failure_text(), "K_NoFly_Zone");
    // The jammer leaves but the zone flag is still up, so the panel must keep the no-fly text and
    // not be hidden with the jammer.
    device()->make_equipment_available(tower);
    EXPECT_EQ(failure_text(), "K_NoFly_Zone");
    device()->show_all();
    run_frames(30);
    EXPECT_EQ(failure_text(), "K_NoFly_Zone");
    for (Button_Normal* button : pages()->Skill_I_List) EXPECT_FALSE(button->is_visible());
}

TEST_F(SkillTest, AJammedPageShowsTheFailureUntilTheNextShowingAfterTheTowerLeaves) {
    device()->show_all();
    Node* tower = room_->add_new<Node>("Tower");
    // The jammer arrives while the page is already open, so the buttons have to be hidden at once
    // and not just at the next showing.
    device()->make_euipment_failure(tower);
    EXPECT_EQ(failure_text(), "K_Equipment_Failure");
    for (Button_Normal* button : pages()->Skill_I_List) EXPECT_FALSE(button->is_visible());
    // A jammed device must refuse to turn to page II, even on a direct call that passes by the
    // hidden buttons.
    pages()->open_category(0);
    EXPECT_TRUE(pages()->in_Skill_Page_I);
    device()->make_equipment_available(tower);
    EXPECT_EQ(failure_text(), "");
    // The panel goes as soon as the tower leaves, but the buttons come back through a new showing,
    // whose cascade needs the frames below.
    device()->hide_all();
    device()->show_all();
    run_frames(30);
    for (Button_Normal* button : pages()->Skill_I_List) EXPECT_TRUE(button->is_visible());
}

TEST_F(SkillTest, TheWeaponShopPageListsAmmunitionWeaponsAndArmourAndGoingBackFreesThem) {
    device()->show_all();
    pages()->open_category(0);
    EXPECT_FALSE(pages()->in_Skill_Page_I);
    EXPECT_TRUE(pages()->get_node_as<CanvasItem>("Back_Button/HighLight")->is_visible());
    std::vector<String> expected, shown;
    // The order of the three lists is the order of the buttons on the page: ammunition, weapons,
    // armour, each in the order of its own array.
    for (const Array* list : {&data_->Weapon_Shop_Unlock_Ammo_Array, &data_->Weapon_Shop_Unlock_Weapon_Array,
                              &data_->Weapon_Shop_Unlock_Armor_Array})
        for (const Variant& index : *list) expected.push_back(index.as_string());
    const std::vector<Supply_Button*> buttons = supply_buttons();
    ASSERT_EQ(buttons.size() + 1, pages()->Skill_II_List.size()) << "the unlocked bombing run comes first";
    EXPECT_NE(dynamic_cast<Assist_Launch_Button*>(pages()->Skill_II_List.front()), nullptr);
    Control* assist = pages()->Skill_II_List.front();
    for (Supply_Button* b : buttons) shown.push_back(b->Supplies);
    EXPECT_EQ(shown, expected);

    // The page is left, opened and left again without a frame in between. The buttons of the first
    // opening are then queued for deletion but not yet freed, which is what lets the saved
    // pointers be read below.
    pages()->back_to_skill_I();
    pages()->open_category(0);
    pages()->back_to_skill_I();
    EXPECT_TRUE(pages()->Skill_II_List.empty());
    for (Supply_Button* b : buttons) EXPECT_TRUE(b->is_queued_for_deletion());
    EXPECT_TRUE(assist->is_queued_for_deletion());
    EXPECT_TRUE(pages()->in_Skill_Page_I);
    EXPECT_TRUE(log().contains("回到技能一级菜单"));
    EXPECT_FALSE(pages()->get_node_as<CanvasItem>("Back_Button/HighLight")->is_visible());
}

TEST_F(SkillTest, SquadButtonsFollowTheirRowsAndKeepTheirStateAcrossOpenings) {
    const SceneRegistry::Table scenes = SceneRegistry::get().snapshot();
    SceneRegistry::get().add(Skill_System_UI::CHICK_BUTTON, [] { return new Stand_In_Chick_Button(); });
    auto rows = [this](std::initializer_list<const char*> names) {
        Array list;
        for (const char* n : names) list.push_back(Dictionary{{"Name", n}});
        data_->Chick_Skill_List = list;
    };
    // The page's list is read anew on every call and not kept, so a button is always looked up by
    // its present position. at() throws if the position does not exist.
    auto button = [this](size_t i) { return object_cast<Stand_In_Chick_Button>(pages()->Chick_Skill_List.at(i)); };
    device()->show_all();
    rows({"A", "B"});
    pages()->open_category(3);
    ASSERT_EQ(pages()->Chick_Skill_List.size(), 2u);
    EXPECT_EQ(pages()->Skill_II_List.size(), 2u) << "the D-pad reaches the squad";
    EXPECT_EQ(button(1)->Name, "B");
    EXPECT_EQ(button(0)->Skill_System, pages()->get_instance_id());
    button(0)->in_Action = true;
    pages()->back_to_skill_I();
    // The squad's buttons are hidden on going back, unlike the weapon shop's, which are freed.
    // This keeps a running action alive while the page is closed.
    EXPECT_FALSE(button(0)->is_queued_for_deletion());
    EXPECT_FALSE(button(0)->is_visible());

    // The list shrinks to one row. Button 0 takes the new row and keeps its in_Action, while
    // button 1 stays in Chick_Skill_List, hidden, out of the D-pad's list and without being told
    // to read a row.
    rows({"C"});
    pages()->open_category(3);
    EXPECT_EQ(button(0)->Name, "C");
    EXPECT_TRUE(button(0)->in_Action);
    EXPECT_TRUE(button(0)->is_visible());
    EXPECT_FALSE(button(1)->is_visible());
    EXPECT_FALSE(button(1)->read_past_end);
    EXPECT_EQ(pages()->Skill_II_List.size(), 1u);
    pages()->back_to_skill_I();

    // Growing again reuses the two existing buttons and adds a third. The hidden button 1 comes
    // back with the row now at its place, D.
    rows({"C", "D", "E"});
    pages()->open_category(3);
    ASSERT_EQ(pages()->Chick_Skill_List.size(), 3u);
    EXPECT_EQ(button(1)->Name, "D");
    EXPECT_EQ(button(2)->Name, "E");
    EXPECT_EQ(button(2)->Current_Num, 2);
    EXPECT_EQ(pages()->Skill_II_List.size(), 3u);
    SceneRegistry::get().restore(scenes);
}

struct Price_Case {
    double price, factor;
    int expected;
};

TEST(SupplyPriceTest, TheProductIsMadeWholeHalvesAwayBeforeTheDelivery) {
    // 100 x 1.2 is 120 and 160 x 1.15 is 184; with the delivery of 10 they make 130 and 194. 150 x
    // 1.25 is 187.5, which becomes 188 and then 198.
    for (const Price_Case& c : {Price_Case{100, 1.2, 130}, Price_Case{160, 1.15, 194}, Price_Case{150, 1.25, 198}})
        EXPECT_EQ(Supply_Button::price_for(c.price, c.factor, 10), c.expected) << c.price << " x " << c.factor;
}

TEST_F(SkillTest, ButtonsPriceByTheDaysFactorOfTheirResourceAndByOneWithoutIt) {
    // This replaces the fixture's table with one good factor and one that is no number, and leaves
    // Herb out altogether. Both kinds of bad entry must fall back to 1.
    data_->NEWS_Dic_Net.set("Price_Fix", Dictionary{{"Alloy_Price_Fix", 1.25}, {"Chip_Price_Fix", "high"}});
    EXPECT_DOUBLE_EQ(GameData::today_price_fix("Alloy"), 1.25);
    EXPECT_DOUBLE_EQ(GameData::today_price_fix("Diamond"), 1);
    // Clearing the log here keeps the Diamond lookup out of the count. The two lines expected
    // below belong to Chip, whose value is text, and to Herb, which has none.
    log().clear();
    EXPECT_DOUBLE_EQ(GameData::today_price_fix("Chip"), 1);
    EXPECT_DOUBLE_EQ(GameData::today_price_fix("Herb"), 1);
    EXPECT_EQ(log().count("价格系数缺失或无效"), 2);

    device()->show_all();
    pages()->open_category(0);
    const std::vector<Supply_Button*> buttons = supply_buttons();
    ASSERT_FALSE(buttons.empty());
    for (Supply_Button* b : buttons) {
        // The expected price starts from the prop's own row, so the check follows the data: at
        // 1.25 a price of 50 would become 62.5, then 63, and 73 with the delivery.
        const double price = data_->get_prop_row(b->Supplies).get("Price").as_float();
        EXPECT_EQ(b->Price, Supply_Button::price_for(price, 1.25, 10)) << b->Supplies;
        EXPECT_EQ(b->get_node_as<Label>("Price_Label")->get_text(), cat(b->Price));
    }
}

}  // namespace
}  // namespace ff::game::test

/*
 * Checks the tooltip that describes a buff when the pointer rests on its icon. The tests give the
 * player a real buff, send the icon's mouse signals by hand and let frames run, so the delay and
 * the per-frame refresh work as in play. The icon opens the tooltip, which keeps the icon's id,
 * shows a title and a time, and holds one block per described entry. Leaving the icon or ending
 * the buff closes it again.
 */
#include "game/UI/Player_UI/Buff_Description_UI.h"

#include "engine/io/TranslationServer.h"
#include "engine/ui/Label.h"
#include "game/Character/Buff_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"
#include "game/UI/Player_UI/Buff_Des_Component.h"
#include "tests/game/Prop/Drug/Buff_Fixture.h"

namespace ff::game::test {
namespace {

constexpr const char* HEAL = "Prop/Drug/Buff_SuperHeal";

class BuffTooltipTest : public BuffTest {
protected:
    Buff_Description_UI& tip() { return *player_->UI->Buff_Description_UI; }
    void hover(Buff_Icon_UI* icon) {
        icon->signal_mouse_entered.emit();
        // Converts the delay to frames at 60 per second and adds two, so that the tooltip is open
        // on return.
        run_frames(int(Buff_Icon_UI::HOVER_SECONDS * 60) + 2);
    }
    // Gives null when the child is of another class; check block_count first, as the tests do.
    Buff_Des_Component* block(int i) { return dynamic_cast<Buff_Des_Component*>(tip().get_node("Blocks")->get_child(i)); }
};

TEST_F(BuffTooltipTest, TheTooltipOpensOnlyAfterTheHoverDelayAndClosesWhenThePointerLeaves) {
    Buff_Basic* buff = give(HEAL, nullptr, 60);
    Buff_Icon_UI* icon = buff->icon();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(player_->UI->Buff_Description_UI, nullptr);
    icon->signal_mouse_entered.emit();
    run_frames(int(Buff_Icon_UI::HOVER_SECONDS * 60) - 4);
    EXPECT_FALSE(tip().is_visible());
    // Four frames short of the delay plus these six ends two frames past it, the same margin as in
    // hover.
    run_frames(6);
    EXPECT_TRUE(tip().is_visible());
    EXPECT_EQ(tip().Buff_Icon, icon->get_instance_id());
    EXPECT_EQ(tip().title()->get_text(), "K_Buff_SuperHeal");
    ASSERT_EQ(tip().block_count(), 1);
    EXPECT_EQ(block(0)->Plain_Label->get_text(), buff->Buff_Description);
    icon->signal_mouse_exited.emit();
    run_frames(1);
    EXPECT_FALSE(tip().is_visible());
    EXPECT_EQ(tip().block_count(), 0);
}

TEST_F(BuffTooltipTest, TheTimeLabelFollowsTheIconEveryFrame) {
    Buff_Basic* buff = give(HEAL, nullptr, 60);
    hover(buff->icon());
    ASSERT_TRUE(tip().is_visible());
    // The label shows whole seconds with the fraction cut off, so the icon's value gets the same
    // cast.
    EXPECT_EQ(tip().time()->get_text(), cat(int64_t(buff->icon()->shown_value())));
    seconds(2);
    EXPECT_EQ(tip().time()->get_text(), cat(int64_t(buff->icon()->shown_value())));
    // Makes sure the time really ran down; a frozen icon would satisfy the label check as well.
    EXPECT_LT(buff->icon()->shown_value(), 59);
}

TEST_F(BuffTooltipTest, ABuffEndingWhileItsTooltipShowsHidesTheTooltipFirst) {
    Buff_Basic* buff = give(HEAL, nullptr, 60);
    // The id is taken before the buff ends, since the icon is deleted with it.
    const ObjectId icon = buff->icon()->get_instance_id();
    hover(buff->icon());
    ASSERT_TRUE(tip().is_visible());
    buff->dead();
    EXPECT_FALSE(tip().is_visible()) << "hidden in the same call, before the icon goes";
    run_frames(3);
    EXPECT_FALSE(is_instance_valid(icon));
    EXPECT_FALSE(tip().is_visible());
    // This message would mean that the tooltip outlived its icon and noticed only later.
    EXPECT_FALSE(log().contains("buff提示的图标已不存在"));
}

TEST_F(BuffTooltipTest, TwoBeersAndARumListTheBeerWithTwoLayersThenTheRumWithOne) {
    auto* host = dynamic_cast<Buff_Manager*>(player_->get_node_or_null("Buff_Manager"));
    ASSERT_NE(host, nullptr);
    // The second beer raises the layer of the first entry instead of adding a third, and the
    // blocks keep the order of the first drink of each kind.
    for (const char* drink : {"Beer", "Rum", "Beer"}) host->add_alcohol_buff(drink);
    auto* drunk = dynamic_cast<Buff_Drunk*>(player_->Buff_List[0].as_object());
    ASSERT_NE(drunk, nullptr);
    hover(drunk->icon());
    ASSERT_EQ(tip().block_count(), 2);
    const Dictionary beer = game_data().All_Alcohol_Dic.get("Beer", Variant()).as_dictionary();
    const Dictionary rum = game_data().All_Alcohol_Dic.get("Rum", Variant()).as_dictionary();
    TranslationServer& t = TranslationServer::get();
    EXPECT_EQ(block(0)->Drink_Name_Label->get_text(), t.tr(beer.get("Name_UI", "").as_string()));
    EXPECT_EQ(block(0)->Layer_Label->get_text(), "[2]");
    EXPECT_EQ(block(0)->Drink_Des_Label->get_text(), t.tr(beer.get("Des", "").as_string()));
    EXPECT_EQ(block(1)->Drink_Name_Label->get_text(), t.tr(rum.get("Name_UI", "").as_string()));
    EXPECT_EQ(block(1)->Layer_Label->get_text(), "[1]");
}

}  // namespace
}  // namespace ff::game::test

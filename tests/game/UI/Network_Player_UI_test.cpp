/*
 * Checks the plate above each player's body in a hosted game: name, colours and health bars. The
 * fixture first starts the local game and waits for its player, then becomes the host, which gives
 * the other bodies. Tests reach a plate through the body listed for a player number and drive it
 * through that body's team calls and health signal.
 */
#include "game/UI/Network_Player_UI.h"

#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_Player_Control.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

class PlateTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        start_as_host(3);
        run_frames(2);
    }
    // The list holds object ids, so an unknown number or a freed body should come out as null and
    // not as a stale pointer.
    Character_Player_Basic* body(int player) {
        return object_cast<Character_Player_Basic>(network().Network_Player_List.get(player, Variant()).as_object_id());
    }
    Network_Player_UI* plate(int player) {
        Character_Player_Basic* b = body(player);
        return b ? b->get_node_as<Network_Player_UI>("Network_Player_UI") : nullptr;
    }
    static Color name_color(Network_Player_UI* p) { return p->Name_Label->get_color("font_color"); }
};

TEST_F(PlateTest, PlayerFourIsGreenRedInTheRedTeamAndGreenAgainAfter) {
    Network_Player_UI* p = plate(4);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->is_visible()) << "shown once the player's name was known";
    EXPECT_EQ(p->Player_Index, 4);
    EXPECT_EQ(name_color(p), Color::from_rgba8(18, 150, 107));
    // The team is stored on the body before choose_team announces it, so both agree when the
    // colour is worked out.
    body(4)->Team = Character_Player_Basic::Red;
    body(4)->choose_team(Character_Player_Basic::Red);
    EXPECT_EQ(name_color(p), Color::from_rgba8(211, 45, 60));
    EXPECT_TRUE(p->Team_Rect->is_visible());
    EXPECT_EQ(p->Team_Rect->get_frame_color(), Color::from_rgba8(211, 45, 60));
    body(4)->hide_team();
    EXPECT_EQ(name_color(p), Color::from_rgba8(18, 150, 107));
    EXPECT_FALSE(p->Team_Rect->is_visible());
}

TEST_F(PlateTest, TheLocalPlateShowsNoBarsAndAnotherPlayersBarsFollowItsHealth) {
    Network_Player_UI* own = plate(1);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->is_visible());
    EXPECT_FALSE(own->HP_Bar->is_visible());
    EXPECT_FALSE(own->ExHP_Bar->is_visible());
    Network_Player_UI* other = plate(2);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->HP_Bar->is_visible());
    Character_Player_Basic* b = body(2);
    // Plain field writes do not move the bars; the signal emitted after them does.
    b->Current_Health = 2;
    b->Excess_Health = 3;
    b->signal_update_health.emit();
    EXPECT_DOUBLE_EQ(other->HP_Bar->get_max(), b->Health);
    EXPECT_DOUBLE_EQ(other->HP_Bar->get_value(), 2);
    EXPECT_TRUE(other->ExHP_Bar->is_visible());
    b->Excess_Health = 0;
    b->signal_update_health.emit();
    EXPECT_FALSE(other->ExHP_Bar->is_visible());
}

TEST_F(PlateTest, AMissingOrOddNameShowsPAndTheNumberAndALongOneIsCut) {
    struct Row {
        Variant name;
        String shown;
    };
    // A missing name and a number both fall back to "P3". The last row has 33 characters and is
    // cut to 32, keeping one whole 鸡, so the limit counts characters and not bytes.
    for (const Row& r : {Row{Variant(), "P3"}, Row{Variant(int64_t(7)), "P3"}, Row{Variant(String(40, 'a')), String(32, 'a')}, Row{Variant(cat(String(31, 'a'), "鸡鸡")), cat(String(31, 'a'), "鸡")}}) {
        // The entry is not written back: the change reaches Player_Info because a Dictionary copy
        // shares its contents.
        Dictionary entry = network().Player_Info.get(3, Variant()).as_dictionary();
        if (r.name.type() == Variant::NIL) entry.erase("Name");
        else entry.set("Name", r.name);
        plate(3)->show_network_UI(3);
        EXPECT_EQ(plate(3)->Name_Label->get_text(), r.shown);
    }
}

}  // namespace
}  // namespace ff::game::test

// The quick item ring on the real player: stepping skips what the hand
// cannot hold, letting go equips, keeps or empties the hand, a client's
// character only asks, the aim pointer passes over unusable fields, and the
// ring and its fields play their openings.
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu_Field.h"
#include "tests/game/Character/Player_Health_Fixture.h"

namespace ff::game::test {
namespace {

// Ring fields count from 0 and backpack fields from 1, so each access to the backpack adds one:
// ring field 2 is backpack field 3.
constexpr int GRENADE_FIELD = 2;  // backpack field 3
constexpr int HELMET_FIELD = 4;   // backpack field 5

class QuickMenuTest : public PlayerHealthTest {
protected:
    // The base set-up has to run first, as it provides the player whose backpack is filled here.
    // The grenade is something the hand can hold and the helmet is not. Notices are cleared last,
    // so the tests count only those raised by their own actions.
    void SetUp() override {
        PlayerHealthTest::SetUp();
        pack()->field(GRENADE_FIELD + 1)->set_prop("W7", "Grenade", 1);
        pack()->field(HELMET_FIELD + 1)->set_prop("W10", "Helmet01", 3);
        GameData::get()->Item_Selection_With_Mouse_Wheel = true;
        notices_.clear();
    }
    Quick_Item_Menu* menu() { return player_->Quick_Item_Menu; }
    Prop_Use_System* hand() { return dynamic_cast<Prop_Use_System*>(player_->get_node("Prop_Use_System")); }
    // Opened on `field`, then let go at once.
    void release_on(int field) {
        // Writes the selection directly instead of stepping to it, so a test can stand on a field
        // that the wheel would pass over. Showing must come before hiding, because the hide is
        // what acts on the selected field.
        menu()->Selected_Field_Num = field;
        menu()->Show_menu();
        menu()->Hide_menu();
    }
};

struct StepCase {
    const char* name;
    int from;
    bool down;
    int to;
};

// Down from cancel passes the first two fields and lands on 2. Down again passes the helmet on 4
// and comes round to cancel. Up runs the same way backwards.
TEST_F(QuickMenuTest, TheWheelStepsOnlyOverWhatTheHandCanHoldAndWraps) {
    const StepCase cases[] = {
        {"cancel, down, to the grenade", Quick_Item_Menu::CANCEL_FIELD, true, GRENADE_FIELD},
        {"grenade, down, past the helmet back to cancel", GRENADE_FIELD, true, Quick_Item_Menu::CANCEL_FIELD},
        {"first field, up, wraps to cancel", 0, false, Quick_Item_Menu::CANCEL_FIELD},
        {"cancel, up, back to the grenade", Quick_Item_Menu::CANCEL_FIELD, false, GRENADE_FIELD},
    };
    for (const StepCase& c : cases) {
        menu()->Selected_Field_Num = c.from;
        menu()->Show_menu();
        c.down ? menu()->down() : menu()->up();
        EXPECT_EQ(menu()->Selected_Field_Num, c.to) << c.name;
        // Closing the ring also equips the selected field, so the cases that end on the grenade
        // leave it in the hand. Removing it gives the next case the same empty hand.
        menu()->Hide_menu();
        hand()->remove_prop();
    }
    EXPECT_FALSE(menu()->field(HELMET_FIELD)->is_Available);
    EXPECT_TRUE(menu()->field(GRENADE_FIELD)->is_Available);
}

TEST_F(QuickMenuTest, OpeningPlaysTheRingsShowAndEachSelectionItsFieldsShow) {
    // Asks for both a running player and the right name, so neither a finished animation nor a
    // different one passes.
    auto playing = [](AnimationPlayer* anim, const char* name) {
        return anim->is_playing() && anim->get_current_animation() == name;
    };
    menu()->Show_menu();
    EXPECT_TRUE(playing(menu()->animation(), "Show"));
    EXPECT_TRUE(playing(menu()->field(Quick_Item_Menu::CANCEL_FIELD)->animation(), "show"));
    // Twenty frames are a third of a second, long enough for the opening to end. The ring must
    // then rest fully opaque and at its normal size, not partway through.
    run_frames(20);
    EXPECT_FALSE(menu()->animation()->is_playing());
    EXPECT_DOUBLE_EQ(menu()->get_modulate().a, 1);
    EXPECT_EQ(menu()->get_scale(), Vector2(1, 1));
    menu()->down();
    EXPECT_TRUE(playing(menu()->field(GRENADE_FIELD)->animation(), "show"));
    // Moving the selection must also stop the animation of the field it leaves, or two fields
    // would look selected.
    EXPECT_FALSE(menu()->field(Quick_Item_Menu::CANCEL_FIELD)->animation()->is_playing());
    menu()->Hide_menu();
    hand()->remove_prop();
}

TEST_F(QuickMenuTest, LettingGoEquipsKeepsTheSamePropAndCancelEmptiesTheHand) {
    release_on(GRENADE_FIELD);
    ASSERT_FALSE(hand()->is_Hand_Empty);
    EXPECT_EQ(hand()->Backpack_Field_number, GRENADE_FIELD + 1);
    // Again on the prop in hand: the backpack would take it out; the menu leaves it.
    release_on(GRENADE_FIELD);
    EXPECT_FALSE(hand()->is_Hand_Empty);
    release_on(Quick_Item_Menu::CANCEL_FIELD);
    EXPECT_TRUE(hand()->is_Hand_Empty);
    // Cancelling with nothing in the hand is allowed and changes nothing.
    release_on(Quick_Item_Menu::CANCEL_FIELD);
    EXPECT_TRUE(hand()->is_Hand_Empty);
    EXPECT_EQ(menu()->Selected_Field_Num, Quick_Item_Menu::CANCEL_FIELD);
    EXPECT_FALSE(menu()->is_showed);
}

TEST_F(QuickMenuTest, ARememberedFieldNowHoldingAPassivePropIsRefusedByTheBackpack) {
    // Stepping could not reach this field, but a remembered selection can. The menu passes the
    // request on, and the backpack refuses it with a single notice and leaves the hand empty.
    release_on(HELMET_FIELD);
    EXPECT_TRUE(hand()->is_Hand_Empty);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].key, String("K_item_Passive"));
}

TEST_F(QuickMenuTest, AClientsCharacterOnlyAsksAndLeavesItsBackpackAlone) {
    player_->is_Client_Character = true;
    std::vector<int> asked;
    menu()->signal_try_equip_prop.connect(menu(), [&asked](int n) { asked.push_back(n); });
    int used = 0;
    // Counts the backpack's own equip signal, which must stay at zero: the client's menu sends its
    // request and does nothing itself.
    pack()->signal_equip_prop.connect(pack(), [&used](int) { ++used; });
    release_on(GRENADE_FIELD);
    player_->is_Client_Character = false;
    // The request carries the ring number 2, not the backpack number 3, so whoever receives it has
    // to add the one.
    EXPECT_EQ(asked, std::vector<int>{GRENADE_FIELD});
    EXPECT_EQ(used, 0);
    EXPECT_TRUE(hand()->is_Hand_Empty);
}

TEST_F(QuickMenuTest, TheAimPointerPassesOverAnUnusableFieldAndTakesAUsableOne) {
    // With the wheel switched off the aim makes the selection, and without mouse aim the direction
    // comes from Controller_Aim.
    GameData::get()->Item_Selection_With_Mouse_Wheel = false;
    player_->Mouse_Aim = false;
    menu()->Show_menu();
    // The aim follows the stick: point it from the ring's centre at the field.
    auto aim_at = [this](int n) {
        // The field's rectangle and the ring's centre are both in the menu's own coordinates. Both
        // are taken to the world before subtracting, so the menu's position cancels out and its
        // rotation or scale is respected. Only the direction is kept.
        const Rect2 r = menu()->field(n)->get_rect();
        const Transform2D to_world = menu()->get_global_transform();
        player_->Controller_Aim =
            (to_world.xform(r.position + r.size / 2) - to_world.xform(Quick_Item_Menu::RING_CENTRE)).normalized();
        run_frames(2);
    };
    aim_at(HELMET_FIELD);
    // The ring opened on cancel, so an unchanged selection means that the helmet was passed over
    // and not that some nearby field was taken.
    EXPECT_EQ(menu()->Selected_Field_Num, Quick_Item_Menu::CANCEL_FIELD);
    aim_at(GRENADE_FIELD);
    EXPECT_EQ(menu()->Selected_Field_Num, GRENADE_FIELD);
    // The wheel does nothing while the aim selects.
    menu()->down();
    EXPECT_EQ(menu()->Selected_Field_Num, GRENADE_FIELD);
    menu()->Hide_menu();
    // The aim is read in the physics step, which has to end with the ring, or a closed menu would
    // go on changing its selection.
    EXPECT_FALSE(menu()->is_physics_processing());
}

}  // namespace
}  // namespace ff::game::test

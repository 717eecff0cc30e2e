// The device screen on the real player: opening holds the gun and the
// camera and registers the screen, the D-pad walks the backpack grid and the
// skill pages, jamming locks the pages until the last tower lets go, and the
// held-prop box draws its pips and flashes only while the screen is closed.
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Prop_Use_System.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"
#include "game/UI/DeviceUI/WeaponSlot_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Prop_Use_Button.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "tests/game/Character/Player_Health_Fixture.h"

namespace ff::game::test {
namespace {

using Pos = DeviceUI::Joypad_Pos;

// One D-pad step: the starting cell, the step, the expected cell and whether the step counts as a
// press. Cells are {column, row}. Columns 0 to 2 are the backpack grid with rows 0 to 2; column 3
// holds the skill categories with rows 0 to 3, so the fourth category has no grid row beside it.
struct CursorCase {
    const char* name;
    Pos from, move, to;
    bool press;
};

TEST(DeviceCursorTest, TheDPadStaysOnTheGridAndPressesACategoryOffItsRightEdge) {
    const CursorCase cases[] = {
        {"left off the first category", {3, 0}, {-1, 0}, {2, 0}, false},
        {"down the categories stops at the fourth", {3, 3}, {0, 1}, {3, 3}, false},
        {"left of the last category lands in the grid's last row", {3, 3}, {-1, 0}, {2, 2}, false},
        {"down in the grid stops at its third row", {1, 2}, {0, 1}, {1, 2}, false},
        {"up off the top stays", {0, 0}, {0, -1}, {0, 0}, false},
        {"left off the grid stays", {0, 1}, {-1, 0}, {0, 1}, false},
        {"right off the categories presses", {3, 2}, {1, 0}, {3, 2}, true},
        {"right from the grid reaches its category", {2, 1}, {1, 0}, {3, 1}, false},
    };
    for (const CursorCase& c : cases) {
        // place_cursor works from its two arguments alone, so the table needs no player or scene.
        const auto [to, press] = DeviceUI::place_cursor(c.from, c.move);
        EXPECT_EQ(to, c.to) << c.name;
        EXPECT_EQ(press, c.press) << c.name;
    }
}

class DeviceTest : public PlayerHealthTest {
protected:
    DeviceUI* device() { return player_->DeviceUI; }
    Skill_System_UI* pages() { return device()->skill_pages(); }
    Equipped_Prop_UI* box() { return device()->prop_box(); }
    Prop_Use_System* hand() { return dynamic_cast<Prop_Use_System*>(player_->get_node("Prop_Use_System")); }
    bool slot_shown(int slot) {
        return device()->weapon_slot(slot)->is_visible();
    }
    // Fields count from 1 along the rows, three to a row: cell {2, 0} is field 3 and cell {2, 2}
    // is field 2 * 3 + 2 + 1 = 9.
    bool lit(int field) { return pack()->field(field)->get_node_as<CanvasItem>("HighLight_Texture")->is_visible(); }
    // Both halves are needed: something must be playing, and it must be the fade and not another
    // animation of the box.
    bool fading() {
        AnimationPlayer* anim = box()->animation();
        return anim->is_playing() && anim->get_current_animation() == "Secondary_Weapon_fade";
    }
    // Counts the notices still on display whose first label holds the key itself. A count, unlike
    // a yes or no, also catches a notice that is shown twice.
    int notices_of(const char* key) {
        int n = 0;
        for (Notification_S_Component* c : player_->UI->Notification_S_UI->live_notices())
            if (c->Notice_Ladel_1->get_text() == key) ++n;
        return n;
    }
    // Colours come in list order, which runs from the top pip to the bottom one.
    std::vector<Color> pip_colours() {
        std::vector<Color> out;
        for (ColorRect* pip : box()->Prop_HP_List) out.push_back(pip->get_frame_color());
        return out;
    }
};

const Color WHITE{1, 1, 1, 1};
const Color BLACK{0, 0, 0, 1};

TEST_F(DeviceTest, OpeningHoldsGunAndCameraAndCancelClosesItThroughTheProtocol) {
    // The third card is expected to be hidden below, which holds only while the player has two
    // slots.
    ASSERT_EQ(player_->Max_Weapon_Slot, 2);
    device()->show_all();
    EXPECT_FALSE(player_->WeaponAvailable);
    EXPECT_TRUE(player_->Lock_Camera);
    EXPECT_FALSE(player_->BulletTime_Available);
    EXPECT_TRUE(device()->is_Showed);
    EXPECT_EQ(global().Current_UI, device()->get_instance_id());
    EXPECT_TRUE(slot_shown(2));
    EXPECT_FALSE(slot_shown(3));

    // Skill release mode puts the screen away for a time. Leaving it must show and register the
    // screen again without revealing the third card, which the player has no slot for.
    device()->enter_skill_release_mode();
    EXPECT_FALSE(device()->is_Showed);
    EXPECT_FALSE(pages()->is_visible());
    device()->quit_skill_release_mode();
    EXPECT_TRUE(device()->is_Showed);
    EXPECT_FALSE(slot_shown(3));
    EXPECT_EQ(global().Current_UI, device()->get_instance_id());

    // Closes through the global Esc path and not by hide_all(), so the registration is exercised
    // along with the release of the gun, the camera and bullet time.
    global().ESC_pressed();
    EXPECT_FALSE(device()->is_Showed);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(player_->DeviceUI_is_showed);
    EXPECT_TRUE(player_->WeaponAvailable);
    EXPECT_FALSE(player_->Lock_Camera);
    EXPECT_TRUE(player_->BulletTime_Available);
}

TEST_F(DeviceTest, TheDPadWalksTheGridIntoACategoryAndBackFromPageTwo) {
    device()->show_all();
    EXPECT_EQ(device()->Current_Joypad_Pos, (Pos{3, 0}));
    // The cursor starts on the first category, yet none is lit before the D-pad has been used.
    for (Button_Normal* category : pages()->Skill_I_List) EXPECT_FALSE(category->is_hovering());
    global().signal_action_left.emit();
    EXPECT_EQ(device()->Current_Joypad_Pos, (Pos{2, 0}));
    EXPECT_TRUE(lit(3));
    global().signal_action_right.emit();
    // Five steps from {3, 0} are two more than the column has, so the cursor must stop at {3, 3}.
    for (int i = 0; i < 5; ++i) global().signal_action_down.emit();
    EXPECT_EQ(device()->Current_Joypad_Pos, (Pos{3, 3}));
    EXPECT_TRUE(pages()->Skill_I_List[3]->is_hovering());
    global().signal_action_left.emit();
    EXPECT_EQ(device()->Current_Joypad_Pos, (Pos{2, 2}));
    EXPECT_FALSE(pages()->Skill_I_List[3]->is_hovering());
    EXPECT_TRUE(lit(9));

    // The first step goes from {2, 2} to the category at {3, 2}; the second runs off the right
    // edge and presses it. The page changes after some frames, hence the wait below.
    global().signal_action_right.emit();
    global().signal_action_right.emit();
    ASSERT_TRUE(run_until([this] { return device()->In_Skill_UI; }, 30));
    EXPECT_FALSE(pages()->in_Skill_Page_I);

    Button_Normal* first = Button_Normal::make("First", "K_Button");
    Button_Normal* last = Button_Normal::make("Last", "K_Button");
    pages()->get_node("Skill_Page_II/Skill_List")->add_child(first);
    pages()->get_node("Skill_Page_II/Skill_List")->add_child(last);
    // Replaces the page's own list with two known buttons, so the stop at the last one does not
    // depend on what the category holds.
    pages()->Skill_II_List = {first, last};
    // One step more than there are buttons; the index must stay at 1, the last.
    for (int i = 0; i < 3; ++i) global().signal_action_down.emit();
    EXPECT_EQ(device()->Current_Skill_Button_Num, 1);
    EXPECT_TRUE(last->is_hovering());
    EXPECT_FALSE(first->is_hovering());
    // On page two a step left returns to page one instead of moving along the grid.
    global().signal_action_left.emit();
    EXPECT_FALSE(device()->In_Skill_UI);
    EXPECT_TRUE(pages()->in_Skill_Page_I);
    EXPECT_FALSE(last->is_hovering());
}

TEST_F(DeviceTest, AControllersPressOnABackpackCellThrowsItsProp) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 1));
    global().Joy_Connected = true;
    device()->show_all();
    // Three steps from {3, 0} pass {2, 0} and {1, 0} and end on {0, 0}, which is field 1, where
    // the prop was picked up.
    for (int i = 0; i < 3; ++i) global().signal_action_left.emit();
    EXPECT_EQ(device()->Current_Joypad_Pos, (Pos{0, 0}));
    global().signal_action_interact.emit();
    global().Joy_Connected = false;
    // Status is false once the field is empty.
    EXPECT_FALSE(pack()->field(1)->Status);
}

TEST_F(DeviceTest, OverlappingTowersKeepThePagesJammedUntilBothLetGo) {
    Node* first = room_->add_new<Node>("Tower_A");
    Node* second = room_->add_new<Node>("Tower_B");
    device()->make_euipment_failure(first);
    // The repeated report must not add a second entry: three calls leave two towers in the array,
    // and each then needs to let go just once.
    device()->make_euipment_failure(first);
    device()->make_euipment_failure(second);
    EXPECT_EQ(device()->Jamming_Array.size(), 2u);
    EXPECT_TRUE(pages()->Euipment_Failure);
    device()->make_equipment_available(first);
    EXPECT_TRUE(pages()->Euipment_Failure);
    // The recovery notice belongs to the last release, so the first one must stay silent.
    EXPECT_EQ(notices_of("k设备已恢复"), 0);
    device()->make_equipment_available(second);
    EXPECT_FALSE(pages()->Euipment_Failure);
    EXPECT_EQ(notices_of("k设备已恢复"), 1);
}

TEST_F(DeviceTest, ADeadPlayerHearsNothingOfTheReturn) {
    Node* tower = room_->add_new<Node>("Tower");
    device()->make_euipment_failure(tower);
    // The player is dead only during the release. The equipment still comes back and the pages
    // unlock; just the notice is held back.
    player_->is_Dead = true;
    device()->make_equipment_available(tower);
    player_->is_Dead = false;
    EXPECT_TRUE(device()->Equipment_Available);
    EXPECT_FALSE(pages()->Euipment_Failure);
    EXPECT_EQ(notices_of("k设备已恢复"), 0);
}

TEST_F(DeviceTest, PipsShowTheChargesLeftAtTheBottomAndThinWithManyCharges) {
    box()->set_prop(4, 2, 1);
    // Four charges with two left: the two upper pips are black and the two lower ones white.
    EXPECT_EQ(pip_colours(), (std::vector<Color>{BLACK, BLACK, WHITE, WHITE}));
    EXPECT_DOUBLE_EQ(box()->Prop_HP_List[0]->get_size().y, 10);
    EXPECT_DOUBLE_EQ(box()->Prop_HP_List[0]->get_size().x, Equipped_Prop_UI::PIP_WIDTH);
    // A prop with a single charge gets no pips, and their container is hidden.
    box()->set_prop(1, 1, 1);
    EXPECT_TRUE(box()->Prop_HP_List.empty());
    EXPECT_FALSE(box()->get_node_as<CanvasItem>("HP_Rects")->is_visible());
    // Pips thin out in steps as charges grow: 9 charges give a height of 10, 13 give 5 and 14 give
    // 3.
    box()->set_prop(14, 14, 1);
    EXPECT_DOUBLE_EQ(box()->HP_Rect_Height, 3);
    EXPECT_DOUBLE_EQ(Equipped_Prop_UI::pip_height(13), 5);
    EXPECT_DOUBLE_EQ(Equipped_Prop_UI::pip_height(9), 10);

    pack()->field(1)->set_prop("W13", "W13", 4);
    box()->set_prop(4, 4, 1);
    box()->reduce_prop_HP(1);
    EXPECT_EQ(pip_colours(), (std::vector<Color>{BLACK, WHITE, WHITE, WHITE}));
    // update_prop_HP() takes no count and reads the field instead, so a charge of 1 set there must
    // leave only the lowest pip white.
    pack()->field(1)->Prop_HP = 1;
    box()->update_prop_HP();
    EXPECT_EQ(pip_colours(), (std::vector<Color>{BLACK, BLACK, BLACK, WHITE}));
}

TEST_F(DeviceTest, TheBoxFlashesForTheHandOnlyWhileTheScreenIsClosed) {
    ASSERT_TRUE(pack()->Pickup_Prop("W13", 5));
    pack()->equip_prop(1);
    // The box, the field and the touch button checked below all follow the hand, so an empty hand
    // would make those checks pointless.
    ASSERT_FALSE(hand()->is_Hand_Empty);
    EXPECT_TRUE(box()->is_Equipped);
    EXPECT_TRUE(pack()->field(1)->is_Using);
    EXPECT_TRUE(fading());
    auto* touch = dynamic_cast<Mobile_Control_UI*>(player_->UI->Mobile_Control_UI);
    ASSERT_TRUE(touch && touch->Prop_Use_Button);
    EXPECT_NE(touch->Prop_Use_Button->get_node_as<TextureRect>("Prop_Texture")->get_texture(), nullptr);

    // Stops the flash left over from equipping, so that a fade seen later can only come from
    // use_prop().
    box()->animation()->stop(true);
    device()->show_all();
    hand()->use_prop();
    EXPECT_FALSE(fading());
    hand()->cancel_use();
    device()->hide_all();
    // The cancelled use must be over and its cooldown run out, or the next use_prop() might not go
    // through and the missing flash would prove nothing. The wait is capped at 240 frames.
    ASSERT_TRUE(run_until([this] { return hand()->is_Available && !hand()->in_Cooldown; }, 240));
    hand()->use_prop();
    EXPECT_TRUE(fading());
    hand()->cancel_use();
}

}  // namespace
}  // namespace ff::game::test

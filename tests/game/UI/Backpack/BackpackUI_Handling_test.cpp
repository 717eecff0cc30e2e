// The backpack handled on the open device screen with the real player: the
// pointer drags props between fields (moved, swapped, worn items relinked),
// drops them on the held-prop box or throws them outside both panels; a tap
// selects a field and a hold throws its prop along the controller's aim.
#include "engine/physics/RigidBody.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Selected_Prop.h"
#include "tests/game/Character/Player_Health_Fixture.h"
#include "tests/support/SdlEvents.h"

#include <array>
#include <vector>

namespace ff::game::test {
namespace {

using ff::test::push_mouse_button;
using ff::test::push_mouse_motion;

// Plays the backpack with the device screen open, mostly through mouse events sent to the window
// system, and for taps by calling a field's press and release methods directly. A drag takes two
// clicks: one on the source field lifts the prop, and one elsewhere drops or throws it. Each
// pointer step runs a frame so that the screen handles it before the next one. The fixture
// remembers the last pointer position, so the pointer has to be placed before a click. Fields
// count from 0 here, while the hand and the worn pieces store slot numbers from 1.
constexpr const char* GRENADE = "W7";
constexpr const char* HELMET = "W10";
constexpr const char* WARHEAD = "L0";
using Layout = std::array<const char*, 9>;

class BackpackHandlingTest : public PlayerHealthTest {
protected:
    void SetUp() override {
        PlayerHealthTest::SetUp();
        // The screen is opened and given a frame before the tests begin, since they point at the
        // fields' rectangles on it.
        device()->show_all();
        run_frames(1);
    }
    DeviceUI* device() { return dynamic_cast<DeviceUI*>(player_->get_node("DeviceUI")); }
    Prop_Use_System* hand() { return dynamic_cast<Prop_Use_System*>(player_->get_node("Prop_Use_System")); }
    // An empty entry leaves its field as it is, so fields that may hold something have to be
    // cleared beforehand. The table index serves as the prop's name too, with one charge each.
    void lay_out(const Layout& slots) {
        for (int n = 0; n < 9; ++n)
            if (*slots[size_t(n)]) field(n)->set_prop(slots[size_t(n)], slots[size_t(n)], 1);
    }
    // The pointers lead into the fields' own strings and hold only until a field changes, so
    // compare them at once, and by text rather than by address.
    Layout contents() {
        Layout out{};
        for (int n = 0; n < 9; ++n) out[size_t(n)] = field(n)->Status ? field(n)->Prop_Data_Index.c_str() : "";
        return out;
    }
    void point_at(Vector2 at) {
        // Kept because button events carry a position of their own, which press() fills in from
        // here.
        at_ = at;
        push_mouse_motion(int(at.x), int(at.y));
        run_frames(1);
    }
    void press(bool down, Uint8 button = SDL_BUTTON_LEFT) {
        // Press and release each get a frame, so a click reaches the screen as two separate
        // events.
        push_mouse_button(button, down, int(at_.x), int(at_.y));
        run_frames(1);
    }
    void click(Uint8 button = SDL_BUTTON_LEFT) {
        press(true, button);
        press(false, button);
    }
    Vector2 centre(int n) { return field(n)->get_global_rect().get_center(); }
    void start_drag(int from) {
        point_at(centre(from));
        click();
    }
    void drag(int from, int to) {
        start_drag(from);
        point_at(centre(to));
        click();
    }
    // The held-prop box's drop area, which the device screen owns.
    Control* add_drop_box() {
        auto* box = device()->add_new<Control>("Secondary_Weapon");
        box->set_rect(Rect2({1160, 300}, {100, 100}));
        run_frames(1);
        return box;
    }
    Vector2 at_;
};

TEST_F(BackpackHandlingTest, DraggingMovesOrSwapsIntoTheFirstEmptyField) {
    // A displaced prop goes to the first empty field, not back to where the dragged one came from.
    // In the first case the grenade goes from 5 to 2 and W8 lands in 0. With eight full, dragging
    // 0 onto 1 frees field 0 itself, which is then the first empty one, ahead of 8.
    struct Case {
        const char* name;
        Layout before;
        int from, to;
        Layout after;
    };
    const Case cases[] = {
        {"swap into the first empty",
         {"", "S0", "W8", "", "", GRENADE, "", "", ""}, 5, 2,
         {"W8", "S0", GRENADE, "", "", "", "", "", ""}},
        {"onto itself", {"", "", "", "", "", GRENADE, "", "", ""}, 5, 5, {"", "", "", "", "", GRENADE, "", "", ""}},
        {"into an empty field", {"", "", "", "", "", GRENADE, "", "", ""}, 5, 7, {"", "", "", "", "", "", "", GRENADE, ""}},
        {"eight full and a swap",
         {"W7", "W8", "W9", "W12", "S0", "W7", "W8", "W9", ""}, 0, 1,
         {"W8", "W7", "W9", "W12", "S0", "W7", "W8", "W9", ""}},
    };
    for (const Case& c : cases) {
        for (Backpack_Field* f : pack()->fields()) f->clear_field();
        lay_out(c.before);
        drag(c.from, c.to);
        const Layout got = contents();
        for (size_t n = 0; n < 9; ++n) EXPECT_STREQ(got[n], c.after[n]) << c.name << ", slot " << n;
        EXPECT_FALSE(pack()->is_Drag) << c.name;
    }
}

TEST_F(BackpackHandlingTest, ASwappedHelmetKeepsItsArmourAndLearnsItsNewField) {
    // The two fillers push the helmet into field 2. Field 0 is then emptied, so that the swap has
    // to send the helmet to a field other than the source, 5.
    field(0)->set_prop(GRENADE, GRENADE, 1);
    field(1)->set_prop(GRENADE, GRENADE, 1);
    ASSERT_TRUE(pack()->Pickup_Prop(HELMET, 3));
    ASSERT_TRUE(field(2)->Status);
    auto* helmet = object_cast<Equipment_Basic>(field(2)->Equipment_node);
    ASSERT_NE(helmet, nullptr);
    field(0)->clear_field();
    field(5)->set_prop("W8", "W8", 1);
    drag(5, 2);
    EXPECT_EQ(field(2)->Prop_Data_Index, String("W8"));
    EXPECT_EQ(field(0)->Prop_Data_Index, String(HELMET));
    EXPECT_FALSE(field(5)->Status);
    // Comparing the node itself shows that the helmet was relinked and not built again. Its stored
    // number is 1 because field 0 is slot 1.
    EXPECT_EQ(object_cast<Equipment_Basic>(field(0)->Equipment_node), helmet);
    EXPECT_EQ(helmet->Backpack_Num, 1);
    EXPECT_EQ(pack()->Helmet_Prop_List.size(), 1);
    EXPECT_TRUE(player_->is_Armed);
}

TEST_F(BackpackHandlingTest, DraggingTheHeldPropEmptiesTheHandFirst) {
    field(5)->set_prop(GRENADE, GRENADE, 1);
    // Slot 6 is field(5), the field the drag starts from.
    hand()->equip_prop(6, game_data().get_prop_row(GRENADE).get("Path", "").as_string());
    ASSERT_FALSE(hand()->is_Hand_Empty);
    start_drag(5);
    EXPECT_TRUE(pack()->is_Drag);
    // The hand is already empty when the drag begins, before anything has been dropped.
    EXPECT_TRUE(hand()->is_Hand_Empty);
}

TEST_F(BackpackHandlingTest, OnlyAnActivePropDroppedOnTheBoxGoesIntoTheHand) {
    add_drop_box();
    // The grenade comes last because it is the one that fills the hand; the two before it must
    // find and leave the hand empty.
    for (const char* index : {WARHEAD, HELMET, GRENADE}) {
        for (Backpack_Field* f : pack()->fields()) f->clear_field();
        pack()->restore_saved_prop(index, 1);
        start_drag(0);
        ASSERT_TRUE(pack()->is_Drag) << index;
        // This point is inside the box, which spans 1160 to 1260 across and 300 to 400 down.
        point_at({1200, 350});
        click();
        EXPECT_FALSE(pack()->is_Drag) << index;
        EXPECT_EQ(hand()->is_Hand_Empty, String(index) != GRENADE) << index;
        // Taking a prop into the hand does not take it out of its field, so the field stays full
        // for all three.
        EXPECT_TRUE(field(0)->Status) << index;
    }
}

TEST_F(BackpackHandlingTest, UsePropOrClosingTheScreenCancelsTheDragWithTheIconBackAtFullOpacity) {
    field(3)->set_prop(GRENADE, GRENADE, 1);
    start_drag(3);
    EXPECT_DOUBLE_EQ(field(3)->icon()->get_modulate().a, 0.5);
    EXPECT_TRUE(pack()->drag_image()->is_visible());
    // The right button ends the drag without a drop: the prop stays in its field, the icon is
    // opaque again and the image at the pointer is hidden.
    click(SDL_BUTTON_RIGHT);
    EXPECT_FALSE(pack()->is_Drag);
    EXPECT_DOUBLE_EQ(field(3)->icon()->get_modulate().a, 1.0);
    EXPECT_FALSE(pack()->drag_image()->is_visible());
    EXPECT_TRUE(field(3)->Status);
    start_drag(3);
    device()->hide_all();
    EXPECT_FALSE(pack()->is_Drag);
    EXPECT_DOUBLE_EQ(field(3)->icon()->get_modulate().a, 1.0);
}

TEST_F(BackpackHandlingTest, AClickOutsideThrowsTheDraggedPropTowardThePointerOnlyDuringADrag) {
    field(0)->set_prop(GRENADE, GRENADE, 1);
    point_at({1220, 360});
    // The same click at the same place without a drag must throw nothing, so the throw further
    // down is due to the drag.
    click();
    EXPECT_TRUE(field(0)->Status);
    EXPECT_TRUE(pick_ups().empty());
    start_drag(0);
    point_at({1220, 360});
    EXPECT_TRUE(pack()->is_Outside);
    // Only the press is sent before the thrown body is looked up, which shows that the throw
    // happens on the press and not on the release.
    press(true);
    // Read as it leaves the hand: it appears inside the player, who stops it.
    const std::vector<RigidBody*> thrown = pick_ups();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_GT(thrown[0]->get_linear_velocity().x, 0);
    press(false);
    EXPECT_FALSE(pack()->is_Drag);
    EXPECT_FALSE(field(0)->Status);
}

TEST_F(BackpackHandlingTest, HoldingATapThrowsAlongTheAimAndReleasingEarlyOnlyHidesTheBar) {
    struct Case {
        const char* name;
        // At three frames a tick, 31 frames cover ten ticks and one frame more, still short of the
        // throw, and 44 cover fourteen ticks and two frames more, enough for it.
        int frames;
        Vector2 aim;
        bool thrown;
    };
    // Each throw tick is three frames.
    const Case cases[] = {
        {"released at ten ticks", 31, {1, 0}, false},
        {"held fourteen ticks", 44, {1, 0}, true},
        {"held with the stick at rest", 44, {0, 0}, true},
    };
    for (const Case& c : cases) {
        // Bodies left by the previous case are deleted at once, since the wait below would take
        // one of them for a new throw.
        for (RigidBody* b : pick_ups()) b->free();
        // Starts the case with the field unselected, because a tap on a field that is already
        // selected takes its prop into the hand.
        field(0)->hover_off();
        field(0)->set_prop(GRENADE, GRENADE, 1);
        player_->Controller_Aim = c.aim;
        field(0)->button_pressed();
        EXPECT_TRUE(field(0)->has_been_Selected) << c.name;
        const bool appeared = run_until([this] { return !pick_ups().empty(); }, c.frames);
        EXPECT_EQ(appeared, c.thrown) << c.name;
        if (appeared) {
            // Only the sign of the sideways speed is compared: aiming right must send the prop
            // right, and with the stick at rest it must not go right.
            EXPECT_EQ(pick_ups()[0]->get_linear_velocity().x > 0, c.aim.x > 0) << c.name;
        }
        if (!c.thrown) {
            // The bar has to be visible while the hold is still short of a throw; otherwise its
            // disappearance after the release would prove nothing.
            EXPECT_TRUE(field(0)->throw_bar()->is_visible()) << c.name;
        }
        field(0)->button_released();
        run_frames(1);
        EXPECT_FALSE(field(0)->throw_bar()->is_visible()) << c.name;
        EXPECT_EQ(field(0)->Status, !c.thrown) << c.name;
    }
}

TEST_F(BackpackHandlingTest, ASecondTapTakesThePropInAndOutOfTheHand) {
    field(0)->set_prop(GRENADE, GRENADE, 1);
    field(0)->button_pressed();
    field(0)->button_released();
    EXPECT_TRUE(hand()->is_Hand_Empty);
    // The first tap only selected the field; this one, on the selected field, takes the prop into
    // the hand.
    field(0)->button_pressed();
    field(0)->button_released();
    EXPECT_FALSE(hand()->is_Hand_Empty);
    EXPECT_EQ(hand()->Backpack_Field_number, 1);
    // The third tap empties the hand on the press alone, without waiting for the release.
    field(0)->button_pressed();
    EXPECT_TRUE(hand()->is_Hand_Empty);
}

TEST_F(BackpackHandlingTest, TheTooltipShowsOnlyOnAFullFieldAfterItsDelay) {
    field(1)->set_prop(GRENADE, GRENADE, 1);
    Prop_Description_UI* tip = pack()->description();
    point_at(centre(0));
    // Forty frames are longer than the delay that applies to a full field below, so it is the
    // empty field that keeps the tooltip away.
    run_frames(40);
    EXPECT_FALSE(tip->is_Showed);
    point_at(centre(1));
    EXPECT_TRUE(field(1)->has_been_Selected);
    EXPECT_FALSE(field(0)->has_been_Selected);
    // With the frame run by point_at this makes 21 frames without a tooltip; 15 more bring it, so
    // the delay ends between 21 and 36 frames.
    run_frames(20);
    EXPECT_FALSE(tip->is_Showed);
    run_frames(15);
    EXPECT_TRUE(tip->is_Showed);
    EXPECT_EQ(tip->get_global_position(), field(1)->get_global_position() + BackpackUI::DESCRIPTION_OFFSET);
    point_at(centre(2));
    // Leaving the field hides the tooltip within the single frame that point_at runs; only showing
    // it is delayed.
    EXPECT_FALSE(tip->is_Showed);
}

}  // namespace
}  // namespace ff::game::test

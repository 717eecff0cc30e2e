// The device screen's gun cards fed by the real weapon system: a fitted gun
// shows its icon and warhead mark, a throw empties the card, a closed screen
// flashes only the card of the slot switched to, an open one flashes nothing.
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/DeviceUI/WeaponSlot_UI.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

namespace ff::game::test {
namespace {

class WeaponSlotTest : public WeaponTest {
protected:
    DeviceUI* device() { return player_->DeviceUI; }
    WeaponSlot_UI* card(int slot) { return device()->weapon_slot(slot); }
    double alpha(int slot) { return card(slot)->get_modulate().a; }
    // Asks for the show animation by name, since the card's player may be running another one.
    bool flashing(int slot) {
        AnimationPlayer* anim = card(slot)->animation();
        return anim->is_playing() && anim->get_current_animation() == "show";
    }
    // The mark's picture, "" while it is hidden.
    String mark(int slot) {
        const TextureRect* icon = card(slot)->warhead_icon();
        // A visible icon without a texture also counts as no mark.
        return icon->is_visible() && icon->get_texture() ? icon->get_texture()->get_name() : String();
    }
};

TEST_F(WeaponSlotTest, AWarheadTypeShowsItsOwnMarkAndAnyOtherHidesIt) {
    const struct {
        const char* type;
        const char* picture;
    } rows[] = {{"AP_Warhead", "Picture/UI/Weapon_UI/AP_Warhead_UI.png"},
                {"Fire_Warhead", "Picture/UI/Weapon_UI/Fire_Warhead_UI.png"},
                {"Ice_Warhead", "Picture/UI/Weapon_UI/Ice_Warhead_UI.png"},
                {"EMP_Warhead", "Picture/UI/Weapon_UI/EMP_Warhead_UI.png"},
                {"Silencer", "Picture/UI/Weapon_UI/Silencer_UI.png"},
                {"", ""},
                {"Laser_Warhead", ""}};
    for (const auto& row : rows) {
        // Puts the fire mark up before each row, so the empty and the unknown type must take it
        // down and cannot pass just because it was never shown.
        card(1)->set_warhead("Fire_Warhead");
        card(1)->set_warhead(row.type);
        EXPECT_EQ(mark(1), String(row.picture)) << row.type;
    }
}

TEST_F(WeaponSlotTest, AFittedGunShowsItsIconAndWarheadAndAThrowEmptiesTheCard) {
    arm("W0", 1);
    const TextureRef icon = card(1)->weapon_picture()->get_texture();
    ASSERT_NE(icon, nullptr);
    // The card draws the same texture a second time as its background.
    EXPECT_EQ(card(1)->get_node_as<TextureRect>("Background_Texture")->get_texture(), icon);
    EXPECT_EQ(mark(1), "");

    ASSERT_TRUE(guns_->equip_warhead("Fire_Warhead", 1, 1));
    EXPECT_EQ(mark(1), "Picture/UI/Weapon_UI/Fire_Warhead_UI.png");
    guns_->remove_warhead(1);
    EXPECT_EQ(mark(1), "");
    // The device's arrays count from 0 while slots count from 1, so slot 1 is index 0.
    EXPECT_EQ(device()->Weapon_Slot_Warhead[0], "");

    // A warhead is fitted again so that the throw has both a gun and a mark to clear.
    ASSERT_TRUE(guns_->equip_warhead("AP_Warhead", 1, 1));
    guns_->throw_weapon();
    EXPECT_EQ(card(1)->weapon_picture()->get_texture(), nullptr);
    EXPECT_EQ(mark(1), "");
    EXPECT_EQ(device()->Weapon_Slot_Index[0], "");
    EXPECT_EQ(device()->Weapon_Slot_Warhead[0], "");
}

// The card is filled before the gun goes in, so a loaded warhead is not wiped.
TEST_F(WeaponSlotTest, AGunThatComesWithAWarheadKeepsItsMark) {
    guns_->add_initial_weapon_in_slot("W0", true, "Ice_Warhead", 60, 1);
    EXPECT_EQ(mark(1), "Picture/UI/Weapon_UI/Ice_Warhead_UI.png");
    // Names no slot, and slot 1 is already taken, so the gun is expected in slot 2. The two frames
    // below let it arrive.
    guns_->add_initial_weapon("W1", true, "EMP_Warhead", 60);
    run_frames(2);
    ASSERT_NE(guns_->WeaponSlot_2, nullptr);
    EXPECT_EQ(mark(2), "Picture/UI/Weapon_UI/EMP_Warhead_UI.png");
    EXPECT_EQ(device()->Weapon_Slot_Warhead[1], "EMP_Warhead");
}

TEST_F(WeaponSlotTest, ASwitchWhileClosedFlashesThatCardAloneAndWhileOpenNothingFlashes) {
    arm("W0", 1);
    arm("W1", 2);
    // Switches to whichever slot is not in hand, so the switch is a real one. The slots 1 and 2
    // add up to 3, so 3 - to is the other: going to 2 gives 1.
    const int to = guns_->Current_Weapon_Slot == 1 ? 2 : 1, away = 3 - to;
    guns_->real_switch_weapon(to);
    EXPECT_TRUE(flashing(to));
    EXPECT_FALSE(flashing(away));
    EXPECT_DOUBLE_EQ(alpha(away), 0);
    // Half a second in, the card has reached full opacity.
    run_frames(30);
    EXPECT_DOUBLE_EQ(alpha(to), 1);
    // Covers the whole display time with ten frames to spare, on top of the 30 already run, after
    // which the card is transparent again.
    run_frames(int(WeaponSlot_UI::SHOW_SECONDS * 60) + 10);
    EXPECT_DOUBLE_EQ(alpha(to), 0);

    device()->show_all();
    // With the screen open both cards are already solid, so the switch must neither start the
    // animation nor change their opacity.
    guns_->real_switch_weapon(away);
    for (int slot : {1, 2}) {
        EXPECT_FALSE(flashing(slot)) << slot;
        EXPECT_DOUBLE_EQ(alpha(slot), 1) << slot;
    }
    device()->hide_all();
    for (int slot : {1, 2}) EXPECT_DOUBLE_EQ(alpha(slot), 0) << slot;
}

TEST_F(WeaponSlotTest, WithThreeSlotsTheThirdCardShowsOnOpening) {
    // Has to be set before opening, since show_all() decides which cards are shown.
    player_->Max_Weapon_Slot = 3;
    device()->show_all();
    EXPECT_TRUE(card(3)->is_visible());
    EXPECT_DOUBLE_EQ(alpha(3), 1);
    // The round trip through skill release mode hides the screen and shows it again, and the third
    // card must return with it.
    device()->enter_skill_release_mode();
    device()->quit_skill_release_mode();
    EXPECT_TRUE(card(3)->is_visible());
    device()->hide_all();
}

}  // namespace
}  // namespace ff::game::test

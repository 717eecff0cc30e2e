// The weapon system's guns coming and going: pick-ups, magazines, warheads,
// deaths, clearing, and the loadout calls' refusals.
#include "engine/core/Rng.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Pickable_Props/Magazine.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

namespace ff::game::test {
namespace {

// Switch_Weapon(false) moves the hand from slot 1 to slot 2, so the pick-up must replace the W1
// there and leave the W0 in slot 1 alone. The gun put down carries its own cartridges into the
// room, and the new gun takes those of the pick-up it came from.
TEST_F(WeaponTest, WithBothSlotsFullAPickUpReplacesTheGunInHand) {
    arm("W0", 1);
    arm("W1", 2);
    guns_->Switch_Weapon(false);
    // 20 here and 5 in the pick-up differ, so a count carried to the wrong gun, or a gun simply
    // filled up, would show.
    guns_->Gun->Current_Ammo = 20;
    auto* shotgun = SceneRegistry::get().instance_as<Pickable_Weapon>("Prop/Pickable_Props/Pickable_Weapon/Shotgun_Pick");
    ASSERT_NE(shotgun, nullptr);
    shotgun->Ammo = 5;
    room_->add_child(shotgun);
    guns_->PickupWeapon(shotgun);
    run_frames(1);
    ASSERT_NE(guns_->Gun, nullptr);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 2);
    EXPECT_EQ(guns_->Gun, guns_->WeaponSlot_2);
    EXPECT_EQ(guns_->Gun->Weapon_Index, "W2");
    EXPECT_EQ(guns_->Gun->Current_Ammo, 5);
    EXPECT_EQ(guns_->WeaponSlot_1->Weapon_Index, "W0");
    // lying skips nodes queued for deletion, so a size of 1 also means that the shotgun's pick-up
    // has been used up; what remains is the old W1.
    const auto picks = lying<Pickable_Weapon>();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->Weapon_Index, "W1");
    EXPECT_EQ(picks[0]->Ammo, 20);
    // The screen's list counts from 0, so slot 2 is entry 1.
    EXPECT_EQ(player_->DeviceUI->Weapon_Slot_Index[1], "W2");
}

// Each row sets the count outright, so no row depends on the one before. 18 + 4 stops at 20
// instead of 22, and a pick-up of -3 leaves 5 instead of taking it down to 2.
TEST_F(WeaponTest, MagazinesStopAtTwentyAndAWrongCountIsIgnored) {
    const struct {
        int before, picked, after;
    } rows[] = {{0, 4, 4}, {18, 4, 20}, {20, 1, 20}, {5, -3, 5}, {0, 50, 20}};
    for (const auto& row : rows) {
        guns_->Magazine_Amount = row.before;
        guns_->Pickup_Ammo(row.picked);
        EXPECT_EQ(guns_->Magazine_Amount, row.after) << row.before << " + " << row.picked;
    }
}

// The cartridges are half the gun's magazine rounded down, so W19, which holds a single round,
// leaves 0.
TEST_F(WeaponTest, ADyingChickLeavesItsGunWithHalfAMagazineAndAMagazine) {
    const struct {
        const char* index;
        int cartridges;
    } rows[] = {{"W0", 9}, {"W1", 18}, {"W2", 4}, {"W3", 4}, {"W18", 3}, {"W19", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        WeaponSystem* chick = chick_guns(cat("Chick_", row.index));
        ASSERT_NE(chick, nullptr);
        chick->add_initial_weapon(row.index, false, "", 0);
        run_frames(1);
        ASSERT_NE(chick->Gun, nullptr);
        // With one cartridge left in the gun, a pick-up of 9 or 18 can only come from the
        // magazine's size, not from what the chick had not yet fired.
        chick->Gun->Current_Ammo = 1;
        chick->dead();
        run_frames(1);
        const auto picks = lying<Pickable_Weapon>();
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks[0]->Weapon_Index, row.index);
        EXPECT_EQ(picks[0]->Ammo, row.cartridges);
        EXPECT_EQ(lying<Magazine>().size(), 1u);
        EXPECT_EQ(chick->Gun, nullptr);
        EXPECT_TRUE(chick->has_Empty_Slot);
        // The next row counts what lies in the room, so this row's pick-ups and magazine must go,
        // and the dead chick with them, found by the name it was given above.
        for (Node* n : room_->get_children())
            if (dynamic_cast<Pickable_Weapon*>(n) || dynamic_cast<Magazine*>(n) || n->get_name().starts_with("Chick"))
                n->queue_free();
        run_frames(1);
    }
}

// At one in four, 400 deaths give about 100 magazines with a standard deviation near 9, so 70 to
// 130 is wide enough for the draw and still tells a quarter from a third. The seed makes the draws
// repeatable.
TEST_F(WeaponTest, ADyingPlayerKeepsItsGunsAndLeavesAMagazineAboutOneTimeInFour) {
    arm("W0");
    guns_->Magazine_Amount = 5;
    Rng::global().seed(11);
    int drops = 0;
    for (int i = 0; i < 400; ++i) {
        guns_->dead();
        run_frames(1);
        const auto magazines = lying<Magazine>();
        drops += int(magazines.size());
        // Each magazine is removed as soon as it is counted, or the next round would count it
        // again.
        for (Magazine* m : magazines) m->queue_free();
    }
    EXPECT_GT(drops, 70);
    EXPECT_LT(drops, 130);
    // The dropped magazine is not paid for out of the player's own five.
    EXPECT_EQ(guns_->Magazine_Amount, 5);
    EXPECT_NE(guns_->Gun, nullptr);
}

// The hit points passed in, 1 and then 5, are not what the gun ends up with: a fitted warhead gets
// a fixed figure, 60 in the second call. The first fitting leaves nothing lying, as there was no
// warhead to push out.
TEST_F(WeaponTest, AWarheadOverAWarheadLeavesTheOldOneAboveThrownUp) {
    Gun_basic* pistol = arm("W0");
    EXPECT_TRUE(guns_->equip_warhead("AP_Warhead", 1, 1));
    EXPECT_EQ(pistol->Warhead_HP, WeaponSystem::FITTED_WARHEAD_HP);
    EXPECT_TRUE(lying<Props_Pick>().empty());
    EXPECT_TRUE(guns_->equip_warhead("Fire_Warhead", 5, 1));
    EXPECT_EQ(pistol->Warhead_Type, "Fire_Warhead");
    EXPECT_EQ(pistol->Warhead_HP, 60);
    EXPECT_EQ(pistol->Warhead_HP_UI, 60);
    EXPECT_EQ(player_->DeviceUI->Weapon_Slot_Warhead[0], "Fire_Warhead");
    const auto picks = lying<Props_Pick>();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->Prop_Data_Index, "L0");
    // y grows downward, so 32 less is 32 above the weapon system, and a negative speed one frame
    // later means the old warhead is rising.
    EXPECT_NEAR(picks[0]->get_global_position().y, guns_->get_global_position().y - 32, 1e-6);
    run_frames(1);
    EXPECT_LT(picks[0]->get_linear_velocity().y, 0);
}

TEST_F(WeaponTest, ASilencerOnAGunThatTakesNoneChangesNothing) {
    arm("W2");
    ASSERT_TRUE(guns_->equip_warhead("AP_Warhead", 60, 1));
    std::vector<String> notes;
    // Connected after the first warhead is fitted, so the comparison below demands exactly one
    // notification, from the refused silencer alone.
    guns_->signal_UI_display_notification.connect([&](String key, String, String) { notes.push_back(key); });
    EXPECT_FALSE(guns_->equip_warhead("Silencer", 60, 1));
    EXPECT_EQ(notes, std::vector<String>{"K当前武器无法使用消音器"});
    EXPECT_EQ(guns_->Gun->Warhead_Type, "AP_Warhead");
    // The number shown depends on the gun: 12 on this one, where the pistol of the test above
    // shows 60.
    EXPECT_EQ(guns_->Gun->Warhead_HP_UI, 12);
    EXPECT_TRUE(lying<Props_Pick>().empty());
    // Types and slots the game does not know.
    EXPECT_FALSE(guns_->equip_warhead("Laser_Warhead", 60, 1));
    EXPECT_TRUE(log().contains("未知的弹头类型 Laser_Warhead"));
    for (int slot : {0, 4}) EXPECT_FALSE(guns_->equip_warhead("Fire_Warhead", 60, slot)) << slot;
    EXPECT_EQ(notes.back(), "K_No_Weapon");
}

// The fields and the screen are read as soon as clear returns, but the gun nodes only after a
// frame, which gives queued deletions time to happen. A node's name ends in its slot number, hence
// Pistol1 and Sniper_Rifle2. Unlike a swap or a chick's death, clearing leaves no pick-up behind.
TEST_F(WeaponTest, ClearEmptiesEverySlotAndTellsTheDeviceScreen) {
    arm("W0", 1);
    arm("W3", 2);
    EXPECT_EQ(player_->DeviceUI->Weapon_Slot_Index[1], "W3");
    guns_->clear();
    EXPECT_FALSE(guns_->has_Weapon);
    EXPECT_TRUE(guns_->has_Empty_Slot);
    EXPECT_EQ(guns_->Gun, nullptr);
    for (const String& shown : player_->DeviceUI->Weapon_Slot_Index) EXPECT_EQ(shown, "");
    run_frames(1);
    EXPECT_EQ(guns_->get_node_or_null("Pistol1"), nullptr);
    EXPECT_EQ(guns_->get_node_or_null("Sniper_Rifle2"), nullptr);
    EXPECT_TRUE(lying<Pickable_Weapon>().empty());
}

// A chick's "W0" and a loadout's gun in one frame share the slot: the second stays.
TEST_F(WeaponTest, TwoInitialGunsInOneFrameLeaveOneGunTheSecond) {
    WeaponSystem* chick = chick_guns();
    ASSERT_NE(chick, nullptr);
    chick->add_initial_weapon("W0", false, "", 0);
    // No frame runs between the two calls, so the second gun arrives before any deletion queued
    // for the first has been carried out.
    chick->add_initial_weapon("W1", false, "", 0);
    run_frames(2);
    int guns = 0;
    for (Node* n : chick->get_children())
        if (dynamic_cast<Gun_basic*>(n) && !n->is_queued_for_deletion()) ++guns;
    EXPECT_EQ(guns, 1);
    ASSERT_NE(chick->Gun, nullptr);
    EXPECT_EQ(chick->Gun->Weapon_Index, "W1");
    EXPECT_EQ(chick->Gun->get_name(), "SMG1");
}

TEST_F(WeaponTest, OnlyGunRowsWithAScenePassIntoASlot) {
    for (const char* index : {"W14", "S3", "nonsense"}) {
        SCOPED_TRACE(index);
        guns_->add_initial_weapon(index, false, "", 0);
        guns_->add_initial_weapon_in_slot(index, false, "", 0, 1);
        run_frames(1);
        EXPECT_EQ(guns_->WeaponSlot_1, nullptr);
        EXPECT_FALSE(guns_->has_Weapon);
        // The index is part of the logged text, so an earlier row's refusal cannot satisfy a later
        // row.
        EXPECT_TRUE(log().contains(cat("拒绝装备 ", index)));
    }
    // Here the gun is a good one and only the slot is wrong; both ways in, by catalogue index and
    // by scene path, must refuse it.
    for (int slot : {0, 4}) {
        guns_->add_initial_weapon_in_slot("W0", false, "", 0, slot);
        guns_->add_weapon("Prop/Weapon/Pistol", 5, false, "", 0, slot);
    }
    EXPECT_FALSE(guns_->has_Weapon);
    EXPECT_TRUE(log().contains("没有武器槽 4"));
}

// Every gun, gun pick-up and warhead pick-up the catalogue names is a scene.
TEST_F(WeaponTest, TheCataloguesGunAndWarheadScenesAreRegistered) {
    for (const char* index : {"W0", "W1", "W2", "W3", "W18", "W19"}) {
        const Dictionary row = game_data().get_prop_row(index);
        auto* gun = SceneRegistry::get().instance_as<Gun_basic>(row.get("Path").as_string());
        ASSERT_NE(gun, nullptr) << index;
        EXPECT_EQ(gun->Weapon_Index, index);
        auto* pick = SceneRegistry::get().instance_as<Pickable_Weapon>(row.get("Pick_Path").as_string());
        ASSERT_NE(pick, nullptr) << index;
        // The gun and its pick-up must name each other as the catalogue does, so that a gun put
        // down and picked up again is the same kind of gun.
        EXPECT_EQ(pick->Weapon_Path, row.get("Path").as_string());
        EXPECT_EQ(gun->Weapon_Pickable, row.get("Pick_Path").as_string());
        // Neither node ever joins the room, so no parent will free them and the test does it by
        // hand.
        gun->free();
        pick->free();
    }
    for (const char* index : {"L0", "L1", "L2", "L3", "W17", "W20"}) {
        auto* item = SceneRegistry::get().instance_as<Props_Pick>(game_data().get_prop_row(index).get("Pick_Path").as_string());
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(item->Prop_Data_Index, index);
        item->free();
    }
    EXPECT_TRUE(SceneRegistry::get().has(game_data().get_prop_row("R9").get("Pick_Path").as_string()));
}

}  // namespace
}  // namespace ff::game::test

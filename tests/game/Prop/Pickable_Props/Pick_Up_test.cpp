// Pick-ups offline, with the real player, backpack and weapon system: what
// each kind gives, when it may be taken, and what stays lying.
#include "engine/physics/CollisionShape.h"
#include "game/Effects/Explosion/Explode_Grenade.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Pickable_Props/Ammo_Box.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/Prop/Pickable_Props/TNT_Bag_Pick.h"
#include "tests/game/Prop/Pickable_Props/Pick_Up_Fixture.h"

namespace ff::game::test {
namespace {

// Offers laid items to the prop manager and checks the outcome from several sides: the item
// itself, the backpack or the counters, the notices, the sounds and the log. Most items are laid
// away from the player and given some frames first, so that their pick-up delay is over before a
// test offers them; one test lays them without that wait to check the delay itself. A refused item
// has to stay usable, so several tests offer the same one a second time after changing what
// blocked it.
constexpr int HALF_SECOND = 31;

TEST_F(PickUpTest, MagazineBoxAtTheLimitStaysAndBelowItIsTakenCapped) {
    auto* box = lay<Ammo_Box>("Prop/Ammo_Box01", AWAY_X, HALF_SECOND);
    ASSERT_TRUE(box->can_be_Picked);
    // At the limit the box must be refused whole, because the same box is offered again below and
    // must still have its magazines.
    guns_->Magazine_Amount = guns_->Magazine_Amount_Limit;
    props_->Pickup_Ammo(box);
    EXPECT_FALSE(gone(box));
    EXPECT_EQ(small_notices_.back(), "K_Magazines_has_reached_upper_limit");

    // Two short of the limit, the sum has to land exactly on the limit and the box is used up,
    // whatever it held beyond the missing two.
    guns_->Magazine_Amount = guns_->Magazine_Amount_Limit - 2;
    props_->Pickup_Ammo(box);
    EXPECT_EQ(guns_->Magazine_Amount, guns_->Magazine_Amount_Limit);
    EXPECT_TRUE(gone(box));
    EXPECT_EQ(small_notices_.back(), "K_Pick_Ammo");
    EXPECT_TRUE(ui_sound(Prop_Manager::AMMO_SOUND));
}

TEST_F(PickUpTest, AnItemOfAnotherPlayerIsRefusedAndOneForAnyoneIsTaken) {
    auto* theirs = lay<Props_Pick>("Prop/Pickable_Props/Resources/Chip", AWAY_X, 15);
    // An owner number other than this player's blocks the pick-up: the item stays, no field fills,
    // and notice, sound and log entry each report it.
    theirs->Pickable_Player = 2;
    props_->Pickup_Prop(theirs);
    EXPECT_FALSE(gone(theirs));
    EXPECT_EQ(full_fields(), 0);
    ASSERT_FALSE(player_notices_.empty());
    EXPECT_EQ(player_notices_.back(), "K_Not_Belong_to_You");
    EXPECT_TRUE(ui_sound(Prop_Manager::REFUSED_SOUND));
    EXPECT_EQ(log().count("因为此物品不属于该玩家"), 1);

    // 0 stands for no owner. Nothing else about the item changes, so the refusal above came from
    // this number alone.
    theirs->Pickable_Player = 0;
    props_->Pickup_Prop(theirs);
    EXPECT_TRUE(gone(theirs));
    EXPECT_EQ(full_fields(), 1);
    EXPECT_EQ(pack_->fields()[0]->Prop_Data_Index, "R1");
}

TEST_F(PickUpTest, AFullBackpackLeavesTheItemLying) {
    // Fills every field with the same W7 row, leaving no empty field for the dagger.
    for (Backpack_Field* f : pack_->fields()) f->set_prop("W7", "Grenade", 1);
    auto* item = lay<Props_Pick>("Prop/Initiative_Props/Dagger01/Dagger01_Pick", AWAY_X, 15);
    props_->Pickup_Prop(item);
    EXPECT_FALSE(gone(item));
    EXPECT_EQ(player_notices_.back(), "K_Backpack_is_Full");
    EXPECT_TRUE(ui_sound(Prop_Manager::REFUSED_SOUND));
}

TEST_F(PickUpTest, EachPropIsAnnouncedByItsRow) {
    struct Case {
        const char* index;
        const char* subtitle;  // "" when only a sound plays
        bool effect;
        uint32_t sound;
    };
    // The sound ids repeat between rows: R1 and S3 share 3067582586, M0 and L0 share 3176804396. A
    // check on one of the later rows therefore means something only if the earlier sound has been
    // cleared.
    const Case cases[] = {
        {"R4", "K_Normal_Intelligence", false, 297044744u},
        {"R5", "K_Important_Intelligence", false, 2374465173u},
        {"R6", "K_Important_Intelligence", false, 1181046959u},
        {"M0", "K_Mission_Item", false, 3176804396u},
        {"A0", "K_Artifact_Recovery", true, 3545418253u},
        {"R1", "", false, 3067582586u},
        {"R0", "", false, 700440799u},
        {"R2", "", false, 4282394791u},
        {"R3", "", false, 3378622399u},
        {"S3", "", false, 3067582586u},  // the row's own Pick_Sound_ID
        {"L0", "", false, 3176804396u},  // a row without one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        silence();
        large_notices_.clear();
        // The subtitle decides which path is tested: with one, a single large notice must appear;
        // without one, the sound plays and the notices stay empty.
        const bool important = *c.subtitle != 0;
        props_->pick_up_complete(true, c.index, important);
        EXPECT_TRUE(ui_sound(c.sound));
        if (!important) {
            EXPECT_TRUE(large_notices_.empty());
            continue;
        }
        ASSERT_EQ(large_notices_.size(), 1u);
        // Name and icon are taken from the table row, so rewording the table does not break the
        // test; subtitle and effect are fixed per case above.
        const Dictionary row = game_data().get_prop_row(c.index);
        EXPECT_EQ(std::get<0>(large_notices_[0]), row.get("Name_UI").as_string());
        EXPECT_EQ(std::get<1>(large_notices_[0]), c.subtitle);
        EXPECT_EQ(std::get<2>(large_notices_[0]), row.get("Icon").as_string());
        EXPECT_EQ(std::get<3>(large_notices_[0]), c.effect);
    }
    silence();
    // A failed completion plays the refusal sound even though R1 is a valid row.
    props_->pick_up_complete(false, "R1", false);
    EXPECT_TRUE(ui_sound(Prop_Manager::REFUSED_SOUND));
}

TEST_F(PickUpTest, ImportantItemsAreMarkedByTheirScenes) {
    for (const char* path : {"Prop/Pickable_Props/Resources/Intelligence", "Prop/Mission_Props/Map_Piece",
                             "Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Pick"}) {
        // The flag is read straight from the instanced scene. The item never enters the tree, so
        // the test owns it and deletes it itself.
        auto* item = SceneRegistry::get().instance_as<Props_Pick>(path);
        ASSERT_NE(item, nullptr) << path;
        EXPECT_TRUE(item->is_Important_Prop) << path;
        delete item;
    }
    auto* chip = SceneRegistry::get().instance_as<Props_Pick>("Prop/Pickable_Props/Resources/Chip");
    EXPECT_FALSE(chip->is_Important_Prop);
    EXPECT_TRUE(chip->is_in_group("Resources"));
    EXPECT_FALSE(chip->is_in_group("Prop"));
    delete chip;
}

TEST_F(PickUpTest, UnknownRowsAreLoggedAndAnnounceNothing) {
    auto* item = new Props_Pick();
    // Built without a scene, so the unknown row is the item's own from the start; entering the
    // room is what makes it log and go.
    item->Prop_Data_Index = "ZZ9";
    item->add_to_group("Prop_Pick");
    room_->add_child(item);
    EXPECT_TRUE(gone(item));
    EXPECT_EQ(log().count("不在道具表中"), 1);
    // The pointer is still usable here because no frame has run since the item was dropped.
    props_->Pickup_Prop(item);
    EXPECT_EQ(full_fields(), 0);
    EXPECT_TRUE(large_notices_.empty());
    silence();
    props_->pick_up_complete(true, "ZZ9", true);
    // Two entries in all: the first from offering the item, the second from the direct call.
    EXPECT_EQ(log().count("拾取完成的道具序号未知"), 2);
    EXPECT_TRUE(large_notices_.empty());
    // An unknown row is an error in the data, not a refusal, so the player hears no refusal sound.
    EXPECT_FALSE(ui_sound(Prop_Manager::REFUSED_SOUND));
}

TEST_F(PickUpTest, ACoinAddsItsValueOnceAndFadesWithItsShapesOff) {
    const int money = game_data().Money;
    auto* coin = lay<Coin>("Prop/Pickable_Props/Resources/Coin", AWAY_X, HALF_SECOND);
    // Moved onto the player once its delay has passed, so the coin is taken by contact and not by
    // a direct call.
    coin->set_position(player_->get_position() + Vector2(0, -20));
    ASSERT_TRUE(run_until([&] { return coin->Dead_Countdown; }, 10));
    EXPECT_EQ(game_data().Money, money + 25);
    EXPECT_FALSE(coin->can_be_Picked);
    // The shapes are checked one frame after the pick-up, when their switching off has taken
    // effect.
    run_frames(1);
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(coin->get_node("CollisionShape2D"))->is_disabled());
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(coin->get_node("Coin_Area/CollisionShape2D"))->is_disabled());
    // The coin frees itself, so it is followed by id; the pointer would dangle after the fade.
    const ObjectId id = coin->get_instance_id();
    // 31 frames after the pick-up the coin still exists, and 39 frames after it is gone. The money
    // must not move in between, though the coin lies on the player all that time.
    run_frames(30);
    EXPECT_NE(object_from_id(id), nullptr);
    EXPECT_EQ(game_data().Money, money + 25);
    run_frames(8);
    EXPECT_EQ(object_from_id(id), nullptr);
}

TEST_F(PickUpTest, ADiamondCountsForTheGameAndThePlayer) {
    const int diamonds = game_data().Diamond;
    const int obtained = player_->Diamond_Obtained;
    // A bare node in the group is enough: the manager needs no diamond class to count it and
    // remove it.
    auto* diamond = room_->add_new<Node2D>("Diamond");
    diamond->add_to_group("Diamond");
    props_->Pickup_Diamond(diamond);
    EXPECT_EQ(game_data().Diamond, diamonds + 1);
    EXPECT_EQ(player_->Diamond_Obtained, obtained + 1);
    EXPECT_EQ(small_notices_.back(), "K_Diamond+1");
    EXPECT_TRUE(gone(diamond));
}

// Laid at the player's feet: too early to take, then taken when touched again.
TEST_F(PickUpTest, ItemsAndGunsWaitTheirDelayAndAreTakenWhenTouchedAgain) {
    const Vector2 feet = player_->get_position() + Vector2(0, -20);
    // The chip lies on the player while the gun lies 400 away, so the gun is taken by the direct
    // calls and the chip by touch.
    auto* chip = lay<Props_Pick>("Prop/Pickable_Props/Resources/Chip", feet.x, 0);
    auto* gun = lay<Pickable_Weapon>("Prop/Pickable_Props/Pickable_Weapon/SMG_pick", feet.x + 400, 0);
    // The frames add up: at 10 neither may be taken, at 16 the chip may, at 19 the gun may as
    // well.
    run_frames(10);
    EXPECT_FALSE(chip->can_be_Picked);
    EXPECT_FALSE(gun->isPickable);
    EXPECT_FALSE(gone(chip));
    props_->PickupWeapon(gun);
    run_frames(1);
    EXPECT_FALSE(gone(gun));
    run_frames(5);
    EXPECT_TRUE(chip->can_be_Picked);
    EXPECT_FALSE(gun->isPickable);
    run_frames(3);
    EXPECT_TRUE(gun->isPickable);
    // Becoming pickable while already touched does not take the chip; a new contact is needed.
    EXPECT_FALSE(gone(chip));
    props_->PickupWeapon(gun);
    run_frames(1);
    EXPECT_TRUE(gone(gun));
    ASSERT_NE(guns_->Gun, nullptr);
    EXPECT_EQ(guns_->Gun->Weapon_Index, "W1");
    // Two frames away let the old contact end, so that the return counts as a new one.
    chip->set_position(feet + Vector2(AWAY_X, 0));
    run_frames(2);
    chip->set_position(feet);
    ASSERT_TRUE(run_until([&] { return gone(chip); }, 10));
    EXPECT_EQ(full_fields(), 1);
}

TEST_F(PickUpTest, GunsKeepOrShowTheirWarheadAndTheTeachingPistolReportsOnce) {
    auto* gun = lay<Pickable_Weapon>("Prop/Pickable_Props/Pickable_Weapon/Pistol_pick");
    gun->Warhead_HP = 5;
    // "Original" means no warhead: the flag stays off and the 30 is ignored, leaving the 5 set
    // before.
    gun->set_warhead("Original", 30);
    EXPECT_FALSE(gun->has_Warhead);
    EXPECT_EQ(gun->Warhead_HP, 5);
    gun->Ammo = 0;
    // A real warhead takes the new strength and tints the sprite, even on a gun with no
    // ammunition.
    gun->set_warhead("Fire_Warhead", 30);
    EXPECT_TRUE(gun->has_Warhead);
    EXPECT_EQ(gun->Warhead_HP, 30);
    EXPECT_EQ(dynamic_cast<CanvasItem*>(gun->get_node("Sprite"))->get_modulate(), Color(1, 0, 0, 1));

    gun->in_Mission_Mode = true;
    std::vector<String> done;
    gun->signal_mission_objective_completed.connect(gun, [&](String name) { done.push_back(name); });
    // Picked up twice, yet the list must hold one name, since the objective may be completed once.
    gun->picked_up();
    gun->picked_up();
    EXPECT_EQ(done, std::vector<String>{"Pistol_Picked_Up"});
}

TEST_F(PickUpTest, TwoHitsOnATntBagMakeOneExplosionAfterItsFuse) {
    auto* bag = lay<TNT_Bag_Pick>("Prop/Equipment/TNT_Bag/TNT_Bag_Pick", AWAY_X, 15);
    EXPECT_TRUE(bag->is_in_group("Prop"));
    // Both hits land in the same frame. Had each lit its own fuse, two blasts would show up
    // together below.
    bag->damage(1);
    bag->damage(5);
    EXPECT_TRUE(bag->is_dead);
    EXPECT_FALSE(bag->can_be_Picked);
    auto blasts = [this] { return int(lying<Explode_Grenade>().size()); };
    // No blast may come in the first 30 frames; it has to follow within the next 60.
    run_frames(30);
    EXPECT_EQ(blasts(), 0);
    ASSERT_TRUE(run_until([&] { return blasts() > 0; }, 60));
    EXPECT_EQ(blasts(), 1);
    EXPECT_TRUE(gone(bag));
}

}  // namespace
}  // namespace ff::game::test

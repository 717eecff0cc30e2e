// The members, operations and signals the screens, the hub and online play
// reach by name on the characters: the player, the chick, the character base
// every character shares, the player's camera, the pick-up manager, the
// prop-use system and the parachute.
#include "engine/core/ClassInfo.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "tests/game/GameFixture.h"

#include <memory>
#include <vector>

namespace ff::game::test {
namespace {

// One set of names to look up on one class. scene is the registry path to instance, or empty when
// the node is reached through another scene. The strings must match the registered names letter
// for letter, unusual spellings such as Alloy_Resource_Pack_Aviliable included.
struct Names {
    const char* scene;
    std::vector<const char*> members, signals, operations;
};

// The names shared by the characters are checked on the chick's scene, so a failure message gives
// the chick's class. real_jump, enter_on_ladder, invisible_show and invisible_hide are listed
// twice on purpose: each has to exist as a signal and as an operation.
const Names CHARACTER_BASE = {
    "Character/Character_Chick",
    {"Move_Dir_H", "Move_Dir_V", "Aim", "Velocity", "Direction", "Speedup", "MaxSpeed", "Friction_strength",
     "Max_Height", "Min_Height", "Force", "is_Climbing_Ladder", "is_face_to_right", "on_Floor", "Up", "Gun",
     "Has_Weapon_System"},
    {"real_jump", "real_roll", "under_attack", "character_dead", "enter_on_ladder", "invisible_show",
     "invisible_hide"},
    {"move_left", "move_right", "stay", "stop", "stay_Vertical", "jump", "real_jump", "face_to_right",
     "face_to_left", "enter_on_ladder", "invisible_show", "invisible_hide", "real_hurt", "Dead"},
};

// Several names, such as change_state, interact, shoot and reload, stand in both the signals and
// the operations. They are separate lookups, so dropping one entry as a duplicate would lose a
// check.
const Names PLAYER = {
    "Character/Character_Player",
    {"Player_Num", "is_Network_Player", "is_Client_Character", "Network_Player_Control", "state", "is_Dead",
     "Health", "Current_Health", "Excess_Health", "Max_Excess_Health", "Lock_Camera", "Lock_Move",
     "is_Invincible", "BulletTime_Available", "WeaponAvailable", "Backpack_Available", "Aim", "Mobile_Shoot",
     "Team", "Conversation_Body", "Interact_Body", "Dialogue_System", "UI", "Backpack", "DeviceUI",
     "DeviceUI_is_showed", "Quick_Item_Menu", "Gun", "Audio_System", "Player_Camera", "Max_Weapon_Slot", "Throw_Power", "Helmet_Position", "Back_Position",
     "is_Armed", "has_Talisman", "Alloy_Resource_Pack_Aviliable", "Herb_Resource_Pack_Aviliable",
     "Chip_Resource_Pack_Aviliable", "Alloy_Stored_Num", "Herb_Stored_Num", "Chip_Stored_Num", "Coin_Obtained",
     "Coin_Spent", "Diamond_Obtained", "FollowerList", "Gravity", "Original_Gravity", "Velocity"},
    {"follower_jump", "UI_display_notification", "UI_update_resources_amount", "try_interact", "interact",
     "interact_pressed", "Receive_Tips", "show_tips", "hide_tips", "hide_UI", "set_health", "update_health",
     "Get_Hurt", "restore_HP", "restore_HP_Ex", "change_state", "enter_bullet_time", "quit_bullet_time",
     "try_use_prop", "cancel_prop_use", "quit_conversation", "revive_with_parachute", "shoot", "shoot_released",
     "reload", "roll_pressed", "open_treasure_box", "launch_airdrop", "chick_join_team"},
    {"change_state", "real_roll", "enter_conversation", "quit_conversation", "interact", "real_interact", "interact_pressed",
     "Receive_Tips", "Hide_Tips", "enter_bar", "leave_bar", "action_backpack", "open_quick_menu",
     "close_quick_menu", "switch_up", "switch_down", "shoot", "reload", "roll_just_pressed", "roll_pressed",
     "start_use_prop", "cancel_prop_use", "set_controller_aim", "set_controller_move", "restore_health",
     "restore_health_excess", "increase_max_health", "reset_health", "revive_with_parachute", "out_prepare",
     "play_boarding_anim", "play_show_anim", "choose_team", "hide_team", "set_skin", "update_upgrade_state",
     "enter_bullet_time_real", "quit_bullet_time", "Dead_real", "reset", "update_follower_list"},
};

// The same scene as the shared set, with what the chick is asked for beyond it. The empty braces
// keep the place of the signals; without them the operations would be read as signals.
const Names CHICK = {
    "Character/Character_Chick",
    {"Name", "Has_Initial_Weapon", "Troop_Num"},
    {},
    {"set_equipment", "set_parachute", "set_skin"},
};

// The empty path means that this set cannot go through the loop that instances scenes. It is
// checked on the camera found inside the player.
const Names PLAYER_CAMERA = {"", {}, {}, {"camera_advance", "camera_reset", "stop_snowstorm"}};

const Names PROP_MANAGER = {
    "Character/Prop_Manager",
    {},
    {"pickup_ammo", "pickup_coin", "pickup_diamond", "pickup_resources", "UI_display_notification_S",
     "UI_display_notification"},
    {"Pickup_Prop", "Pickup_Ammo_network", "Pickup_coin_network", "Pickup_Prop_network", "Pickup_Diamond_network"},
};

// cancel_use is needed in both forms here: as a signal to listen to and as an operation to call.
const Names PROP_USE_SYSTEM = {
    "Character/Prop_Use_System",
    {"is_Hand_Empty", "Backpack_Field_number"},
    {"start_use_prop", "cancel_use"},
    {"equip_prop", "remove_prop", "reduce_prop_HP", "use_prop", "cancel_use"},
};

const Names PARACHUTE = {
    "Character/Parachute_Character",
    {"Goods", "Falling_Velocity", "Goods_has_release"},
    {},
    {"release_goods"},
};

// Members are looked up in the class information, signals and operations on the object itself.
// EXPECT rather than ASSERT lets one run report each missing name, with the object's own class in
// the message.
void expect_names(const Object& o, const Names& names) {
    const ClassInfo& info = o.get_class_info();
    for (const char* m : names.members) EXPECT_NE(info.find_property(m), nullptr) << o.get_class() << "." << m;
    for (const char* s : names.signals) EXPECT_TRUE(o.has_signal(s)) << o.get_class() << " signal " << s;
    for (const char* f : names.operations) EXPECT_TRUE(o.has_method(f)) << o.get_class() << "." << f << "()";
}

class CharactersServices : public GameFixture {
protected:
    // These tests instance the scenes they need themselves, so the fixture is told not to start
    // with the main menu.
    bool start_with_main_menu() const override { return false; }
    // Takes ownership of a node that is never put in the tree and hands back the plain pointer. A
    // null is kept harmlessly, so the caller can still test for it. The nodes live until the
    // fixture object is destroyed, so pointers stay good for the whole test.
    Node* keep(Node* n) {
        owned_.emplace_back(n);
        return n;
    }
    Node* instance(const char* scene) { return keep(SceneRegistry::get().instance(scene)); }
    std::vector<std::unique_ptr<Node>> owned_;
};

TEST_F(CharactersServices, EveryNameTheScreensCallResolvesOnTheRealClasses) {
    // A scene that cannot be instanced stops the test at the ASSERT, and the trace then tells
    // which path it was.
    for (const Names* names : {&CHARACTER_BASE, &PLAYER, &CHICK, &PROP_MANAGER, &PROP_USE_SYSTEM, &PARACHUTE}) {
        SCOPED_TRACE(names->scene);
        Node* node = instance(names->scene);
        ASSERT_NE(node, nullptr);
        expect_names(*node, *names);
    }
    // The player's parts that callers reach as its children, by these names.
    auto* player = dynamic_cast<Character_Player_Control*>(instance("Character/Character_Player"));
    ASSERT_NE(player, nullptr);
    // These parts are fetched by bare name, so they must be direct children; moving one deeper in
    // the scene would break callers that use the same path.
    for (const char* part : {"Prop_Manager", "Prop_Use_System", "Buff_Manager", "BodyArea", "StarMissionCountdown"})
        EXPECT_NE(player->get_node_or_null(part), nullptr) << part;
    // The camera is searched for through the levels below the player, so its exact place in the
    // scene is not fixed by this test.
    const Node* camera = player->find_node("Player_Camera", true, false);
    ASSERT_NE(camera, nullptr);
    expect_names(*camera, PLAYER_CAMERA);
}

TEST_F(CharactersServices, ThePlayersStatesAreTheBuiltEnum) {
    using P = Character_Player_Basic;
    // Comparing whole lists fixes the order and the numbers together. A new state put in before
    // DIZZY would turn DIZZY from 3 into 4 and fail here, as it would for callers that hold a
    // state as a plain number.
    EXPECT_EQ((std::vector<int>{P::NORMAL, P::AIRDROP, P::CONVERSATION, P::DIZZY, P::DISABLE, P::FREEZE, P::DEAD}),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    auto* chick = dynamic_cast<Character_Chick*>(instance("Character/Character_Chick"));
    ASSERT_NE(chick, nullptr);
    // The values are read from a chick that was instanced but not added to the tree, so they are
    // the ones it has before it enters play.
    EXPECT_EQ(chick->Troop_Num, -1);
    EXPECT_TRUE(chick->Has_Initial_Weapon);
}

}  // namespace
}  // namespace ff::game::test

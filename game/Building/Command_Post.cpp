/*
 * Empties intelligence and mission pieces out of the local player's backpack, and lends the
 * building's menu to one user at a time. Walking into the deposit area leads to
 * store_Intelligence(), which goes through the backpack, passes mission pieces to deposit_piece()
 * and adds the intelligence to GameData. The menu is a separate path: interact() claims the
 * building through is_Available and Player, and quit() releases that claim here and on the peers
 * through real_quit(). The two paths share no state, so a deposit works while someone uses the
 * menu.
 */
#include "game/Building/Command_Post.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Mission_Props/Map_Fragment.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Command_Post_UI/Command_Post_Option.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Command_Post)

namespace {
using P = Command_Post;
namespace L = Collision_Layers;
constexpr Color BODY_COLOR = Color::from_rgba8(92, 110, 84);
constexpr const char* INTELLIGENCE_NAMES[] = {"Intelligence", "Intelligence_Key", "Intelligence_Main"};
constexpr const char* AREA_NODE = "Command_Post_Area";

// Compares whole names: a new kind of intelligence stays in the backpack until its name is added
// to the list.
bool is_intelligence(const String& name) {
    for (const char* n : INTELLIGENCE_NAMES)
        if (name == n) return true;
    return false;
}

void notify(Character_Player_Basic& player, const String& key, const char* colour) {
    player.signal_UI_display_notification.emit(key, "", colour);
}

}  // namespace

void Command_Post::bind(ClassInfo& c) {
    c.property("Interactive_Project", &P::Interactive_Project);
    c.property("is_Available", &P::is_Available);
    c.property("Network_Player_Available", &P::Network_Player_Available);
    c.property("Player", &P::Player);
    c.property("in_Mission_Mode", &P::in_Mission_Mode);
    c.method("interact", &P::interact, CALL_SCRIPT);
    c.method("quit", &P::quit, CALL_SCRIPT);
    // Any machine's user closes it on every machine; real_quit checks who sent it.
    c.method("real_quit", &P::real_quit, CALL_SCRIPT | CALL_REMOTE);
    c.method("store_Intelligence", &P::store_Intelligence, CALL_SCRIPT);
    c.method("_on_Command_Post_Area_body_entered", &P::_on_Command_Post_Area_body_entered, CALL_SCRIPT);
    c.signal("mission_objective_completed", &P::signal_mission_objective_completed);
}

Node* Command_Post::build() {
    auto* post = new Command_Post();
    post->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(post, "Body", SIZE, BODY_COLOR, middle);
    Fixture_Parts::add_interaction_area(post, SIZE, middle);
    // The mask lets both local and co-op players set off the area; the handler then drops whoever
    // is not this machine's own player.
    Area* deposit = Fixture_Parts::add_area(post, AREA_NODE, AREA_SIZE, {0, -AREA_SIZE.y / 2},
                                            L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    deposit->signal_body_entered.connect(post, &P::_on_Command_Post_Area_body_entered);
    return post;
}

Command_Post::Command_Post() { set_name("Command_Post"); }

// ---- the deposit ----

void Command_Post::_on_Command_Post_Area_body_entered(Node* body) {
    const Global* global = Global::get();
    // A co-op copy's backpack is its own machine's to empty.
    if (!body || !body->is_in_group("Player") || !global || body != global->get_player()) return;
    store_Intelligence(body);
}

// Goes through the backpack once. A slot is emptied only after its content has been accepted, so a
// refused mission piece or a stack with a bad count stays with the player.
void Command_Post::store_Intelligence(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
    GameData* data = GameData::get();
    if (!pack || !data) {
        log_warning("指挥部：没有背包或游戏数据，情报未存入");
        return;
    }
    Array collected;
    bool removed = false;
    // Slots are numbered from 1, so the last one is FIELD_COUNT itself.
    for (int n = 1; n <= BackpackUI::FIELD_COUNT; ++n) {
        const Backpack_Field* field = pack->field(n);
        if (!field || !field->Status) continue;
        const String type = data->get_prop_row(field->Prop_Data_Index).get("Prop_Type", "").as_string();
        if (type == "Resources" && is_intelligence(field->Prop_Name)) {
            if (field->Prop_HP < 1) {
                log_warning(cat("背包格 ", n, " 的情报数量 ", field->Prop_HP, " 无效，未存入"));
                continue;
            }
            // Prop_HP is the stack's size here: a slot with 3 "Intelligence_Key" adds that name
            // three times. The names are copied before the slot is cleared below.
            for (int i = 0; i < field->Prop_HP; ++i) collected.push_back(field->Prop_Name);
        } else if (type == "Mission_Prop") {
            // The mission decides: when the piece is refused, the player gets a red notice and the
            // loop goes on with the next slot.
            if (!deposit_piece(field->Prop_Data_Index)) {
                notify(*player, "k此任务物品不可用", "Red");
                log_info("任务物品不可用");
                continue;
            }
        } else {
            continue;
        }
        BackpackUI::remove_prop_of(*player, n);
        removed = true;
    }
    // With nothing taken there is no notice, so walking through the area with no intelligence or
    // piece stays silent.
    if (!removed) return;
    for (const Variant& item : collected) data->Intelligence_New_List.push_back(item);
    notify(*player, "K_Intelligence_Deposited", "Yellow");
}

// Not in the tree: the piece only moves the mission on and is freed at the frame's end.
bool Command_Post::deposit_piece(const String& prop_index) {
    const GameData* data = GameData::get();
    const String path = data ? data->get_prop_row(prop_index).get("Pick_Path", "").as_string() : String();
    auto* piece = path.empty() ? nullptr : SceneRegistry::get().instance_as<Map_Fragment>(path);
    if (!piece) {
        log_warning(cat("任务物品 ", prop_index, " 没有地图碎片场景"));
        return false;
    }
    return piece->trigger();
}

// ---- the menu ----

void Command_Post::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player) return;
    // Claims the building for this player; when the claim fails, nothing below may run, since the
    // menu belongs to its present user.
    if (!Fixture_Parts::take_building(*player, is_Available, Player)) return;
    // For a co-op player's copy the claim is enough: it keeps the building taken here, but no menu
    // opens on this screen.
    if (player->is_Network_Player) return;
    // Another live screen of the display would be shown instead: no menu of ours, so no user.
    auto* menu = dynamic_cast<Command_Post_Option*>(Fixture_Parts::open_user_screen(*player, MENU_SCENE));
    if (!menu) {
        log_warning("指挥部界面无法打开");
        // Gives the claim back; otherwise the building would stay taken with no menu to close it.
        real_quit();
        return;
    }
    // Hands over an id, not a pointer, so the menu can find the building it belongs to.
    menu->Command_Post = get_instance_id();
}

void Command_Post::quit() {
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "real_quit", Array());
    real_quit();
}

// From a peer only the machine of the player using the building may free it.
void Command_Post::real_quit() {
    // A refused or repeated release ends here, so the mission hears of the closing only when the
    // building was really freed.
    if (!Fixture_Parts::free_building("指挥部", is_Available, Player)) return;
    if (in_Mission_Mode) signal_mission_objective_completed.emit("Quit_Command_Post");
}

}  // namespace ff::game

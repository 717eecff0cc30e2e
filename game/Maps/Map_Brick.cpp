/*
 * Turns a placed brick's markers into content on the machine that decides, and follows the host's
 * choices on a client. When ready, a deciding brick gathers its marker lists, and an intelligence
 * brick also fills one storage box; branch points wait for Map_Start's signal. Resolving a point
 * keeps one alternative, frees its siblings, adds the kept one's markers to the lists and reports
 * to Map_Start, whose total was raised beforehand by the number of such reports. The name stored
 * in branches_set_ guards against a second choice and lets a client check the host's later
 * confirmations. Alarms travel from alert() to the doors that still exist.
 */
#include "game/Maps/Map_Brick.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Brick)

namespace {
const char* const BRANCH_NAME = "Map_Branch";
const char* const BIRTH_GROUP = "Enemies_Birth_Position";
const char* const TREASURE_GROUP = "Treasure_Position";
const char* const REINFORCE_GROUP = "Reinforce_Location_List";
const char* const INTELLIGENCE_GROUP = "Intelligence_Position";
// Upper end, itself included, of the draw that may turn normal intelligence into a key one; see
// place_intelligence.
constexpr int64_t KEY_DRAW_TOP = 20;

bool decides() { return !NetWorkManager::is_client(); }
}  // namespace

// The strings are also the names that mirror_from_host and puppet_rpc send, so renaming
// set_map_branch_index or free_map_branch here means changing those calls too.
void Map_Brick::bind(ClassInfo& c) {
    c.property("Map_Intelligence", &Map_Brick::Map_Intelligence);
    c.property("Generate_Enemy", &Map_Brick::Generate_Enemy);
    c.property("Enemy_Strength_Point", &Map_Brick::Enemy_Strength_Point);
    c.property("Enemy_Number", &Map_Brick::Enemy_Number);
    c.property("Enemy_Pool", &Map_Brick::Enemy_Pool);
    c.property("Enemy_Generate_List", &Map_Brick::Enemy_Generate_List);
    c.property("Enemy_Equipment_Upgrade_Strategy", &Map_Brick::Enemy_Equipment_Upgrade_Strategy);
    c.property("Generation_Num", &Map_Brick::Generation_Num);
    c.property("Enemy_BirthPoint_List", &Map_Brick::Enemy_BirthPoint_List);
    c.property("Original_Enemy_BirthPoint_List", &Map_Brick::Original_Enemy_BirthPoint_List);
    c.property("Treasure_pos_List", &Map_Brick::Treasure_pos_List);
    c.property("Intelligence_Pos_List", &Map_Brick::Intelligence_Pos_List);
    c.property("Reinforce_Location_List", &Map_Brick::Reinforce_Location_List);
    c.property("Enemy_List", &Map_Brick::Enemy_List);
    c.property("is_Trap", &Map_Brick::is_Trap);
    c.property("Trap_has_Triggered", &Map_Brick::Trap_has_Triggered);
    c.property("WolfJack_Text_List", &Map_Brick::WolfJack_Text_List);
    c.method("set_map_branch", &Map_Brick::set_map_branch, CALL_SCRIPT);
    c.method("set_map_branch_index", &Map_Brick::set_map_branch_index, CALL_FROM_HOST);
    c.method("free_map_branch", &Map_Brick::free_map_branch, CALL_FROM_HOST);
    c.method("get_nodes_to_be_managed", &Map_Brick::get_nodes_to_be_managed, CALL_SCRIPT);
    c.method("set_enemy", &Map_Brick::set_enemy, CALL_SCRIPT);
    c.method("choose_strategy", &Map_Brick::choose_strategy, CALL_SCRIPT);
    c.method("create_enemy_generate_list", &Map_Brick::create_enemy_generate_list, CALL_SCRIPT);
    c.method("create_enemy", &Map_Brick::create_enemy, CALL_SCRIPT);
    c.method("set_as_trap", &Map_Brick::set_as_trap, CALL_SCRIPT);
    c.method("set_as_trap_real", &Map_Brick::set_as_trap_real, CALL_FROM_HOST);
    c.method("trigger_trap", &Map_Brick::trigger_trap, CALL_FROM_HOST);
    c.method("generate_paratrooper", &Map_Brick::generate_paratrooper, CALL_SCRIPT);
    c.method("alert", &Map_Brick::alert, CALL_SCRIPT);
}

Map_Brick::Map_Brick() { set_name("Map_Brick"); }

void Map_Brick::_ready() {
    Node2D::_ready();
    Map_Start = dynamic_cast<::ff::game::Map_Start*>(get_parent());
    const Global* global = Global::get();
    // Without a Global the threat level counts as 0 and the budget is 10; at threat level 3 it is
    // 10 + 5 * 3 = 25.
    Enemy_Strength_Point = 10 + 5 * (global ? global->Threat_level : 0);
    // A client neither connects to the signal nor draws here, so its branches wait for the host's
    // set_map_branch_index and cannot differ from the host's.
    if (decides()) {
        if (Map_Start) Map_Start->signal_set_Map_Branch.connect(this, &Map_Brick::set_map_branch);
        Rng::global().randomize();
        get_nodes_to_be_managed();
        // Copied before any branch is resolved, so it holds just the brick's own spawn markers.
        // Enemy_BirthPoint_List later gains branch markers and is used up, while next_birth_point
        // falls back on this copy.
        Original_Enemy_BirthPoint_List = Enemy_BirthPoint_List.duplicate(false);
    }
    // Runs on clients as well: each resolved point later answers with one set_Map_Branch_complete,
    // and the two numbers have to match.
    if (Map_Start) Map_Start->All_Map_Branch_Num += branch_count();
    // Processing stays off until set_enemy has a menu to place, since _process does nothing of its
    // own but create spawn points.
    set_process(false);
}

// ---- branches ----------------------------------------------------------------------------

Node* Map_Brick::branch_point(int64_t m) const {
    const Node* branches = get_node_or_null(BRANCH_NAME);
    if (!branches || m < 0 || m >= int64_t(branches->get_child_count())) return nullptr;
    return branches->get_child(int(m));
}

// A point without alternatives is logged and not counted, so the host's
// silence about it leaves no client waiting.
int Map_Brick::branch_count() const {
    const Node* branches = get_node_or_null(BRANCH_NAME);
    if (!branches) return 0;
    int n = 0;
    for (Node* point : branches->get_children()) {
        // The same test as in set_map_branch. If the two differed, the total given to Map_Start
        // would not match the reports: points with 2, 0 and 2 alternatives count as 2.
        if (point->get_child_count() > 0)
            ++n;
        else
            log_warning(cat(get_name(), " 的分支点 ", point->get_name(), " 没有可选项，按已完成"));
    }
    return n;
}

void Map_Brick::set_map_branch() {
    const Node* branches = get_node_or_null(BRANCH_NAME);
    if (!branches) return;
    for (int m = 0; m < branches->get_child_count(); ++m) {
        const int alternatives = branches->get_child(m)->get_child_count();
        // The range includes its upper end, so two alternatives draw 0 or 1. An empty point is
        // skipped because its range would run from 0 to -1.
        if (alternatives > 0) set_map_branch_index(m, int(Rng::global().randi_range(0, alternatives - 1)));
    }
}

// Keeps alternative `index` of one branch point and discards the rest. The deciding machine
// arrives here from set_map_branch, a client through the host's call.
void Map_Brick::set_map_branch_index(int branch_index, int index) {
    Node* point = branch_point(branch_index);
    // A repeated choice is refused because it would add the markers twice and report the same
    // point twice to Map_Start.
    if (!point || index < 0 || index >= point->get_child_count() || branches_set_.count(branch_index)) {
        log_warning(cat(get_name(), " 的分支选择无效或重复：", branch_index, "，", index, "，丢弃"));
        return;
    }
    // Comes after the checks, so a refused choice is not passed on, and before the first change,
    // so a false result leaves the brick untouched.
    if (!NetWorkManager::mirror_from_host(this, "set_map_branch_index", Array{int64_t(branch_index), int64_t(index)}))
        return;
    Node* chosen = point->get_child(index);
    // Recorded before the siblings go: free_map_branch accepts a path only when its point already
    // has an entry here.
    branches_set_[branch_index] = chosen->get_name();
    NetWorkManager* host = NetWorkManager::get_online();
    // From here on `host` is non-null only on an online server, the one machine that sends the
    // confirmations below.
    if (host && !host->is_Server) host = nullptr;
    for (Node* alternative : point->get_children()) {
        if (alternative == chosen) continue;
        // The path is relative to the brick, such as "Map_Branch/Branch_Point0/" plus the
        // alternative's name, which is the three-part form free_map_branch takes apart.
        if (host) host->puppet_rpc(this, "free_map_branch", Array{alternative->get_path_from(this)});
        alternative->queue_free();
    }
    // Markers are taken from the kept alternative alone, so the lists hold none that belong to a
    // freed one.
    take_markers(chosen, BIRTH_GROUP, Enemy_BirthPoint_List);
    take_markers(chosen, TREASURE_GROUP, Treasure_pos_List);
    if (auto* item = dynamic_cast<CanvasItem*>(chosen)) item->show();
    if (Map_Start) Map_Start->set_Map_Branch_complete();
}

// A client frees the losers itself; the host's word only confirms them, so
// a name already gone is fine, but it must be a loser of a chosen point.
void Map_Brick::free_map_branch(const String& path) {
    // Splits a path of exactly three parts. In "Map_Branch/Branch_Point0/X" the slashes stand at
    // 10 and 24, so the point's name is the 13 characters from 11 and the alternative's name
    // starts at 25. A further slash or a ".." leaves `point` null, which keeps the lookup inside
    // the branch points.
    const size_t first = path.find('/');
    const size_t second = first == String::npos ? String::npos : path.find('/', first + 1);
    Node* branches = get_node_or_null(BRANCH_NAME);
    Node* point = nullptr;
    String name;
    if (branches && second != String::npos && path.substr(0, first) == BRANCH_NAME &&
        path.find('/', second + 1) == String::npos && path.find("..") == String::npos) {
        point = branches->get_node_or_null(path.substr(first + 1, second - first - 1));
        name = path.substr(second + 1);
    }
    // The child index serves as key, as in set_map_branch_index. It stays valid because
    // alternatives are freed but the points themselves are not.
    const auto chosen = point ? branches_set_.find(point->get_index()) : branches_set_.end();
    if (chosen == branches_set_.end() || name.empty() || chosen->second == name) {
        log_warning(cat(get_name(), " 收到无效的分支释放：", path, "，丢弃"));
        return;
    }
    if (Node* alternative = point->get_node_or_null(name)) alternative->queue_free();
}

// ---- markers ----------------------------------------------------------------------------

void Map_Brick::take_markers(Node* holder, const char* group, Array& into) const {
    // A missing holder or group adds nothing, since scene groups are optional. Markers are
    // appended to what `into` already has, so calling twice for one holder would list them twice.
    Node* markers = holder ? holder->get_node_or_null(group) : nullptr;
    if (!markers) return;
    for (Node* marker : markers->get_children()) into.push_back(Variant(marker));
}

// Must run once, before Original_Enemy_BirthPoint_List is copied. Reinforcement doors are taken
// from the brick itself and not from branch alternatives.
void Map_Brick::get_nodes_to_be_managed() {
    take_markers(this, BIRTH_GROUP, Enemy_BirthPoint_List);
    take_markers(this, TREASURE_GROUP, Treasure_pos_List);
    take_markers(this, REINFORCE_GROUP, Reinforce_Location_List);
    if (Map_Intelligence) place_intelligence();
}

namespace {
// Whether some unlocked main mission still has intelligence to find, and
// whether one has found no more than its step.
struct Key_Chance {
    bool possible = false;
    bool due = false;
};

// Without game data both flags stay false and the intelligence is a normal one. A mission with 1
// found of 3 at step 1 sets both; one with 2 found of 3 at step 1 sets `possible` alone.
Key_Chance key_chance() {
    Key_Chance k;
    const GameData* data = GameData::get();
    if (!data || !data->Mission_Data) return k;
    const Dictionary& rows = data->Mission_Data->All_Intelligence_Data;
    for (const Variant& v : data->Current_Unlocked_Main_Mission_List) {
        const Dictionary entry = v.as_dictionary();
        const Dictionary row = rows.get(entry.get("Mission_Index")).as_dictionary();
        const int64_t found = entry.get("Intelligence_Found_Amount").as_int();
        if (found < row.get("Intelligence_List").as_array().size()) k.possible = true;
        if (found <= entry.get("Current_Step").as_int()) k.due = true;
    }
    // A mission with everything found can still pass the step test, for instance 3 of 3 at step 3,
    // so `due` is dropped when no mission has anything left to find.
    k.due = k.due && k.possible;
    return k;
}
}  // namespace

void Map_Brick::place_intelligence() {
    Node* spot = get_node_or_null(INTELLIGENCE_GROUP);
    if (spot) take_markers(this, INTELLIGENCE_GROUP, Intelligence_Pos_List);
    if (Intelligence_Pos_List.empty()) {
        log_warning(cat(get_name(), " 是情报砖块，但没有情报位置"));
        return;
    }
    // One box is drawn from the list, which the check above guarantees is not empty. The others
    // are left as they are.
    auto* box = object_cast<Storage_Box>(Rng::global().pick(Intelligence_Pos_List).as_object_id());
    if (!box) {
        log_warning(cat(get_name(), " 的情报位置不是储物箱，不放情报"));
        return;
    }
    const Key_Chance k = key_chance();
    const Global* global = Global::get();
    bool key = k.due;
    // With something left to find but none due, chance decides: at threat level 4 the draws 0 to 4
    // out of 0 to 20 give a key, 5 in 21. With nothing left to find no draw is made.
    if (k.possible && !k.due) key = Rng::global().randi_range(0, KEY_DRAW_TOP) <= (global ? global->Threat_level : 0);
    box->has_Intelligence = true;
    box->Intelligence_Type = key ? Storage_Box::Key : Storage_Box::Normal;
    // Called last, when both intelligence fields of the box are already set.
    box->select_treasure();
    log_info(cat(get_name(), " 放置情报：", key ? "关键" : "普通"));
}

// ---- alarms ------------------------------------------------------------------------------

void Map_Brick::alert() {
    ++Alert_Count;
    // Doors that no longer exist are dropped by collecting the live ones, and the member list is
    // replaced after the loop instead of being changed while it is walked.
    Array kept;
    for (const Variant& v : Reinforce_Location_List)
        if (Node* door = object_cast<Node>(v.as_object_id())) {
            kept.push_back(v);
            // A marker without an alert method stays in the list and is merely not called.
            if (door->has_method("alert")) door->call("alert", Array());
        }
    Reinforce_Location_List = kept;
}

}  // namespace ff::game

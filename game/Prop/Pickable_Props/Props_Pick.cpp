/*
 * Turns rows of the prop catalogue into items that can lie in the world. At start-up a builder is
 * registered for each row that qualifies; when one runs, it makes the node and dresses it with the
 * row's name, group and body parts. On entering the scene the item looks its row up again, this
 * time in the live game data, and starts the delay before it may be taken. The row index ties
 * these stages together, and dead() ends the item's life.
 */
#include "game/Prop/Pickable_Props/Props_Pick.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/TNT_Bag_Pick.h"

#include <algorithm>
#include <string_view>

namespace ff::game {

FF_IMPLEMENT_CLASS(Props_Pick)

namespace {
constexpr Vector2 ITEM_SIZE{24, 24};
constexpr const char* ITEM_TYPES[] = {"Active_Props", "Passive_Props", "Warhead", "Resources", "Mission_Prop"};
// Rows whose pick-ups are kinds of their own (the map piece is Map_Piece).
constexpr const char* OWN_KINDS[] = {"R7", "R8", "R9", "R10", "N0", "N1", "B0", "M0"};
constexpr const char* IMPORTANT_NAMES[] = {"Intelligence", "Intelligence_Key", "Intelligence_Main", "Map_Piece"};
constexpr const char* ARTIFACT = "A0";
constexpr const char* TNT_BAG = "W15";

// N is deduced from the array, so one template serves lists of different lengths. One side of the
// comparison is a String, so the text is compared and not the pointers.
template <size_t N>
bool listed(const char* const (&list)[N], const String& value) {
    return std::any_of(std::begin(list), std::end(list), [&](const char* s) { return value == s; });
}

// Built once: scenes are registered before the game state exists.
const Dictionary& catalogue() {
    static const Dictionary rows = GameData::build_prop_catalogue();
    return rows;
}

// An unknown index, or an entry that is not a dictionary, gives an empty Dictionary, so callers
// read fields with defaults and need no null check.
Dictionary row_of(const String& index) {
    const Variant* row = catalogue().find(index);
    return row && row->is<Dictionary>() ? row->get<Dictionary>() : Dictionary();
}

// All three tests must hold: "R7" is refused whatever its type because it is in OWN_KINDS, and a
// row without a "Pick_Path" has no place to be registered at.
bool is_item_row(const String& index, const Dictionary& row) {
    return listed(ITEM_TYPES, row.get("Prop_Type", "").as_string()) && !listed(OWN_KINDS, index) &&
           !row.get("Pick_Path", "").as_string().empty();
}
}  // namespace

void Props_Pick::register_scenes() {
    for (const Variant& key : catalogue().keys()) {
        const String index = key.as_string();
        const Dictionary row = row_of(index);
        if (!is_item_row(index, row)) continue;
        // The index is captured by value because the builder runs long after this loop's string is
        // gone.
        SceneRegistry::get().add(row.get("Pick_Path", "").as_string(), [index] { return build_item(index); });
    }
}

Props_Pick* Props_Pick::build_item(const String& index) {
    // The bag's build() adds only its own parts; both branches then go through dress_item, so the
    // bag becomes a pick-up like the rest.
    Props_Pick* item = index == TNT_BAG ? TNT_Bag_Pick::build() : new Props_Pick();
    dress_item(item, index);
    return item;
}

void Props_Pick::dress_item(Props_Pick* item, const String& index) {
    item->Prop_Data_Index = index;
    const Dictionary row = row_of(index);
    const String name = row.get("Name", "Prop").as_string();
    const String type = row.get("Prop_Type", "").as_string();
    item->Name = name;
    item->set_name(name);
    // Two types name their own group: "Resources" joins "Resources", while a "Warhead" joins
    // "Prop_Pick".
    item->add_to_group(type == "Resources" || type == "Mission_Prop" ? type : String("Prop_Pick"));
    item->is_Important_Prop = listed(IMPORTANT_NAMES, name) || index == ARTIFACT;
    Network_Rigidbody::add_body_parts(item, row.get("Icon", "Placeholder/Icon.png").as_string(), ITEM_SIZE, true);
}

void Props_Pick::bind(ClassInfo& c) {
    c.property("Prop_Data_Index", &Props_Pick::Prop_Data_Index);
    c.property("Prop_Name", &Props_Pick::Prop_Name);
    c.property("Pickable_Player", &Props_Pick::Pickable_Player);
    c.property("is_Important_Prop", &Props_Pick::is_Important_Prop);
    c.property("can_be_Picked", &Props_Pick::can_be_Picked);
    c.property("Interactive_Project", &Props_Pick::Interactive_Project);
    c.method("set_picked", &Props_Pick::set_picked, CALL_SCRIPT);
    c.method("dead", &Props_Pick::dead, CALL_FROM_HOST);
    c.signal("prop_pick", &Props_Pick::signal_prop_pick);
}

Props_Pick::Props_Pick() = default;

void Props_Pick::_ready() {
    Network_Rigidbody::_ready();
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(Prop_Data_Index) : Dictionary();
    // Missing game data also ends here, since it leaves the row empty just as an unknown index
    // does. The return comes before the timer is made.
    if (row.empty()) {
        log_warning(cat(get_name(), " 的道具序号 ", Prop_Data_Index, " 不在道具表中，移除"));
        queue_free();
        return;
    }
    Interactive_Project = row.get("Name_UI", "").as_string();
    Prop_Name = row.get("Name", "").as_string();
    auto* delay = add_new<Timer>("Pick_Timer", PICK_DELAY, true);
    delay->signal_timeout.connect(this, &Props_Pick::set_picked);
    delay->start();
}

void Props_Pick::set_picked() { can_be_Picked = true; }

void Props_Pick::dead() {
    if (!NetWorkManager::peer_call_in_scene(this, "dead")) return;
    // Emitted before queue_free, so listeners still find the item in place. The message below goes
    // out only from an online host.
    signal_prop_pick.emit();
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) net->puppet_rpc(this, "dead", Array());
    queue_free();
}

}  // namespace ff::game

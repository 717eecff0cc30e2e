/*
 * Takes what the player picks up, hands it to the gun, backpack or purse, and answers with sounds
 * and notices. Ammo, coins and diamonds emit a pickup signal first, which _ready() ties to
 * mirror(), so the host repeats the pick-up on its clients. Those repeats arrive in the _network
 * methods, which check the call and, where a path is sent, the target. Props differ: their outcome
 * goes through pick_up_complete, which the host sends on. Several steps depend on order, as a
 * body's path must be sent before the body is taken away.
 */
#include "game/Character/Prop_Manager.h"

#include "engine/core/Log.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"

#include <string_view>

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Manager)

namespace {
struct Notice {
    const char* name;
    const char* subtitle;
    bool effect;
    uint32_t sound;
};
// Important props by their row's Name; the last row is every other one.
constexpr Notice IMPORTANT_NOTICES[] = {
    {"Intelligence", "K_Normal_Intelligence", false, 297044744u},
    {"Intelligence_Key", "K_Important_Intelligence", false, 2374465173u},
    {"Intelligence_Main", "K_Important_Intelligence", false, 1181046959u},
    {"Map_Piece", "K_Mission_Item", false, 3176804396u},
    {"", "K_Artifact_Recovery", true, 3545418253u},
};
struct Prop_Sound {
    const char* name;
    uint32_t sound;
};
constexpr Prop_Sound PROP_SOUNDS[] = {
    {"Chip", 3067582586u}, {"Alloy", 700440799u}, {"Herb", 4282394791u}, {"Gem", 3378622399u}};

void play(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(id);
}

const Notice& important_notice(const String& name) {
    for (const Notice& n : IMPORTANT_NOTICES)
        if (name == n.name) return n;
    // No name matched, so the last row answers; a new row has to go before it.
    return IMPORTANT_NOTICES[std::size(IMPORTANT_NOTICES) - 1];
}

uint32_t prop_sound(const Dictionary& row) {
    const String name = row.get("Name", "").as_string();
    // The name table wins over the row's own Pick_Sound_ID, and the default is used when the row
    // has neither.
    for (const Prop_Sound& s : PROP_SOUNDS)
        if (name == s.name) return s.sound;
    const Variant* id = row.find("Pick_Sound_ID");
    return id ? uint32_t(id->as_int()) : Prop_Manager::DEFAULT_PROP_SOUND;
}

// A pick-up's by-name "dead", or plain freeing for one without it.
void take_away(Node* body) {
    // A pick-up with its own "dead" decides for itself how it goes, so it must not be freed here
    // as well.
    if (body->has_method("dead"))
        body->call("dead");
    else
        body->queue_free();
}
}  // namespace

void Prop_Manager::bind(ClassInfo& c) {
    using M = Prop_Manager;
    c.method("PickupWeapon", &M::PickupWeapon, CALL_SCRIPT);
    c.method("Pickup_Ammo", &M::Pickup_Ammo, CALL_SCRIPT);
    c.method("Pickup_Prop", &M::Pickup_Prop, CALL_SCRIPT);
    c.method("Pickup_Diamond", &M::Pickup_Diamond, CALL_SCRIPT);
    c.method("Pickup_coin", &M::Pickup_coin, CALL_SCRIPT);
    c.method("pick_up_complete", &M::pick_up_complete, CALL_FROM_HOST);
    c.method("Pickup_Ammo_network", &M::Pickup_Ammo_network, CALL_FROM_HOST);
    c.method("Pickup_Prop_network", &M::Pickup_Prop_network, CALL_FROM_HOST);
    c.method("Pickup_coin_network", &M::Pickup_coin_network, CALL_FROM_HOST);
    c.method("Pickup_Diamond_network", &M::Pickup_Diamond_network, CALL_FROM_HOST);
    c.signal("UI_display_notification_S", &M::signal_UI_display_notification_S);
    c.signal("UI_display_notification", &M::signal_UI_display_notification);
    c.signal("pickup_ammo", &M::signal_pickup_ammo);
    c.signal("pickup_coin", &M::signal_pickup_coin);
    c.signal("pickup_diamond", &M::signal_pickup_diamond);
    c.signal("pickup_resources", &M::signal_pickup_resources);
}

// The energy bubble of the player's energy-shield helmets lives here.
Node* Prop_Manager::build() {
    auto* props = new Prop_Manager();
    // The manager is built with this child, so a Prop_Manager made by its constructor alone has no
    // shield.
    props->add_new<Energy_Shield_Manager>("Energy_Shield_Manager");
    return props;
}

Prop_Manager::Prop_Manager() { set_name("Prop_Manager"); }

// The host mirrors what its players take; the clients' copies wait for it.
void Prop_Manager::_ready() {
    Node2D::_ready();
    Player = dynamic_cast<Character_Player_Basic*>(get_parent());
    signal_pickup_ammo.connect(this, [this](Node* box) { mirror("Pickup_Ammo_network", box); });
    signal_pickup_coin.connect(this, [this](Node* coin) { mirror("Pickup_coin_network", coin); });
    // No path is sent for a diamond, since the receiving side only counts it.
    signal_pickup_diamond.connect(this, [this](Node*) { mirror("Pickup_Diamond_network", nullptr); });
}

// Looked up by id on each call, so a gun that was freed or replaced gives null or the new one, not
// a stale pointer.
WeaponSystem* Prop_Manager::guns() const { return Player ? object_cast<WeaponSystem>(Player->Gun) : nullptr; }

BackpackUI* Prop_Manager::backpack() const { return Player ? object_cast<BackpackUI>(Player->Backpack) : nullptr; }

bool Prop_Manager::is_client_character() const { return Player && Player->is_Client_Character; }

void Prop_Manager::mirror(const char* method, Node* body) {
    NetWorkManager* net = NetWorkManager::get_online();
    // Only the server sends, and not while it is itself handling a peer's call, or a mirrored
    // pick-up would be sent round again.
    if (!net || !net->is_Server || NetWorkManager::in_peer_call()) return;
    // The path is read at this moment, so the body must still be in the tree.
    net->puppet_rpc(this, method, body ? Array{body->get_path()} : Array());
}

void Prop_Manager::PickupWeapon(Pickable_Weapon* Weapon) {
    WeaponSystem* weapons = guns();
    // Client characters and players in a state other than NORMAL take no weapon here, and neither
    // does a player without a gun system.
    if (!Weapon || !weapons || is_client_character() || !Player || Player->state != Character_Player_Basic::NORMAL)
        return;
    if (!Weapon->isPickable) return;
    // Deferred, so the gun changes hands after the current callback has ended.
    weapons->call_deferred("PickupWeapon", Array{Variant(static_cast<Node*>(Weapon))});
}

void Prop_Manager::Pickup_Ammo(Node* Ammo_Box) {
    if (!Ammo_Box || !Ammo_Box->get("can_be_Picked").as_bool()) return;
    // Emitted before the magazine limit is checked, so it goes out for a full gun too; each
    // receiver then runs this method and tests its own limit.
    signal_pickup_ammo.emit(Ammo_Box);
    WeaponSystem* weapons = guns();
    if (!weapons) return;
    // With a limit of 5, a gun holding 4 magazines takes the box, while one holding 5 shows the
    // notice and leaves the box lying.
    if (weapons->Magazine_Amount < weapons->Magazine_Amount_Limit) {
        weapons->Pickup_Ammo(int(Ammo_Box->get("Magazine_number").as_int()));
        play(AMMO_SOUND);
        take_away(Ammo_Box);
        signal_UI_display_notification_S.emit("K_Pick_Ammo", "", "White");
    } else {
        signal_UI_display_notification_S.emit("K_Magazines_has_reached_upper_limit", "", "White");
    }
}

void Prop_Manager::Pickup_Prop(Node* prop) {
    if (!prop || !Player) return;
    const int owner = int(prop->get("Pickable_Player").as_int());
    // An owner of 0 means anyone may take the prop. One marked 2 is refused to player 1 and goes
    // on to player 2.
    if (owner != 0 && owner != Player->Player_Num) {
        log_info(cat(Player->get_name(), " 无法拾取 ", prop->get_name(), " 因为此物品不属于该玩家"));
        log_info(cat(prop->get_name(), "玩家序号：", owner));
        Player->signal_UI_display_notification.emit("K_Not_Belong_to_You", "", "Red");
        play(REFUSED_SOUND);
        return;
    }
    BackpackUI* pack = backpack();
    // Index and importance are read up front, because the report needs them and the prop is taken
    // away on success.
    const String index = prop->get("Prop_Data_Index").as_string();
    const bool important = prop->get("is_Important_Prop").as_bool();
    if (!pack) return;
    // The backpack decides: if it accepts, the result is reported and the prop removed; if not,
    // the prop stays where it is.
    if (pack->Pickup_Prop(index, int(prop->get("Prop_HP").as_int()))) {
        pick_up_complete(true, index, important);
        take_away(prop);
    } else if (!is_client_character()) {
        // A client character doesn't report a refusal from here; other characters do.
        pick_up_complete(false, index, important);
    }
}

void Prop_Manager::pick_up_complete(bool flag, const String& prop_index, bool is_important) {
    if (!NetWorkManager::peer_call_in_scene(this, "pick_up_complete")) return;
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    // An unknown index, or no GameData at all, gives an empty row and ends here, before anything
    // is sent to the clients or played.
    if (row.empty()) {
        log_warning(cat("拾取完成的道具序号未知：", prop_index));
        return;
    }
    // The server passes on outcomes of its own calls only; one that came in as a peer call is not
    // sent again.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server && !NetWorkManager::in_peer_call())
        net->puppet_rpc(this, "pick_up_complete", Array{flag, prop_index, is_important});
    // The refusal sound wins over importance, so an important prop that didn't fit is not
    // announced.
    if (!flag)
        play(REFUSED_SOUND);
    else if (is_important)
        announce(row);
    else
        play(prop_sound(row));
}

void Prop_Manager::announce(const Dictionary& row) {
    // The row's Name picks the subtitle and sound, while the title and picture come from the row's
    // UI fields.
    const Notice& n = important_notice(row.get("Name", "").as_string());
    signal_UI_display_notification.emit(row.get("Name_UI", "").as_string(), n.subtitle,
                                        row.get("Icon", "").as_string(), n.effect);
    play(n.sound);
}

void Prop_Manager::Pickup_Diamond(Node* diamond) {
    if (!diamond) return;
    signal_pickup_diamond.emit(diamond);
    // A client character stops before counting; its diamond is added when the host's
    // Pickup_Diamond_network arrives, so it isn't counted twice.
    if (is_client_character()) return;
    add_diamond();
    take_away(diamond);
}

// Shared by the direct and the mirrored pick-up, so it takes no node and leaves the removal to
// Pickup_Diamond.
void Prop_Manager::add_diamond() {
    if (GameData* data = GameData::get()) data->Diamond += 1;
    if (Player) Player->Diamond_Obtained += 1;
    signal_UI_display_notification_S.emit("K_Diamond", "+1", "Yellow");
    play(DIAMOND_SOUND);
}

void Prop_Manager::Pickup_coin(Node* coin) {
    if (!coin) return;
    // Emitted before add_coin, which removes the coin whose path is being sent.
    signal_pickup_coin.emit(coin);
    if (is_client_character()) return;
    add_coin(coin);
}

// GameData's add_money counts the local player's takings itself.
void Prop_Manager::add_coin(Node* coin) {
    // The value is read before the coin is taken away at the end.
    const int value = int(coin->get("Money_Value").as_int());
    if (GameData* data = GameData::get()) data->add_money(value);
    const Global* global = Global::get();
    // Only a player other than the local one is counted here. For the local player a coin worth 5
    // would otherwise show as 10, 5 from add_money and 5 from this line. Without a Global the
    // player is counted here as well.
    if (Player && (!global || global->get_player() != Player)) Player->Coin_Obtained += value;
    play(COIN_SOUND);
    take_away(coin);
}

Node* Prop_Manager::network_target(const String& path, std::initializer_list<const char*> groups,
                                   const char* what) const {
    // A path containing ".." is not even looked up, so a message can't climb out of this node by
    // relative steps.
    Node* node = path.find("..") == String::npos ? get_node_or_null(path) : nullptr;
    const Global* global = Global::get();
    const Node* scene = global ? global->get_current_scene() : nullptr;
    // The node must lie below the current scene and be in at least one of the given groups. A body
    // that is already gone gives null and ends in the warning.
    if (node && scene && scene->is_a_parent_of(node))
        for (const char* group : groups)
            if (node->is_in_group(group)) return node;
    const NetWorkManager* net = NetWorkManager::get();
    log_warning(cat("来自玩家", net ? net->rpc_sender() : 0, " 的网络拾取 ", what, " 的目标 ", path,
                    " 不是当前场景中的可拾取物，丢弃"));
    return nullptr;
}

void Prop_Manager::Pickup_Ammo_network(const String& ammo_path) {
    if (!NetWorkManager::peer_call_in_scene(this, "Pickup_Ammo_network")) return;
    // This goes through the full pick-up again, so the local magazine limit applies; the signal it
    // emits is not mirrored back, because mirror() stops during a peer call.
    if (Node* box = network_target(ammo_path, {"Ammo"}, "Pickup_Ammo_network")) Pickup_Ammo(box);
}

void Prop_Manager::Pickup_Prop_network(const String& prop_path) {
    if (!NetWorkManager::peer_call_in_scene(this, "Pickup_Prop_network")) return;
    // Any one of the three groups is enough.
    if (Node* prop = network_target(prop_path, {"Resources", "Mission_Prop", "Prop_Pick"}, "Pickup_Prop_network"))
        Pickup_Prop(prop);
}

void Prop_Manager::Pickup_coin_network(const String& coin_path) {
    if (!NetWorkManager::peer_call_in_scene(this, "Pickup_coin_network")) return;
    // Straight to add_coin, since Pickup_coin would emit the signal again and stop at a client
    // character without paying.
    if (Node* coin = network_target(coin_path, {"Coin"}, "Pickup_coin_network")) add_coin(coin);
}

void Prop_Manager::Pickup_Diamond_network() {
    if (!NetWorkManager::peer_call_in_scene(this, "Pickup_Diamond_network")) return;
    // No body is removed here, as the message names none.
    add_diamond();
}

}  // namespace ff::game

/*
 * Lays out the home base and runs its daily business: delivering parcels, banking the resources
 * players carry home and clearing scrapped props. The static build() makes the node tree, _ready()
 * sets the global state and connects the store areas, and create_level() then delivers the
 * parcels, shows the players and emits map_ready a frame later. Online the host decides and sends
 * cartons and tallies out, and clients take them in through the two _net methods, which check a
 * message before using it. Parcel lists and resource totals live in GameData, while the goods come
 * from the players' own counters and backpacks.
 */
#include "game/Maps/Map_Base.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "game/Building/Command_Post.h"
#include "game/Building/DizarorUzez_Recliner.h"
#include "game/Building/Helicopter.h"
#include "game/Building/House.h"
#include "game/Building/Newsstand.h"
#include "game/Building/Vending_Machine01.h"
#include "game/Building/Chick_Gym.h"
#include "game/Building/Laboratory.h"
#include "game/Building/NPC_Building_Basic.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Building/WeaponShop.h"
#include "game/Character/NPC/NPC_ChickAdjutant.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Character/NPC/NPC_WhiteStork.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Teaching_Tips_List.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Express_Carton.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Base)

namespace {
// The ground line of the base; everything stands on it.
constexpr double GROUND_Y = 600;
constexpr double GROUND_DEPTH = 120;
constexpr Vector2 BEGINNING_POSITION{640, GROUND_Y};
// The teaching level starts the new player in the commander's house.
constexpr Vector2 BEGINNING_POSITION_TEACH{320, GROUND_Y};
constexpr Color GROUND_COLOR = Color::from_rgba8(96, 78, 58);
constexpr Color SKY_COLOR = Color::from_rgba8(126, 178, 214);
constexpr double SKY_HEIGHT = 1400;
// Where the players come home: the landing field and the house door.
constexpr Vector2 STORE_AREA_SIZE{400, 200};
// The centres lie 100 above the ground and the areas are 200 high, so they reach down to it. The
// second x repeats that of HOUSE_AT, which is declared further down, so the two must be changed
// together.
constexpr Vector2 STORE_AREAS[] = {{BEGINNING_POSITION.x, GROUND_Y - 100}, {3536, GROUND_Y - 100}};
constexpr Vector2 HELICOPTER_AT{1400, GROUND_Y};
// The guard chicks flank the landing field.
constexpr double GUARD_XS[] = {1180, 1620};
constexpr Vector2 COMMAND_POST_AT{1000, GROUND_Y};
constexpr Vector2 SHEEP_AT{560, GROUND_Y};
constexpr Vector2 ADJUTANT_AT{820, GROUND_Y};
// The stork waits beside the house door, where its cartons land.
constexpr Vector2 STORK_AT{3300, GROUND_Y};
constexpr Vector2 HOUSE_AT{3536, GROUND_Y};
// The newsstand stands between the storehouse and the stork.
constexpr Vector2 NEWSSTAND_AT{2860, GROUND_Y};
constexpr Vector2 VENDING_MACHINE_AT{3080, GROUND_Y};
// The gym chick lifts between the helicopter and the storehouse.
constexpr Vector2 CHICK_GYM_AT{2000, GROUND_Y};
// The three shops stand east of the storehouse.
constexpr Vector2 WEAPON_SHOP_AT{4000, GROUND_Y};
constexpr Vector2 LABORATORY_AT{4600, GROUND_Y};
constexpr Vector2 SNACK_SHOP_AT{5200, GROUND_Y};
// The storehouse's two doors into the training house.
constexpr Vector2 LEFT_GATE_AT{2300, GROUND_Y};
constexpr Vector2 RIGHT_GATE_AT{2560, GROUND_Y};
constexpr const char* CARTON_SCENE = "Prop/Express_Carton";
// The tally's keys and what each stores into.
const char* const TALLY_KEYS[] = {"Gem", "Alloy", "Chip", "Herb"};

// The sky is placed by its top left corner and the ground body by its centre. The centre is at y
// 600 + 60 = 660, which puts the walking surface on GROUND_Y.
void add_ground(Node* map) {
    const double length = Map_Base::MAP_LENGTH;
    map->add_new<ColorRect2D>("Sky", Vector2{length, SKY_HEIGHT}, SKY_COLOR)->set_position({0, GROUND_Y - SKY_HEIGHT});
    auto* ground = map->add_new<StaticBody>("Ground");
    ground->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    ground->add_to_group("Environment");
    ground->set_position({length / 2, GROUND_Y + GROUND_DEPTH / 2});
    ground->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({length, GROUND_DEPTH}));
    // Being a child of the centred body, the picture is shifted back by half its size to cover the
    // collision shape.
    ground->add_new<ColorRect2D>("Surface", Vector2{length, GROUND_DEPTH}, GROUND_COLOR)
        ->set_position({-length / 2, -GROUND_DEPTH / 2});
}

void add_store_areas(Map_Base* map) {
    namespace L = Collision_Layers;
    auto* list = map->add_new<Node2D>("Store_Resources_List");
    int n = 0;
    for (Vector2 at : STORE_AREAS) {
        // The first area gets the plain name. On the second pass n is 1 when tested and 2 when
        // used, which gives "Store_Resources_Area2".
        auto* area = list->add_new<Area>(n++ == 0 ? String("Store_Resources_Area") : cat("Store_Resources_Area", n));
        // With no layer of its own an area is not found by other bodies. It only watches for the
        // layers in its mask.
        area->set_collision_layer(0);
        area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
        area->set_position(at);
        area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(STORE_AREA_SIZE));
    }
    // The timer is connected here, while the areas' own signals are connected in _ready().
    auto* timer = map->add_new<Timer>("Store_Resources_Timer", Map_Base::STORE_PERIOD, false, true);
    timer->signal_timeout.connect(map, &Map_Base::_on_Store_Resources_Timer_timeout);
}

void add_buildings(Node* map) {
    auto* building = map->add_new<Node2D>("Building");
    // A new building with a fixed place needs only a row here. Those that need extra arguments or
    // share a position with something else are added one by one below.
    const struct {
        Node* (*build)();
        Vector2 at;
    } shops[] = {{&WeaponShop::build, WEAPON_SHOP_AT}, {&Laboratory::build, LABORATORY_AT},
                 {&NPC_Building_Basic::build_snack_shop, SNACK_SHOP_AT}, {&House::build, HOUSE_AT},
                 {&Newsstand::build, NEWSSTAND_AT}, {&Vending_Machine01::build, VENDING_MACHINE_AT},
                 {&Chick_Gym::build, CHICK_GYM_AT}};
    for (const auto& shop : shops) {
        Node* node = shop.build();
        // A node that is not a Node2D is still added, but stays at its default place.
        if (auto* at = dynamic_cast<Node2D*>(node)) at->set_position(shop.at);
        building->add_child(node);
    }
    building->add_child(Storehouse_Gate::build_as("Storehouse_Gate", Storehouse_Gate::Entrance_Left, LEFT_GATE_AT));
    building->add_child(Storehouse_Gate::build_as("Storehouse_Gate2", Storehouse_Gate::Entrance_Right, RIGHT_GATE_AT));
    if (auto* post = dynamic_cast<Node2D*>(Command_Post::build())) {
        post->set_position(COMMAND_POST_AT);
        building->add_child(post);
    }
    Node* heli = Helicopter::build();
    if (auto* at = dynamic_cast<Node2D*>(heli)) at->set_position(HELICOPTER_AT);
    building->add_child(heli);
    Node* recliner = DizarorUzez_Recliner::build();
    // The recliner shares its position with BeginningPosition_Teach_Level, so a new player starts
    // right at it.
    if (auto* at = dynamic_cast<Node2D*>(recliner)) at->set_position(BEGINNING_POSITION_TEACH);
    building->add_child(recliner);
}

// The sheep waits at the commander's door on a new game, the adjutant
// stands by the command post and the stork by the house door.
void add_NPC(Node* map) {
    auto* residents = map->add_new<Node2D>("NPC");
    const struct {
        Node* (*build)();
        Vector2 at;
    } placed[] = {{&NPC_SheepGeorge::build, SHEEP_AT}, {&NPC_ChickAdjutant::build, ADJUTANT_AT},
                  {&NPC_WhiteStork::build, STORK_AT}};
    for (const auto& resident : placed) {
        Node* node = resident.build();
        if (auto* at = dynamic_cast<Node2D*>(node)) at->set_position(resident.at);
        residents->add_child(node);
    }
}

void add_guards(Node* map) {
    auto* guards = map->add_new<Node2D>("Guards");
    for (double x : GUARD_XS) {
        // Guards come from the scene registry, and one that cannot be made is left out.
        if (auto* guard = SceneRegistry::get().instance_as<Node2D>("Character/NPC/Security_Chick")) {
            guard->set_position({x, GROUND_Y});
            guards->add_child(guard);
        }
    }
}

// Null, another type or a value out of range gives false, and both limits count as inside. A
// floating point 3.0 is refused too, since the type has to be int64_t.
bool is_whole(const Variant* v, int64_t low, int64_t high) {
    return v && v->is<int64_t>() && v->get<int64_t>() >= low && v->get<int64_t>() <= high;
}

// Nothing but the four keys, each a count the game could hold.
bool is_tally(const Dictionary& tally) {
    // Extra keys are caught by counting. With {"Gem": 2, "Wood": 1} one key is known but the size
    // is 2, so the tally is refused. A missing key is accepted: {"Gem": 2} gives 1 and 1.
    int64_t known = 0;
    for (const char* key : TALLY_KEYS)
        if (const Variant* v = tally.find(key)) {
            if (!is_whole(v, 0, Map_Base::TALLY_MAX)) return false;
            ++known;
        }
    return known == tally.size();
}

// Null when there is no Global, or when it has no player to give, so callers test the result.
Character_Player_Control* local_player() {
    const Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}
}  // namespace

// The two _net methods alone are marked CALL_FROM_HOST, as they are the receiving ends of the
// host's messages. The others are marked as script calls.
void Map_Base::bind(ClassInfo& c) {
    c.property("All_Random_House_Num", &Map_Base::All_Random_House_Num);
    c.method("create_level", &Map_Base::create_level, CALL_SCRIPT);
    c.method("detect_NPC_unlock_state", &Map_Base::detect_NPC_unlock_state, CALL_SCRIPT);
    c.method("create_delivery_prop", &Map_Base::create_delivery_prop, CALL_SCRIPT);
    c.method("generate_express_carton", &Map_Base::generate_express_carton, CALL_SCRIPT);
    c.method("generate_express_carton_net", &Map_Base::generate_express_carton_net, CALL_FROM_HOST);
    c.method("on_player_enter_store_resources_area", &Map_Base::on_player_enter_store_resources_area, CALL_SCRIPT);
    c.method("store_player_resources", &Map_Base::store_player_resources, CALL_SCRIPT);
    c.method("update_resources", &Map_Base::update_resources, CALL_SCRIPT);
    c.method("update_resources_net", &Map_Base::update_resources_net, CALL_FROM_HOST);
    c.method("remove_scrapped_prop", &Map_Base::remove_scrapped_prop, CALL_SCRIPT);
    c.method("_on_Store_Resources_Timer_timeout", &Map_Base::_on_Store_Resources_Timer_timeout, CALL_SCRIPT);
    c.signal("map_ready", &Map_Base::signal_map_ready);
}

// Only makes nodes and reads no saved data. Code further down finds some of them by name, for
// example Store_Resources_List and the shops under Building.
Node* Map_Base::build() {
    auto* map = new Map_Base();
    add_ground(map);
    map->add_new<Node2D>("BeginningPosition")->set_position(BEGINNING_POSITION);
    map->add_new<Node2D>("BeginningPosition_Teach_Level")->set_position(BEGINNING_POSITION_TEACH);
    add_store_areas(map);
    add_buildings(map);
    add_NPC(map);
    add_guards(map);
    Teaching_Tips_List::add_to(map, {Teaching_Tips_List::Tip{"Teaching_Tips", "K_Teaching_Tips_Move",
                                                             {BEGINNING_POSITION_TEACH.x, GROUND_Y - 160}}});
    return map;
}

Map_Base::Map_Base() { set_name("Map_Base"); }

void Map_Base::_ready() {
    Node2D::_ready();
    if (Global* global = Global::get()) {
        global->Current_Room_Num = 1;
        global->is_Night = false;
        global->is_NoFly_Zone = false;
        // Connected here so that Global already listens when create_level() has the signal
        // emitted.
        signal_map_ready.connect(global, &Global::Map_Ready);
    }
    if (SoundUi* sound = SoundUi::get()) sound->play_AMB(BASE_AMBIENCE);
    // Connects whatever Area children the list holds, so another entry in STORE_AREAS works
    // without a change here.
    if (Node* list = get_node_or_null("Store_Resources_List"))
        for (Node* child : list->get_children())
            if (auto* area = dynamic_cast<Area*>(child))
                area->signal_body_entered.connect(this, &Map_Base::on_player_enter_store_resources_area);
}

// ---- the start hook ----

void Map_Base::create_level() {
    Global* global = Global::get();
    if (!global) return;
    // Running twice would make the same parcels again, as the host's own list is not emptied by a
    // delivery. A missing Global returns before the flag is set, so a later call can still do the
    // work.
    if (level_created_) {
        log_warning("基地已经创建过关卡，忽略重复调用");
        return;
    }
    level_created_ = true;
    free_squad();
    if (SoundUi* sound = SoundUi::get()) sound->play_AMB(BASE_AMBIENCE);
    global->Set_Camera_Limit(MAP_LENGTH);
    // Online the players are shown first, and a client makes no cartons because they come from the
    // host by message. Offline the cartons are made before the player appears.
    if (NetWorkManager::get_online()) {
        show_players();
        if (!NetWorkManager::is_client()) create_delivery_prop();
    } else {
        create_delivery_prop();
        show_players();
    }
    spawn(emit_ready_next_frame());
}

// The game flow brings the recorded squad back after map_ready.
void Map_Base::free_squad() { Global::free_followers(local_player()); }

// Global must exist here, as it is used without a test. create_level() has already returned if it
// does not. Ids that no longer resolve are skipped.
void Map_Base::show_players() {
    const Global* global = Global::get();
    for (ObjectId id : global->carried_players())
        if (auto* player = object_cast<Character_Player_Basic>(id)) {
            player->play_show_anim();
            player->state = Character_Player_Basic::NORMAL;
        }
}

// The wait puts the signal after create_level() has finished, so listeners find the cartons
// requested and the players shown.
Task Map_Base::emit_ready_next_frame() {
    co_await next_frame();
    signal_map_ready.emit();
}

void Map_Base::detect_NPC_unlock_state() {
    log_info("基地商店重新读取解锁状态");
    // Each shop is looked up by path and type on its own, so one that is absent does not stop the
    // others from reading their state.
    if (auto* shop = dynamic_cast<WeaponShop*>(get_node_or_null("Building/WeaponShop"))) shop->detect_unlock_state();
    if (auto* shop = dynamic_cast<NPC_Building_Basic*>(get_node_or_null("Building/Snack_Shop"))) shop->detect_unlock_state();
    if (auto* shop = dynamic_cast<Laboratory*>(get_node_or_null("Building/Laboratory"))) shop->detect_unlock_state();
}

// ---- parcels ----

void Map_Base::create_delivery_prop() {
    GameData* data = GameData::get();
    if (!data) return;
    Vector2 pos = CARTON_START;
    int count = 0;
    // The stork's message belongs to this list alone. Parcels for the other players bring no
    // dialog on this machine.
    if (!data->Delivery_Prop_List.empty()) {
        deliver_list(data->Delivery_Prop_List, 1, pos, count);
        const Character_Player_Control* player = local_player();
        if (player && player->UI && player->UI->NPC_Communication_UI)
            player->UI->NPC_Communication_UI->show_NPC_dialog(
                "K_WhiteStork", "Picture/Character/WhiteStork/WhiteStork_Icon", "K_WhiteStork_Goods_Delivered");
        log_info("白鹳送来了快递");
    }
    if (NetWorkManager::get_online())
        for (int player_num = 2; player_num <= 4; ++player_num) {
            // The keys are stored as int64_t, hence the cast. An entry that is absent or not an
            // array means nothing to deliver.
            const Variant* list = data->Delivery_Prop_List_Net.find(int64_t(player_num));
            if (list && list->is<Array>()) deliver_list(list->get<Array>(), player_num, pos, count);
        }
    // Fresh empty lists keep the next visit from delivering the same parcels again. This also
    // happens offline, where the loop above has not run.
    data->Delivery_Prop_List_Net = Dictionary{{int64_t(2), Array()}, {int64_t(3), Array()}, {int64_t(4), Array()}};
}

// A bad entry is skipped but kept: the list belongs to the save.
void Map_Base::deliver_list(const Array& list, int pickable_player, Vector2& pos, int& count) {
    const GameData* data = GameData::get();
    for (const Variant& v : list) {
        const Dictionary entry = v.as_dictionary();
        const Variant* hp = entry.find("Prop_HP");
        const Variant* index = entry.find("Prop_Index");
        // The type is tested before the lookup, so the table is only asked about strings.
        const bool known = index && index->is<String>() && data->All_Props.has(*index);
        // The amount has to be a whole number from 1 to CARTON_HP_MAX. For resources it becomes
        // the number of cartons, so the limit also bounds how many nodes a single entry can
        // create.
        if (!known || !is_whole(hp, 1, CARTON_HP_MAX) || !entry.has("Delivery_Num")) {
            log_warning(cat("快递记录无效，跳过：", v.as_string()));
            continue;
        }
        generate_express_carton(entry.get("Prop_Index").as_string(), int(hp->get<int64_t>()), pickable_player,
                                int(entry.get("Delivery_Num").as_int()), pos);
        pos.x += CARTON_STEP;
        if (++count == CARTONS_PER_ROW) {
            pos.y -= CARTON_STEP;
            count = 0;
        }
    }
}

// Makes the cartons on this machine and, when online, tells the others about each one. It does not
// test for a client itself, so callers have to, as create_level() does.
void Map_Base::generate_express_carton(const String& prop_index, int prop_hp, int pickable_player, int delivery_num,
                                       Vector2 pos) {
    const GameData* data = GameData::get();
    if (!data) return;
    const bool resources = data->get_prop_row(prop_index).get("Prop_Type") == Variant("Resources");
    // Resources are split and other goods are not. Resources with a prop_hp of 5 become five
    // cartons holding 1 each, while another prop with 80 becomes one carton that keeps the 80.
    const int cartons = resources ? prop_hp : 1;
    const int amount = resources ? 1 : prop_hp;
    NetWorkManager* net = NetWorkManager::get_online();
    for (int i = 0; i < cartons; ++i) {
        // Deferred: the base may be made inside a physics callback.
        auto* carton = dynamic_cast<Express_Carton*>(Global::spawn_in_scene(CARTON_SCENE, pos, {}, true, this));
        // A failed spawn ends the whole delivery of this entry, and nothing is sent for the carton
        // that is absent.
        if (!carton) return;
        carton->set_goods(prop_index, amount, pickable_player, delivery_num);
        if (!net) continue;
        // The same number goes into the message and onto the local carton, so both machines know
        // the carton by one id.
        const int64_t nid = net->new_nid();
        net->puppet_rpc(this, "generate_express_carton_net",
                        Array{nid, prop_index, int64_t(amount), int64_t(pickable_player), int64_t(delivery_num), pos});
        carton->set_network_ID(nid);
    }
}

// The client's half of generate_express_carton(). The host has already split resources, so one
// message makes exactly one carton and prop_hp is the content of that carton.
void Map_Base::generate_express_carton_net(int64_t nid, const String& prop_index, int prop_hp, int pickable_player,
                                           int delivery_num, Vector2 pos) {
    NetWorkManager* net = NetWorkManager::get();
    const GameData* data = GameData::get();
    // take_new_id() stands last in the chain on purpose. Since && stops at the first failure, a
    // message with a bad prop, amount or position does not use up its number.
    const bool fits = data && data->All_Props.has(prop_index) && prop_hp >= 1 && prop_hp <= CARTON_HP_MAX &&
                      pickable_player >= 0 && pickable_player <= 4 && pos.is_finite() && net &&
                      net->take_new_id(nid);
    if (!fits) {
        log_warning(cat("收到无效的快递箱消息（编号 ", nid, "，道具 ", prop_index, "，数量 ", prop_hp, "），丢弃"));
        return;
    }
    auto* carton = dynamic_cast<Express_Carton*>(Global::spawn_in_scene(CARTON_SCENE, pos, {}, false, this));
    if (!carton) return;
    carton->set_goods(prop_index, prop_hp, pickable_player, delivery_num);
    carton->set_network_ID(nid);
}

// ---- storing resources ----

void Map_Base::on_player_enter_store_resources_area(Node* body) {
    // The body only triggers the storing. It is done for every carried player, wherever they
    // stand, and not just for the one who walked in.
    if (body && body->is_in_group("Player")) store_player_resources();
}

void Map_Base::store_player_resources() {
    // The host does the emptying for everyone, so a client that did it as well would count the
    // same goods twice.
    if (NetWorkManager::is_client()) return;
    const Global* global = Global::get();
    if (!global) return;
    for (ObjectId id : global->carried_players())
        if (auto* player = object_cast<Character_Player_Basic>(id)) store_resources(player);
}

// Gathers everything into one tally, empties the sources as it goes, and hands the tally to the
// machine whose player it is.
void Map_Base::store_resources(Character_Player_Basic* player) {
    if (!player) return;
    NetWorkManager* net = NetWorkManager::get_online();
    // True for another machine's player, whose gains must go to that player's own totals and not
    // to the host's.
    const bool remote = net && player != local_player();
    // All four keys are present from the start because tally.has() below serves as the filter for
    // storable goods. The zeros are int64_t, the type is_tally() insists on at the other end.
    Dictionary tally{{"Gem", int64_t(0)}, {"Alloy", int64_t(0)}, {"Chip", int64_t(0)}, {"Herb", int64_t(0)}};
    bool stored = false;
    // Also sets stored, which is how the end of the method knows whether there is anything to
    // report.
    auto take = [&](const char* key, int64_t amount) {
        tally.set(key, tally.get(key).as_int() + amount);
        stored = true;
    };
    // Pairs each key with a pointer to the player's counter, so the counter can be set to zero
    // once it is taken and the next timer tick finds nothing. Gems have no counter here and come
    // from the backpack alone.
    for (auto [key, carried] : {std::pair{"Alloy", &player->Alloy_Stored_Num}, std::pair{"Herb", &player->Herb_Stored_Num},
                                std::pair{"Chip", &player->Chip_Stored_Num}})
        if (*carried > 0) {
            take(key, *carried);
            *carried = 0;
        }
    const GameData* data = GameData::get();
    if (auto* pack = object_cast<BackpackUI>(player->Backpack); pack && data)
        for (Backpack_Field* field : pack->fields()) {
            const bool resource = data->get_prop_row(field->Prop_Data_Index).get("Prop_Type") == Variant("Resources");
            // Skips empty fields, props that are not resources, and resources with no key in the
            // tally, which stay in the backpack.
            if (!field->Status || !resource || !tally.has(field->Prop_Name)) continue;
            // For a resource Prop_HP is the amount. It is read before the field is removed.
            take(field->Prop_Name.c_str(), field->Prop_HP);
            pack->remove_prop(field->number());
        }
    // Storing runs on every timer tick, so without this test the player would get a notification
    // each time with nothing gained.
    if (!stored) return;
    if (remote)
        net->puppet_rpc(this, "update_resources_net", Array{int64_t(player->Player_Num), tally});
    else
        update_resources(tally);
}

// Adds to the totals of this machine and does not replace them. The key "Gem" goes into Diamond,
// the one name that differs between the tally and GameData.
void Map_Base::update_resources(const Dictionary& tally) {
    GameData* data = GameData::get();
    if (!data) return;
    data->Diamond += int(tally.get("Gem").as_int());
    data->Alloy += int(tally.get("Alloy").as_int());
    data->Chip += int(tally.get("Chip").as_int());
    data->Herb += int(tally.get("Herb").as_int());
    // The totals are already raised at this point, so a missing player costs the notification and
    // not the goods.
    if (Character_Player_Control* player = local_player())
        player->signal_UI_display_notification.emit("K_Resource_Recovered", "", "Yellow");
}

void Map_Base::update_resources_net(int player_num, const Dictionary& tally) {
    // The host is player 1 and books its own goods directly, so only 2 to 4 are valid. is_tally()
    // also keeps out negative amounts, which would lower the totals.
    if (player_num < 2 || player_num > 4 || !is_tally(tally)) {
        log_warning(cat("收到无效的资源回收消息（玩家 ", player_num, "），丢弃"));
        return;
    }
    const NetWorkManager* net = NetWorkManager::get();
    // The message may arrive at machines it is not meant for. A tally for player 3 is booked only
    // where My_Player_Num is 3.
    if (net && net->My_Player_Num == player_num) update_resources(tally);
}

// ---- the timer ----

void Map_Base::_on_Store_Resources_Timer_timeout() {
    // Resources are banked before the scrapped props are cleared, so both steps see the backpacks
    // in a fixed order.
    store_player_resources();
    remove_scrapped_prop();
}

// Does nothing unless Scrap_Prop_Back_to_Base is set. Each machine may clear its own player's
// backpack, and the host goes on to the others.
void Map_Base::remove_scrapped_prop() {
    const Global* global = Global::get();
    Character_Player_Control* player = local_player();
    if (!global || !global->Scrap_Prop_Back_to_Base || !player || player->is_Client_Character) return;
    if (auto* pack = object_cast<BackpackUI>(player->Backpack)) pack->remove_scrapped_prop();
    // Offline there is nobody else, and a client leaves the other players' backpacks to the host.
    if (!NetWorkManager::get_online() || NetWorkManager::is_client()) return;
    for (ObjectId id : global->carried_players()) {
        auto* other = object_cast<Character_Player_Basic>(id);
        // The local player was dealt with above and is left out. A player or backpack that no
        // longer exists gives null and is skipped.
        auto* pack = other && other != player ? object_cast<BackpackUI>(other->Backpack) : nullptr;
        if (pack) pack->remove_scrapped_prop();
    }
}

}  // namespace ff::game

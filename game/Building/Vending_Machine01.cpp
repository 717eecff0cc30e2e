/*
 * Sells one pick-up per purchase and gives the host's bottle and the clients' copies the same id.
 * A player's use enters at interact, which checks cooldown and coins, then either drops directly
 * or, on a client, asks the host through create_battle. The host vets the request, draws a new id,
 * drops its own bottle under it and sends the id to create_battle_net on the clients, so both
 * sides end in drop. Cooldown_Timer limits the machine's own player, while the host keeps a
 * further timer for each client that asks.
 */
#include "game/Building/Vending_Machine01.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Effects/Effect_Parts.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Vending_Machine01)

namespace {
using V = Vending_Machine01;
constexpr Color BODY_COLOR = Color::from_rgba8(200, 60, 60);
constexpr const char* AREA = "Interaction_Area";
constexpr const char* SOUNDS[] = {"Sound/SFX/mech/sfx_mech_vendingmachine_use_01.wav",
                                  "Sound/SFX/mech/sfx_mech_vendingmachine_use_02.wav",
                                  "Sound/SFX/mech/sfx_mech_vendingmachine_use_03.wav"};

// Each client has its own timer, so one buyer's wait does not block another: sender 7 gets
// Client_Cooldown_Timer_7.
String client_timer_name(int sender) { return cat("Client_Cooldown_Timer_", sender); }
}  // namespace

void Vending_Machine01::bind(ClassInfo& c) {
    c.property("Interactive_Project", &V::Interactive_Project);
    c.property("Prop_Index", &V::Prop_Index);
    c.property("Price", &V::Price);
    c.property("Network_Player_Available", &V::Network_Player_Available);
    c.method("interact", &V::interact, CALL_SCRIPT);
    // A client's purchase; the host checks who asks and where he stands.
    c.method("create_battle", &V::create_battle, CALL_SCRIPT | CALL_REMOTE);
    c.method("create_battle_net", &V::create_battle_net, CALL_FROM_HOST);
    c.method("_on_Cooldown_Timer_timeout", &V::_on_Cooldown_Timer_timeout, CALL_SCRIPT);
}

Node* Vending_Machine01::build() {
    auto* machine = new Vending_Machine01();
    machine->add_to_group("Interactive_Building");
    // With SIZE 70 by 130 this is (0, -65), and the body and the interaction area share it.
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(machine, "Body", SIZE, BODY_COLOR, middle);
    Fixture_Parts::add_interaction_area(machine, SIZE, middle);
    machine->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    machine->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("Plunder", Fixture_Parts::pulse_animation("Body", 0.3));
    add_own_player(machine);
    return machine;
}

Vending_Machine01::Vending_Machine01() { set_name("Vending_Machine01"); }

void Vending_Machine01::_ready() {
    Node2D::_ready();
    if (auto* timer = get_node_as<Timer>("Cooldown_Timer"))
        timer->signal_timeout.connect(this, &V::_on_Cooldown_Timer_timeout);
}

// ---- buying ----

// Another machine's player buys on his own machine.
void Vending_Machine01::interact(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    GameData* data = GameData::get();
    if (!player || player->is_Network_Player || !data) return;
    // Its area is off meanwhile; a call that comes anyway buys nothing.
    if (const auto* timer = get_node_as<Timer>("Cooldown_Timer"); timer && !timer->is_stopped()) return;
    // The exact price is enough: at Price 10, 10 coins buy, while 9 only raise the notice, with no
    // request sent and no cooldown begun.
    if (data->Money < Price) {
        player->signal_UI_display_notification.emit("K_Not_Enough_Coins", "", "Red");
        return;
    }
    // An online client must not call create_battle directly, as that would drop a bottle with no
    // network id; it asks the host and gets its copy through create_battle_net.
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && !net->is_Server)
        net->master_rpc(this, "create_battle", Array());
    else
        create_battle();
    data->reduce_money(Price);
    start_cooldown();
}

void Vending_Machine01::start_cooldown() {
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(AREA), false);
    if (auto* timer = get_node_as<Timer>("Cooldown_Timer")) timer->start();
}

void Vending_Machine01::_on_Cooldown_Timer_timeout() {
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(AREA), true);
}

void Vending_Machine01::create_battle() {
    NetWorkManager* net = NetWorkManager::get_online();
    // Only a call that came from a peer has a sender to check; the host's own purchase goes
    // straight on.
    if (NetWorkManager::in_peer_call()) {
        if (!net || !net->is_Server || !client_may_buy(net->rpc_sender())) return;
    }
    if (!net || !net->is_Server) {
        drop(0);
        return;
    }
    // The id is drawn before the drop so that the host's bottle already carries the one the
    // clients receive. When drop finds no scene it returns null and nothing is sent.
    const int64_t nid = net->new_nid();
    if (drop(nid)) net->puppet_rpc(this, "create_battle_net", Array{nid});
}

// Uses net without a null check, so it relies on create_battle having found an online host first.
// Distance is tested before the timer, so a request from too far away starts no cooldown; a buyer
// at exactly CLIENT_REACH still passes.
bool Vending_Machine01::client_may_buy(int sender) {
    const NetWorkManager* net = NetWorkManager::get();
    const auto* buyer = object_cast<Node2D>(net->Network_Player_List.get(int64_t(sender)).as_object_id());
    if (!buyer || buyer->get_global_position().distance_to(get_global_position()) > CLIENT_REACH) {
        log_warning(cat("拒绝 玩家", sender, " 的购买：他不在售货机旁"));
        return false;
    }
    auto* cooldown = get_node_as<Timer>(client_timer_name(sender));
    if (!cooldown) cooldown = add_new<Timer>(client_timer_name(sender), COOLDOWN_SECONDS, true);
    if (!cooldown->is_stopped()) {
        log_warning(cat("拒绝 玩家", sender, " 的购买：售货机还在冷却"));
        return false;
    }
    cooldown->start();
    return true;
}

void Vending_Machine01::create_battle_net(int64_t nid) {
    NetWorkManager* net = NetWorkManager::get();
    if (!net || !net->take_new_id(nid)) {
        log_warning(cat("收到无效的售货机消息（编号 ", nid, "），丢弃"));
        return;
    }
    drop(nid);
}

Node* Vending_Machine01::drop(int64_t nid) {
    const GameData* data = GameData::get();
    const String path = data ? data->get_prop_row(Prop_Index).get("Pick_Path", "").as_string() : String();
    if (path.empty()) {
        log_warning(cat("售货机的商品 ", Prop_Index, " 没有拾取场景"));
        return nullptr;
    }
    // The push is (-0.2, -1) times 350, so (-70, -350): mostly upward and a little to the left.
    Node* bottle = Global::spawn_in_scene(path, get_global_position() - Vector2(0, DROP_RISE),
                                          DROP_DIRECTION * DROP_IMPULSE, false, this);
    // Id 0 stands for a drop outside the network, which leaves the body without a network id.
    if (auto* body = dynamic_cast<Network_Rigidbody*>(bottle); body && nid != 0) body->set_network_ID(nid);
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Plunder");
    play_one_of(this, SOUNDS);
    return bottle;
}

}  // namespace ff::game

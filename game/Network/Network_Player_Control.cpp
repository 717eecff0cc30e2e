/*
 * Streams a player from the machine that owns it, follows it elsewhere, and brings a client's
 * player back when it strays too far from the host's. build makes the same children everywhere;
 * _ready then frees or enables them by role. On a client, its own control watches the host copy's
 * position area: leaving starts a timer, returning stops it, and running out moves the player to
 * the host. The countdown belongs to the straying player's control, while the range marker shown
 * belongs to the host's copy.
 */
#include "game/Network/Network_Player_Control.h"

#include "engine/core/Log.h"
#include "engine/io/TranslationServer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Player_Control)

namespace {

namespace L = Collision_Layers;

// Children are found again by these names, both here and from another player's control.
constexpr const char* SERVER_AREA = "Server_Player_Area";
constexpr const char* POS_AREA = "Character_Pos";
constexpr const char* RANGE = "Sever_Player_Range";
// One tick a second, so the countdown is counted in seconds.
constexpr double RESET_TICK_SECONDS = 1;
// How far a client's player may go from the host's player before the countdown.
constexpr double HOST_REACH = 900;
constexpr int HOST_PLAYER = 1;

// An area of one layer, looking for the other, its shape off until the set-up turns it on.
void add_reach_area(Node* control, const char* name, uint32_t layer, uint32_t mask, double radius) {
    auto* area = control->add_new<Area>(name);
    area->set_collision_layer(layer);
    area->set_collision_mask(mask);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::circle(radius))->set_disabled(true);
}

}  // namespace

Node* Network_Player_Control::build() {
    auto* control = new Network_Player_Control();
    control->set_name("Network_Player_Control");
    // The wide area has a mask and no layer, the small one a layer and no mask, so detection runs
    // one way. With radii 900 and 1, the circles part once their centres are more than 901 apart.
    add_reach_area(control, SERVER_AREA, 0, L::bit(L::PLAYER_REACH), HOST_REACH);
    add_reach_area(control, POS_AREA, L::bit(L::PLAYER_REACH), 0, 1);
    control->add_new<Node2D>(RANGE)->hide();
    control->add_new<Timer>("Camera_Reset_Timer", RESET_TICK_SECONDS);
    return control;
}

Character_Player_Basic* Network_Player_Control::player() const { return object_cast<Character_Player_Basic>(Character); }

// Falls back to the host's number, 1, while there is no player.
int Network_Player_Control::owner_player() const {
    const Character_Player_Basic* p = player();
    return p ? p->Player_Num : HOST_PLAYER;
}

bool Network_Player_Control::owned_here() const {
    const Character_Player_Basic* p = player();
    return p && !p->is_Network_Player;
}

Timer* Network_Player_Control::reset_timer() const {
    return dynamic_cast<Timer*>(get_node_or_null("Camera_Reset_Timer"));
}

void Network_Player_Control::free_child(const char* name) {
    if (Node* n = get_node_or_null(name)) n->queue_free();
}

// The physics layer takes shape changes only between steps.
void Network_Player_Control::enable_shape_later(const char* area) {
    if (Node* shape = get_node_or_null(cat(area, "/CollisionShape2D"))) shape->set_deferred("disabled", false);
}

void Network_Player_Control::_ready() {
    NetWork_Character_Control_Basic::_ready();
    Character_Player_Basic* p = player();
    if (!p) return;
    p->Network_Player_Control = get_instance_id();
    if (NetWorkManager::is_client()) {
        set_up_client();
    } else {
        // The host needs none of the reach nodes: the distance is watched on the client that owns
        // the player.
        free_child(SERVER_AREA);
        free_child(POS_AREA);
        free_child(RANGE);
        // Owner relays are for the host's own player; host relays are connected for every player
        // the host has a control for.
        if (owned_here()) connect_owner_relays(p);
        connect_host_relays(p);
    }
    p->signal_quit_conversation.connect(this, [this] {
        // Without this check, a conversation ended by another machine's message would be sent out
        // again.
        if (!NetWorkManager::in_peer_call()) send_remote("quit_conversation");
    });
    p->signal_revive_with_parachute.connect(this, [this](Vector2 pos) {
        // Also needs ownership, so one machine announces a revival.
        if (!NetWorkManager::in_peer_call() && owned_here()) send_remote("revive_with_parachute", Array{pos});
    });
    if (Timer* t = reset_timer()) t->signal_timeout.connect(this, &Network_Player_Control::on_reset_timer_timeout);
}

// Leaves each copy the nodes its role needs. On player 2's machine, the control of player 2 keeps
// the watching area, that of player 1 the position area and range marker, and that of player 3
// loses all three.
void Network_Player_Control::set_up_client() {
    Character_Player_Basic* p = player();
    p->is_Client_Character = true;
    // The host alone decides hits: enemies, ground, gunshot circles, cables and smoke stay unmet here.
    clear_body_bits({L::ENEMY, L::GROUND, L::GUNSHOT_ALERT, L::CABLE, L::SMOKE});
    if (owned_here()) {
        enable_shape_later(SERVER_AREA);
        free_child(RANGE);
        if (auto* area = dynamic_cast<Area*>(get_node_or_null(SERVER_AREA))) {
            area->signal_area_exited.connect(this, &Network_Player_Control::on_server_area_exited);
            area->signal_area_entered.connect(this, &Network_Player_Control::on_server_area_entered);
        }
        connect_owner_relays(p);
        connect_requests(p);
    } else if (p->Player_Num == HOST_PLAYER) {
        free_child(SERVER_AREA);
        enable_shape_later(POS_AREA);
    } else {
        free_child(SERVER_AREA);
        free_child(POS_AREA);
        free_child(RANGE);
    }
}

void Network_Player_Control::_physics_process(double delta) {
    NetWork_Character_Control_Basic::_physics_process(delta);
    if (!NetWorkManager::get_online() || !player()) return;
    // Sent every physics frame with no countdown; false marks the message as the owner's, not the
    // host's.
    if (owned_here()) send_position(false);
    else follow_stream();
}

// ---- the distance countdown ------------------------------------------------------------

Node2D* Network_Player_Control::host_player() const {
    const NetWorkManager* net = NetWorkManager::get_online();
    // A missing entry gives an empty Variant, which ends as null, so callers must check the
    // result.
    return net ? object_cast<Node2D>(net->Network_Player_List.get(HOST_PLAYER, Variant()).as_object_id()) : nullptr;
}

// Gives this machine's copy of the host player's control, found by the node name set in build.
Network_Player_Control* Network_Player_Control::host_control() const {
    Node2D* host = host_player();
    return host ? dynamic_cast<Network_Player_Control*>(host->get_node_or_null("Network_Player_Control")) : nullptr;
}

void Network_Player_Control::show_server_player_range() {
    if (auto* range = dynamic_cast<Node2D*>(get_node_or_null(RANGE))) range->show();
}

void Network_Player_Control::hide_server_player_range() {
    if (auto* range = dynamic_cast<Node2D*>(get_node_or_null(RANGE))) range->hide();
}

void Network_Player_Control::on_server_area_exited(Node* area) {
    Network_Player_Control* host = host_control();
    Character_Player_Basic* p = player();
    Timer* timer = reset_timer();
    // Other players' areas may share the layer, so anything but the host copy's own position area
    // is ignored.
    if (!host || area != host->get_node_or_null(POS_AREA) || !p || !timer) return;
    // A dead player, or one outside this camera mode, starts no countdown.
    if (!Multiplayer_Camera_Mode || p->is_Dead) return;
    timer->start();
    host->show_server_player_range();
}

void Network_Player_Control::on_server_area_entered(Node* area) {
    Network_Player_Control* host = host_control();
    Timer* timer = reset_timer();
    // A stopped timer means no countdown is running, so there is nothing to cancel.
    if (!host || area != host->get_node_or_null(POS_AREA) || !timer || timer->is_stopped()) return;
    timer->stop();
    // Refilled here, so the next departure starts with the full time.
    Camera_Reset_Time_Left = Camera_Reset_Time;
    host->hide_server_player_range();
}

// Counts down before reporting: from 3 left, the messages show 2, 1 and 0, and the third tick
// moves the player.
void Network_Player_Control::on_reset_timer_timeout() {
    --Camera_Reset_Time_Left;
    if (Global* global = Global::get(); global && player())
        global->send_msg(cat(player()->get_name(), TranslationServer::get().tr("K玩家位置重置倒计时："),
                             Camera_Reset_Time_Left),
                         "Yellow");
    if (Camera_Reset_Time_Left > 0) return;
    // Stopped before the move, or later ticks would go on counting and reset the player again.
    if (Timer* timer = reset_timer()) timer->stop();
    reset_player_pos();
}

void Network_Player_Control::reset_player_pos() {
    Node2D* host = host_player();
    // Uses the host's place as this machine knows it. Without a host the player stays put, but the
    // count is still refilled.
    if (Character_Player_Basic* p = player(); p && host) p->set_global_position(host->get_global_position());
    Camera_Reset_Time_Left = Camera_Reset_Time;
    if (Network_Player_Control* c = host_control()) c->hide_server_player_range();
}

}  // namespace ff::game

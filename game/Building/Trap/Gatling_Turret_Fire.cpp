// The turret's aim, shots, belt and seated player, and the checks on what
// peers ask of them.
#include "game/Building/Trap/Gatling_Turret.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Visual.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/UI/Emoji_System.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

namespace {
// The two states of a round on the belt: show_belt paints every bar LOADED when a fresh belt
// appears, and consume_ammo turns one bar at a time to FIRED.
constexpr Color LOADED{255 / 255.0, 178 / 255.0, 14 / 255.0, 1};
constexpr Color FIRED{0, 0, 0, 150 / 255.0};
constexpr double DEG = PI / 180;

// Yields null both for a missing path and for a node of another type, so callers test the result
// and skip that part instead of relying on a complete scene.
template <class T>
T* child(const Node* node, const char* path) {
    return dynamic_cast<T*>(node->get_node_or_null(path));
}

// A missing node gives the origin, not an error, so callers get a usable point either way.
Vector2 global_of(const Node* turret, const char* path) {
    auto* n = child<Node2D>(turret, path);
    return n ? n->get_global_position() : Vector2{};
}

// The local player's own machine works his seat; everyone else follows it.
bool operated_here(const Gatling_Turret* turret) {
    // Operator is resolved anew on each call. A remote player's character may have this class too,
    // hence the extra test of is_Network_Player.
    const auto* player = object_cast<Character_Player_Control>(turret->Operator);
    return turret->Mode == Gatling_Turret::Player && player && !player->is_Network_Player;
}
}  // namespace

// ---- the step --------------------------------------------------------------------------

void Gatling_Turret::_physics_process(double delta) {
    if (Activated && !in_Dizzy) {
        // On a client in AI mode neither branch runs, since operated_here needs Player mode. The
        // turret there moves and fires only through rotate_gun and generate_bullet sent by the
        // host.
        if (Mode == AI && !NetWorkManager::is_client()) ai_step();
        else if (operated_here(this)) player_step();
    }
    // Loading stands outside the in_Dizzy test: a dizzy turret neither aims nor fires by itself
    // but goes on reloading. One that is not Activated keeps load_value_ where it stopped.
    if (Activated && is_Loading) load_step();
    StaticBody::_physics_process(delta);
}

// Runs once per physics step, so warm-up is counted in steps. Without a target the count falls by
// one a step, and clearing Has_Show_Alert lets the next target raise the emoji again.
void Gatling_Turret::ai_step() {
    if (!visual_ || !visual_->get_visual()) {
        if (Current_Warm_Up > 0) --Current_Warm_Up;
        Has_Show_Alert = false;
        return;
    }
    if (!Has_Show_Alert)
        if (auto* emoji = child<Emoji_System>(this, "Emoji_System")) emoji->show_emoji("Alert");
    Has_Show_Alert = true;
    const Vector2 aim = visual_->Aim;
    rotate_gun(aim);
    send_aim(aim);
    shoot();
}

// Only aims. The player's shots come through signal_shoot_pressed, which interact connects to
// shoot.
void Gatling_Turret::player_step() {
    auto* man = object_cast<Character_basics>(Operator);
    if (!man) return;
    rotate_gun(man->Aim);
    send_aim(man->Aim);
}

void Gatling_Turret::load_step() {
    // Counted here: the bar rounds to its step.
    load_value_ += Load_Bar_Increment;
    if (auto* bar = child<ProgressBar>(this, "Loading_Bar")) bar->set_value(load_value_);
    // 210 steps of 1000/210 may sum a hair short of full.
    if (load_value_ >= LOAD_FULL - 1e-6) load_complete();
}

// ---- aiming ----------------------------------------------------------------------------

void Gatling_Turret::rotate_gun(Vector2 aim) {
    // The aim may come from a peer. A NaN would pass through std::clamp unchanged, because both of
    // its comparisons are false, and end up as the pointer's rotation.
    if (!std::isfinite(aim.x) || !std::isfinite(aim.y)) {
        log_warning(cat(get_name(), " 机枪炮台收到无效的瞄准点，丢弃"));
        return;
    }
    if (NetWorkManager::in_peer_call() && !peer_order_allowed("rotate_gun")) return;
    auto* pointer = child<Node2D>(this, "Aim_Pointer");
    auto* gun = child<Node2D>(this, "Gun");
    if (!pointer || !gun) return;
    // angle() lies between -180 and 180 degrees. Facing left, an aim at -170 becomes 190 and so
    // sits next to 170, as the clamp needs; left at -170 it would fall below the range and snap to
    // the wrong end.
    double angle = (aim - pointer->get_global_position()).angle() / DEG;
    // The left range runs past 180: measure it unwrapped.
    if (!Face_Right && angle < 0) angle += 360;
    angle = Face_Right ? std::clamp(angle, RIGHT_MIN, RIGHT_MAX) : std::clamp(angle, LEFT_MIN, LEFT_MAX);
    pointer->set_rotation(angle * DEG);
    // The pointer takes the clamped angle at once, while the gun follows by one TURN_STEP per
    // call. A gap within TURN_DEADBAND leaves the gun where it is.
    const double gap = angle - gun->get_rotation() / DEG;
    if (std::abs(gap) > TURN_DEADBAND) gun->set_rotation(gun->get_rotation() + (gap > 0 ? TURN_STEP : -TURN_STEP) * DEG);
    // On the host this passes the operating client's aim on to the clients. On a client send_aim
    // sends nothing from within a peer call, so an order is not bounced back.
    if (NetWorkManager::in_peer_call()) send_aim(aim);
}

// ---- firing ----------------------------------------------------------------------------

void Gatling_Turret::shoot() {
    // An empty gun spins down during the reload, so after a long one it has to warm up again
    // before the first shot.
    if (Current_Ammo <= 0) {
        if (Current_Warm_Up > 0) --Current_Warm_Up;
        return;
    }
    // Held at full spin, so a lost target runs it down as fast as it spun up.
    Current_Warm_Up = std::min(Current_Warm_Up + 1, Max_Warm_Up);
    // If Max_Warm_Up were 30, calls 1 to 29 from rest would only warm the gun and the 30th would
    // fire. Warm-up is counted before the cooldown test, so the spin holds between shots.
    if (Current_Warm_Up < Max_Warm_Up || isCooldown) return;
    // The deviation is rolled once, here, and sent along with the shot, so that other machines
    // fire the same line instead of rolling their own.
    const double dev = Rng::global().randf_range(-BulletDeviation_Increment, BulletDeviation_Increment);
    generate_bullet(dev);
    send_shot(dev);
    isCooldown = true;
    if (cooldown_timer_) cooldown_timer_->start();
}

// Makes one shot, either for shoot on this machine or for a peer's message. The limit on dev is
// the same range that shoot rolls from, so a local roll passes it.
void Gatling_Turret::generate_bullet(double dev) {
    if (!std::isfinite(dev) || std::abs(dev) > BulletDeviation_Increment) {
        log_warning(cat(get_name(), " 机枪炮台收到无效的散布 ", dev, "，丢弃"));
        return;
    }
    if (NetWorkManager::in_peer_call() && !peer_order_allowed("generate_bullet")) return;
    // The host repeats an accepted client shot to the clients. The operating client, which has
    // fired it already, drops that echo in peer_order_allowed.
    if (NetWorkManager::in_peer_call()) send_shot(dev);
    const Vector2 from = global_of(this, "Gun/Fire_Position");
    const Vector2 toward = global_of(this, "Gun/Aim_Position");
    // Without a bullet the flash, the alert and the ammo count still go ahead, so the belt stays
    // in step with the other machines.
    if (Bullet* bullet = pooled_bullet()) {
        bullet->set_global_position(from);
        // The direction runs between two points on the gun, so a shot follows where the gun has
        // turned to, not the aim it is still catching up with. The deviation is added in radians.
        bullet->set_rotation((toward - from).angle() + dev);
        bullet->Bullet_Range = BULLET_RANGE;
        bullet->shoot(Camp);
        bullet->Destroy = false;
    }
    Gun_basic::play_muzzle_flash(GUNFIRE, from, toward);
    if (auto* alert = child<Gunshots_Alert_Area>(this, "Gunshots_Alert/Gunshots_Alert_Area")) alert->warning();
    consume_ammo();
}

Bullet* Gatling_Turret::pooled_bullet() {
    // Walks backwards because remove shifts the later entries down: those still to be visited keep
    // their index. The signed counter ends at -1, which also covers an empty pool.
    for (int64_t i = Bullet_Pool.size() - 1; i >= 0; --i)
        if (!object_from_id(Bullet_Pool[i].as_object_id())) Bullet_Pool.remove(i);
    // A bullet queued for deletion still resolves from its id, but would vanish in flight if it
    // were reused.
    for (const Variant& id : Bullet_Pool)
        if (auto* b = object_cast<Bullet>(id.as_object_id()); b && !b->is_Activated && !b->is_queued_for_deletion())
            return b;
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (!scene) {
        log_warning(cat(get_name(), " 机枪炮台没有当前场景，子弹不生成"));
        return nullptr;
    }
    auto* bullet = SceneRegistry::get().instance_as<Bullet>(BULLET);
    if (!bullet) return nullptr;
    // The bullet hangs under the scene, not the turret, so the scene can free it without the
    // turret knowing. The pool therefore keeps ids and drops the dead ones on the next call.
    scene->add_child(bullet);
    Bullet_Pool.push_back(Variant(bullet->get_instance_id()));
    return bullet;
}

// ---- the belt --------------------------------------------------------------------------

void Gatling_Turret::consume_ammo() {
    if (Current_Ammo <= 0) return;
    --Current_Ammo;
    // Bars are numbered from 0 and go dark from the top: with 10 rounds left the count drops to 9
    // and Bar9 changes. Bar0 is the last, and its shot starts the reload.
    if (auto* bar = child<ColorRect2D>(this, cat("Ammo_Belt/Bar", Current_Ammo).c_str())) bar->set_color(FIRED);
    if (Current_Ammo == 0) load_ammo();
}

// Current_Ammo stays at 0 until load_complete, which is what keeps shoot from firing meanwhile.
// The progress starts from 0 here because load_complete does not reset it.
void Gatling_Turret::load_ammo() {
    log_info("机枪炮台开始装弹");
    load_value_ = 0;
    if (auto* bar = child<ProgressBar>(this, "Loading_Bar")) bar->set_value(0);
    // The share for one step at 60 steps a second: a Load_Time of 3.5 spreads LOAD_FULL over 210
    // steps.
    Load_Bar_Increment = LOAD_FULL / (60 * Load_Time);
    is_Loading = true;
    show_belt(true);
}

void Gatling_Turret::load_complete() {
    log_info("机枪炮台装弹完毕");
    Current_Ammo = Max_Ammo;
    is_Loading = false;
    show_belt(false);
}

// The loading bar with its label and the belt are shown in turn, never together. The bars are
// repainted only when the belt comes back, since nobody sees them during the load.
void Gatling_Turret::show_belt(bool loading) {
    for (const char* name : {"Loading_Bar", "Loading_Label"})
        if (auto* item = child<CanvasItem>(this, name)) item->set_visible(loading);
    auto* belt = child<CanvasItem>(this, "Ammo_Belt");
    if (!belt) return;
    belt->set_visible(!loading);
    if (loading) return;
    for (Node* n : belt->get_children())
        if (auto* bar = dynamic_cast<ColorRect2D*>(n)) bar->set_color(LOADED);
}

// ---- the seated player -----------------------------------------------------------------

void Gatling_Turret::interact(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    // A null body or one that is no player fails the cast. An Operator whose object is gone counts
    // as a free seat, because the id no longer resolves.
    if (!player || object_from_id(Operator) || broken_) {
        log_warning(cat(get_name(), " 机枪炮台的座位不可用"));
        return;
    }
    player->change_state(Character_Player_Basic::DISABLE);
    player->set_global_position(global_of(this, "Seat"));
    player->set_z_index(-1);
    player->In_Operation = true;
    if (auto* gun = object_cast<CanvasItem>(player->Gun)) gun->set_visible(false);
    if (Face_Right) player->face_to_right();
    else player->face_to_left();
    Mode = Player;
    Operator = player->get_instance_id();
    // The turret changes sides with its player: generate_bullet hands Camp to each bullet, and
    // visual_ gets the same value.
    Camp = GameData::Ally;
    Enemy_Camp = Array{};
    isEnemy = false;
    if (visual_) visual_->Camp = Camp;
    if (auto* local = dynamic_cast<Character_Player_Control*>(player))
        local->signal_shoot_pressed.connect(this, &Gatling_Turret::shoot);
    // The signal that means interaction now leaves the seat, for as long as release_player has not
    // disconnected it.
    player->signal_interact.connect(this, &Gatling_Turret::deactivate);
    // A player who falls seated must not hold the seat for good.
    connect_operator(true);
    activate();
    tell_host_seat(player, true);
}

// Undoes what interact did to the player and does nothing if he no longer exists. Mode, Operator
// and Camp are left untouched here. The signals must be disconnected, or a player who sat down
// again would be connected twice.
void Gatling_Turret::release_player() {
    auto* player = object_cast<Character_Player_Basic>(Operator);
    if (!player) return;
    player->set_z_index(1);
    player->change_state(Character_Player_Basic::NORMAL);
    if (auto* gun = object_cast<CanvasItem>(player->Gun)) gun->set_visible(true);
    player->In_Operation = false;
    if (auto* local = dynamic_cast<Character_Player_Control*>(player))
        local->signal_shoot_pressed.disconnect(this, &Gatling_Turret::shoot);
    player->signal_interact.disconnect(this, &Gatling_Turret::deactivate);
    connect_operator(false);
    log_info("玩家退出机枪炮台");
    tell_host_seat(player, false);
}

// ---- online ----------------------------------------------------------------------------

void Gatling_Turret::tell_host_seat(const Character_Player_Basic* player, bool take) {
    NetWorkManager* net = NetWorkManager::get_online();
    // Only a client speaks up, and only for its own player. The host, an offline game and the
    // seating of a remote player send nothing.
    if (net && !net->is_Server && !player->is_Network_Player) net->master_rpc(this, "seat_request", Array{take});
}

void Gatling_Turret::seat_request(bool take) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || !net->is_Server || !NetWorkManager::in_peer_call()) {
        log_warning(cat(get_name(), " 机枪炮台的座位请求只由主机处理，丢弃"));
        return;
    }
    const int sender = net->rpc_sender();
    // The player is found through the sender's number, not through an argument, so a peer can ask
    // only for its own character.
    const Variant entry = net->Network_Player_List.get(Variant(int64_t(sender)));
    auto* player = entry.type() == Variant::OBJECT ? object_cast<Character_Player_Basic>(entry.get<ObjectId>()) : nullptr;
    if (!player || !net->remote_target_in_scene(this, "seat_request")) {
        log_warning(cat(get_name(), " 机枪炮台找不到玩家 ", sender, " 的角色，丢弃座位请求"));
        return;
    }
    // Taking the seat passes the same tests as a local interact, so an occupied or broken turret
    // refuses it there. Leaving is granted only to the one who sits in it.
    if (take) interact(player);
    else if (Mode == Player && Operator == player->get_instance_id()) deactivate();
    else log_warning(cat(get_name(), " 机枪炮台拒绝玩家 ", sender, " 离座：不是操作者"));
}

// The host tells the clients; an operating client asks the host.
void Gatling_Turret::send_aim(Vector2 aim) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return;
    // A lost aim does little harm, as the next step sends a new one. Shots in send_shot use the
    // plain call instead, because each one also spends a round.
    if (net->is_Server) net->puppet_rpc_unreliable(this, "rotate_gun", Array{aim});
    else if (operated_here(this) && !NetWorkManager::in_peer_call()) net->master_rpc_unreliable(this, "rotate_gun", Array{aim});
}

void Gatling_Turret::send_shot(double dev) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return;
    if (net->is_Server) net->puppet_rpc(this, "generate_bullet", Array{dev});
    else if (operated_here(this) && !NetWorkManager::in_peer_call()) net->master_rpc(this, "generate_bullet", Array{dev});
}

// The host runs the operating player's requests only; a client runs the
// host's orders, except the echo of its own.
bool Gatling_Turret::peer_order_allowed(const char* what) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return false;
    const int sender = net->rpc_sender();
    if (net->is_Server) {
        auto* player = object_cast<Character_Player_Basic>(Operator);
        // Player_Num is compared with the sender the transport reports, so only the seated
        // player's machine can turn or fire the host's turret.
        if (Mode == Player && player && player->Player_Num == sender) return net->remote_target_in_scene(this, what);
        log_warning(cat(get_name(), " 机枪炮台拒绝玩家 ", sender, " 的 ", what, "：不是操作者"));
        return false;
    }
    // Peer number 1 is the host; an order from another client is dropped.
    if (sender != 1) {
        log_warning(cat(get_name(), " 机枪炮台只按主机的 ", what, " 执行，丢弃"));
        return false;
    }
    // The operating client has already turned the gun or fired by itself. Running the host's copy
    // as well would spend two rounds for one shot.
    return !operated_here(this) && net->remote_target_in_scene(this, what);
}

}  // namespace ff::game

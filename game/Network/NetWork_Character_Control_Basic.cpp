/*
 * Carries one character's movement, shots and state changes between machines, as a child node of
 * that character. A relay called on the sending machine becomes a remote call, and the receiver on
 * the other side checks it and acts on the parent or its gun. Position, jump, roll and shots are
 * streams from the owner, while health, state, reload and the like come only from the host.
 * Position takes two steps: remote_update_position hands the received point to take_stream, and
 * update_position moves the body toward Character_Pos_On_Server.
 */
#include "game/Network/NetWork_Character_Control_Basic.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Character_basics.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(NetWork_Character_Control_Basic)

namespace {

// A copy's health moves only by what a pick-up or a medkit can give.
constexpr int MAX_RESTORE = 99;

// Like the other fault functions, returns an empty string when all fits and the reason otherwise.
// The directions are later cast to enums, so they must lie between 0 and Stay, and a NaN or
// infinite point would spoil the body's position.
String stream_fault(int dir_h, int dir_v, Vector2 pos, Vector2 aim) {
    const bool dirs_fit = dir_h >= 0 && dir_h <= int(Character_basics::Dir_H_Map::Stay) && dir_v >= 0 &&
                          dir_v <= int(Character_basics::Dir_V_Map::Stay);
    return dirs_fit && pos.is_finite() && aim.is_finite() ? String()
                                                          : cat("方向或位置无效: ", dir_h, ", ", dir_v);
}

// The spread must lie between 0 and 1, both included; NaN and infinity fail isfinite.
String shot_fault(Vector2 shoot_pos, Vector2 aim, double dev) {
    return shoot_pos.is_finite() && aim.is_finite() && std::isfinite(dev) && dev >= 0 && dev <= 1
               ? String()
               : String("位置或散布无效");
}

// Types 0 to 3 are accepted. The force only has to be finite, so a negative one passes.
String hit_fault(int type, Vector2 Direction, double force) {
    constexpr int LAST_HIT_TYPE = 3;  // melee
    const bool fits = type >= 0 && type <= LAST_HIT_TYPE && Direction.is_finite() && std::isfinite(force);
    return fits ? String() : cat("伤害类型或数值无效: ", type);
}

// 0 and 99 both pass, -1 and 100 do not.
String restore_fault(int value) {
    return value >= 0 && value <= MAX_RESTORE ? String() : cat("数值超出范围: ", value);
}

// DEAD is the highest state let through, so a state numbered above it is refused until this bound
// moves.
String state_fault(int aim_state) {
    return aim_state >= 0 && aim_state <= Character_Player_Basic::DEAD ? String() : cat("状态不存在: ", aim_state);
}

// Neither reader checks the index: args must already hold as many values as the method takes.
int int_at(const Array& args, int64_t i) { return int(args[i].as_int()); }
Vector2 vector_at(const Array& args, int64_t i) { return args[i].as_vector2(); }

}  // namespace

// The flags decide who may call a method: relays are for scripts, streams also for remote senders,
// and the rest for the host. The senders pass these names as plain strings, so a renamed method
// must be changed here and at its send call together.
void NetWork_Character_Control_Basic::bind(ClassInfo& c) {
    using B = NetWork_Character_Control_Basic;
    c.property("Character_Pos_On_Server", &B::Character_Pos_On_Server);
    c.property("Update_Countdown", &B::Update_Countdown);
    c.property("Current_Update_Countdown", &B::Current_Update_Countdown);
    c.property("Platform_ID", &B::Platform_ID);
    c.method("land_explode", &B::land_explode, CALL_SCRIPT);
    c.method("reload", &B::reload, CALL_SCRIPT);
    c.method("switch_weapon", &B::switch_weapon, CALL_SCRIPT);
    c.method("under_attack", &B::under_attack, CALL_SCRIPT);
    c.method("restore_HP", &B::restore_HP, CALL_SCRIPT);
    c.method("restore_HP_Ex", &B::restore_HP_Ex, CALL_SCRIPT);
    c.method("change_state", &B::change_state, CALL_SCRIPT);
    c.method("dead", &B::dead, CALL_SCRIPT);
    c.method("jump", &B::jump, CALL_SCRIPT);
    c.method("roll", &B::roll, CALL_SCRIPT);
    c.method("shoot", &B::shoot, CALL_SCRIPT);
    c.method("puppet_invisible_show", &B::puppet_invisible_show, CALL_SCRIPT);
    c.method("puppet_invisible_hide", &B::puppet_invisible_hide, CALL_SCRIPT);
    c.method("update_position", &B::update_position, CALL_SCRIPT);
    c.method("quit", &B::quit, CALL_SCRIPT);
    // The owner's streams: remote_call_allowed lets only the owner's machine send them.
    c.method("remote_update_position", &B::remote_update_position, CALL_SCRIPT | CALL_REMOTE);
    c.method("remote_shoot", &B::remote_shoot, CALL_SCRIPT | CALL_REMOTE);
    c.method("real_jump", &B::real_jump, CALL_SCRIPT | CALL_REMOTE);
    c.method("real_roll", &B::real_roll, CALL_SCRIPT | CALL_REMOTE);
    // The host's word.
    c.method("puppet_land_explode", &B::puppet_land_explode, CALL_FROM_HOST);
    c.method("puppet_reload", &B::puppet_reload, CALL_FROM_HOST);
    c.method("puppet_switch_weapon", &B::puppet_switch_weapon, CALL_FROM_HOST);
    c.method("puppet_under_attack", &B::puppet_under_attack, CALL_FROM_HOST);
    c.method("restore_health", &B::restore_health, CALL_FROM_HOST);
    c.method("restore_health_excess", &B::restore_health_excess, CALL_FROM_HOST);
    c.method("puppet_change_state", &B::puppet_change_state, CALL_FROM_HOST);
    c.method("Dead_real", &B::Dead_real, CALL_FROM_HOST);
    c.method("enter_on_ladder", &B::enter_on_ladder, CALL_FROM_HOST);
    c.method("invisible_show", &B::invisible_show, CALL_FROM_HOST);
    c.method("invisible_hide", &B::invisible_hide, CALL_FROM_HOST);
}

// The start value is the body's present position, so update_position sees no gap before the first
// stream arrives. Under a parent that is not a Node2D, Character stays unset.
void NetWork_Character_Control_Basic::_ready() {
    Node2D::_ready();
    if (auto* body = dynamic_cast<Node2D*>(get_parent())) {
        Character = body->get_instance_id();
        Character_Pos_On_Server = body->get_global_position();
    }
}

// Resolved from the id on every call, and null when the parent is not a Character_basics, so each
// caller tests it.
Character_basics* NetWork_Character_Control_Basic::basics() const { return object_cast<Character_basics>(Character); }

// Points into the character itself: use it at once and do not keep it.
Vector2* NetWork_Character_Control_Basic::character_velocity() const {
    Character_basics* c = basics();
    return c ? &c->Velocity : nullptr;
}

// Player 1 is the host, which is why owned_here asks for is_Server. The two answers have to change
// together.
int NetWork_Character_Control_Basic::owner_player() const { return 1; }

bool NetWork_Character_Control_Basic::owned_here() const {
    const NetWorkManager* net = NetWorkManager::get_online();
    return net && net->is_Server;
}

// Must name the same methods that bind marks CALL_REMOTE. One left out here would no longer be
// tied to the owner.
bool NetWork_Character_Control_Basic::is_owner_stream(const String& method) const {
    return method == "remote_update_position" || method == "remote_shoot" || method == "real_jump" ||
           method == "real_roll";
}

// Rules only on the owner's streams; any other method passes here and depends on its flags in
// bind.
bool NetWork_Character_Control_Basic::remote_call_allowed(const String& method, int sender) const {
    return !is_owner_stream(method) || sender == owner_player();
}

// The sender is checked before the values, so a stream from the wrong player is turned away
// without a log line, while a bad value from the right one is logged.
bool NetWork_Character_Control_Basic::remote_call_accepted(const String& method, const Array& args, int sender) const {
    if (!remote_call_allowed(method, sender)) return false;
    const String why = value_fault(method, args);
    if (why.empty()) return true;
    refuse(method.c_str(), why, sender);
    return false;
}

// Reads the arguments by position, in the order of the receiver's parameters: for
// puppet_under_attack the direction is 1, the type 2 and the force 3. The receivers use the same
// fault functions, so both places keep the same limits. A method with no test here gives an empty
// string.
String NetWork_Character_Control_Basic::value_fault(const String& method, const Array& args) const {
    if (method == "remote_update_position")
        return stream_fault(int_at(args, 0), int_at(args, 1), vector_at(args, 2), vector_at(args, 3));
    if (method == "remote_shoot") return shot_fault(vector_at(args, 0), vector_at(args, 1), args[2].as_float());
    if (method == "puppet_under_attack") return hit_fault(int_at(args, 2), vector_at(args, 1), args[3].as_float());
    if (method == "restore_health" || method == "restore_health_excess") return restore_fault(int_at(args, 0));
    if (method == "puppet_change_state") return state_fault(int_at(args, 0));
    return {};
}

void NetWork_Character_Control_Basic::refuse(const char* what, const String& why, int sender) const {
    // A negative sender means the caller did not give one, as in the receivers; it is then read
    // from the manager. remote_call_accepted passes the sender it was given.
    if (sender < 0) {
        const NetWorkManager* net = NetWorkManager::get();
        sender = net ? net->rpc_sender() : 0;
    }
    log_warning(cat("来自玩家", sender, " 的 ", what, " 被拒绝(", get_parent() ? get_parent()->get_name() : "", "): ", why));
}

// A sender of 0 is a local call and passes, as does a call when there is no manager at all.
bool NetWork_Character_Control_Basic::from_owner(const char* what) const {
    const NetWorkManager* net = NetWorkManager::get();
    const int sender = net ? net->rpc_sender() : 0;
    if (sender == 0 || sender == owner_player()) return true;
    refuse(what, cat("不归玩家", sender, "控制"));
    return false;
}

// ---- sending -----------------------------------------------------------------------------

void NetWork_Character_Control_Basic::send_puppet(const char* method, const Array& args) {
    // Only an online host sends. On a client or offline, the relays built on this do nothing.
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server) net->puppet_rpc(this, method, args);
}

// Has no host test, because a stream comes from whichever machine owns the character. The
// receiving side checks the sender.
void NetWork_Character_Control_Basic::send_remote(const char* method, const Array& args) {
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, method, args);
}

void NetWork_Character_Control_Basic::send_position(bool from_host) {
    NetWorkManager* net = NetWorkManager::get_online();
    Character_basics* c = basics();
    auto* body = dynamic_cast<Node2D*>(get_parent());
    if (!net || !body) return;
    // The order is that of remote_update_position's parameters. A parent that is not a
    // Character_basics still sends its position, with fixed directions and a zero aim.
    const Array args{int(c ? int(c->Move_Dir_H) : 2), int(c ? int(c->Move_Dir_V) : 2), body->get_global_position(),
                     c ? c->Aim : Vector2()};
    // Sent unreliably, since the next position makes up for a lost one. The flag picks the host's
    // channel or the owner's; the receiver is the same.
    if (from_host) net->puppet_rpc_unreliable(this, "remote_update_position", args);
    else net->remote_rpc_unreliable(this, "remote_update_position", args);
}

// Counts calls, not time. With an Update_Countdown of 3, three calls return false and the fourth
// sends, so every fourth call goes out; with 0 every call does. Returns true only when it has
// sent.
bool NetWork_Character_Control_Basic::stream_counted() {
    if (Current_Update_Countdown > 0) {
        --Current_Update_Countdown;
        return false;
    }
    send_position(true);
    Current_Update_Countdown = Update_Countdown;
    return true;
}

// Switches off just the given mask bits of the parent's "BodyArea" and leaves the others as they
// are. Does nothing when the parent has no such area.
void NetWork_Character_Control_Basic::clear_body_bits(std::initializer_list<int> bits) {
    auto* area = get_parent() ? dynamic_cast<Area*>(get_parent()->get_node_or_null("BodyArea")) : nullptr;
    if (!area) return;
    for (int b : bits) area->set_collision_mask_bit(b, false);
}

// The gun is looked up by id on each call, so a change of gun is followed. Without one, the call
// is dropped.
void NetWork_Character_Control_Basic::call_gun(const char* method, const Array& args) {
    Character_basics* c = basics();
    if (Object* gun = c ? object_from_id(c->Gun) : nullptr) gun->call(method, args);
}

// ---- relays ------------------------------------------------------------------------------

void NetWork_Character_Control_Basic::land_explode() { send_puppet("puppet_land_explode"); }
void NetWork_Character_Control_Basic::reload() { send_puppet("puppet_reload"); }
void NetWork_Character_Control_Basic::switch_weapon(int slot) { send_puppet("puppet_switch_weapon", Array{slot}); }
// Keeps the argument order of puppet_under_attack, which value_fault also relies on.
void NetWork_Character_Control_Basic::under_attack(int Hurt_Power, Vector2 Direction, int type, double force) {
    send_puppet("puppet_under_attack", Array{Hurt_Power, Direction, type, force});
}
// The name sent differs from the relay's own: the receiver is restore_health.
void NetWork_Character_Control_Basic::restore_HP(int value) { send_puppet("restore_health", Array{value}); }
void NetWork_Character_Control_Basic::restore_HP_Ex(int value) { send_puppet("restore_health_excess", Array{value}); }
void NetWork_Character_Control_Basic::change_state(int aim_state) { send_puppet("puppet_change_state", Array{aim_state}); }
void NetWork_Character_Control_Basic::dead() { send_puppet("Dead_real"); }
void NetWork_Character_Control_Basic::puppet_invisible_show() { send_puppet("invisible_show"); }
void NetWork_Character_Control_Basic::puppet_invisible_hide() { send_puppet("invisible_hide"); }
// Jump, roll and shoot use send_remote because the owner announces them, and the owner need not be
// the host.
void NetWork_Character_Control_Basic::jump() { send_remote("real_jump"); }
void NetWork_Character_Control_Basic::roll() { send_remote("real_roll"); }
void NetWork_Character_Control_Basic::shoot(Vector2 shoot_pos, Vector2 aim, double dev) {
    send_remote("remote_shoot", Array{shoot_pos, aim, dev});
}

// The relay and its receiver share the name: the host sends, a client runs the host's word.
void NetWork_Character_Control_Basic::enter_on_ladder() {
    // Anything but a client takes the sending branch, and offline send_puppet drops the call. The
    // host's own body is not touched here; only a client's copy acts.
    if (!NetWorkManager::is_client()) return send_puppet("enter_on_ladder");
    if (Node* c = get_parent()) c->call("enter_on_ladder");
}

// ---- receivers ---------------------------------------------------------------------------

void NetWork_Character_Control_Basic::remote_update_position(int dir_h, int dir_v, Vector2 pos, Vector2 aim) {
    // Also bound for scripts, which do not pass through remote_call_accepted, so sender and values
    // are checked again here. The enum casts below depend on it.
    if (!from_owner("remote_update_position")) return;
    if (const String why = stream_fault(dir_h, dir_v, pos, aim); !why.empty())
        return refuse("remote_update_position", why);
    if (Character_basics* c = basics()) {
        c->Move_Dir_H = Character_basics::Dir_H_Map(dir_h);
        c->Move_Dir_V = Character_basics::Dir_V_Map(dir_v);
        c->Aim = aim;
    }
    // The position is taken even when the parent is not a Character_basics and the directions and
    // aim had nowhere to go.
    take_stream(pos);
}

// Pulls the body toward the last known point through its velocity. A gap of (3, 4) has length 5,
// so if that exceeds FOLLOW_SLACK the velocity gains (3, 4); if it also exceeds FOLLOW_SNAP, the
// body is put on the point at once.
void NetWork_Character_Control_Basic::update_position() {
    auto* body = dynamic_cast<Node2D*>(get_parent());
    Vector2* velocity = character_velocity();
    if (!body || !velocity) return;
    const Vector2 gap = Character_Pos_On_Server - body->get_global_position();
    const double d = gap.length();
    // Without this slack, tiny gaps would keep nudging a body that is as good as there.
    if (d <= FOLLOW_SLACK) return;
    *velocity += gap;  // the unit vector toward it, times the distance
    if (d > FOLLOW_SNAP) body->set_global_position(Character_Pos_On_Server);
}

void NetWork_Character_Control_Basic::quit() { queue_free(); }

void NetWork_Character_Control_Basic::puppet_land_explode() {
    Character_basics* c = basics();
    if (Object* effect = c ? object_from_id(c->Character_Land_Explode) : nullptr) effect->call("play_anim");
}

void NetWork_Character_Control_Basic::puppet_reload() { call_gun("real_reload"); }
void NetWork_Character_Control_Basic::puppet_switch_weapon(int slot) { call_gun("real_switch_weapon", Array{slot}); }

void NetWork_Character_Control_Basic::puppet_under_attack(int Hurt_Power, Vector2 Direction, int type, double force) {
    if (const String why = hit_fault(type, Direction, force); !why.empty()) return refuse("puppet_under_attack", why);
    if (Node* c = get_parent()) c->call("real_hurt", Array{Hurt_Power, Direction, type, force});
}

void NetWork_Character_Control_Basic::restore_health(int value) {
    if (const String why = restore_fault(value); !why.empty()) return refuse("restore_health", why);
    // Goes to the parent's method of the same name, not back to this one.
    if (Node* c = get_parent()) c->call("restore_health", Array{value});
}

void NetWork_Character_Control_Basic::restore_health_excess(int value) {
    if (const String why = restore_fault(value); !why.empty()) return refuse("restore_health_excess", why);
    if (Node* c = get_parent()) c->call("restore_health_excess", Array{value});
}

void NetWork_Character_Control_Basic::puppet_change_state(int aim_state) {
    if (const String why = state_fault(aim_state); !why.empty()) return refuse("puppet_change_state", why);
    // The parent's change_state makes the change; this node's own change_state is the relay that
    // sends it.
    if (Node* c = get_parent()) c->call("change_state", Array{aim_state});
}

void NetWork_Character_Control_Basic::Dead_real() {
    // Player characters take Dead_real, other characters Dead.
    if (Node* c = get_parent()) c->call(dynamic_cast<Character_Player_Basic*>(c) ? "Dead_real" : "Dead");
}

void NetWork_Character_Control_Basic::invisible_show() {
    if (Character_basics* c = basics()) c->invisible_show();
}

void NetWork_Character_Control_Basic::invisible_hide() {
    if (Character_basics* c = basics()) c->invisible_hide();
}

void NetWork_Character_Control_Basic::real_jump() {
    if (!from_owner("real_jump")) return;
    // Calls the character's real_jump, since jump on this node is the sending side.
    if (Character_basics* c = basics()) c->real_jump();
}

void NetWork_Character_Control_Basic::real_roll() {
    if (!from_owner("real_roll")) return;
    // A character without a real_roll of its own is rolled through roll.
    if (Node* c = get_parent()) c->call(c->has_method("real_roll") ? "real_roll" : "roll");
}

void NetWork_Character_Control_Basic::remote_shoot(Vector2 shoot_pos, Vector2 aim, double dev) {
    if (!from_owner("remote_shoot")) return;
    if (const String why = shot_fault(shoot_pos, aim, dev); !why.empty()) return refuse("remote_shoot", why);
    // Position, aim and spread reach the gun as the shooter sent them; none is worked out again
    // here.
    call_gun("real_shoot", Array{shoot_pos, aim, dev});
}

}  // namespace ff::game

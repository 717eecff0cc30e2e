/*
 * Relays power, orders and outages along a run one cable at a time, holding each hop back by a 0.1
 * s timer. Power and orders name their sender, and other_side() picks the neighbour that did not
 * send them; an outage names nobody and goes to both. Neighbours are kept as object ids and looked
 * up again when a timer ends, since either may have been freed during the wait. Activated gates
 * orders and outages, and is cleared before an outage is passed on.
 */
#include "game/Building/Trap/Cable.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cable)

namespace {
constexpr int RAY_COUNT = 4;
constexpr int FRAMES = 6;
// The rays each type uses, first and second, numbered from 1.
constexpr int RAYS_OF[FRAMES][2] = {{1, 3}, {2, 4}, {1, 2}, {2, 3}, {1, 4}, {3, 4}};

Timer* timer(Node* cable, const char* name) { return dynamic_cast<Timer*>(cable->get_node_or_null(name)); }
}  // namespace

void Cable::bind(ClassInfo& c) {
    c.property("Health", &Cable::Health);
    c.property("Activated", &Cable::Activated);
    c.property("has_Connected", &Cable::has_Connected);
    c.property("type", &Cable::get_type, &Cable::set_type);
    // Cable_Parts::send() calls the neighbours by these names as text, so the parts of the network
    // must all bind the same three message names.
    c.method("recharge", &Cable::recharge, CALL_SCRIPT);
    c.method("pass_order", &Cable::pass_order, CALL_SCRIPT);
    c.method("power_outage", &Cable::power_outage, CALL_SCRIPT);
    c.method("damage", &Cable::damage, CALL_SCRIPT);
    c.method("real_damage", &Cable::real_damage, CALL_FROM_HOST);
    c.method("dead", &Cable::dead, CALL_SCRIPT);
}

Node* Cable::build() {
    auto* cable = new Cable();
    Cable_Parts::add_body_parts(cable, "Picture/Building/Trap/Cable.png", FRAMES);
    Cable_Parts::add_rays(cable, "Cable", RAY_COUNT);
    auto* power = cable->add_new<AnimationPlayer>("AnimationPlayer");
    power->add_animation("recharge", Cable_Parts::pulse("Sprite", DELIVER_SECONDS));
    power->add_animation("Pass_Order", Cable_Parts::pulse("Sprite", ORDER_DELIVER_SECONDS));
    cable->add_new<Timer>("Deliver_Timer", DELIVER_SECONDS, true);
    cable->add_new<Timer>("Order_Deliver_Timer", ORDER_DELIVER_SECONDS, true);
    return cable;
}

Cable::Cable() {
    set_name("Cable");
    add_to_group("Cable");
    add_to_group("Cable_Damage");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Cable::_ready() {
    StaticBody::_ready();
    Cable_Parts::night_tint(this);
    // Whatever value was set beforehand, a cable starts without power and waits for a recharge.
    Activated = false;
    Cable_Parts::show_power(this, false);
    Cable_Parts::flash_off(this);
    // Applies the stored type to the finished node, so a cable that was given none also gets its
    // default rays and frame.
    set_type(type_);
    if (Timer* deliver = timer(this, "Deliver_Timer"))
        deliver->signal_timeout.connect(this, [this] { _on_Deliver_Timer_timeout(); });
}

// Keeps ray names, ray switches and picture frame in step. Type 2 (Cable03), for example, takes
// the row {1, 2}: rays 1 and 2 go on, 3 and 4 go off, and the sprite shows frame 2. Set it before
// the first message, because connect_cable() does not search again for a new type.
void Cable::set_type(int value) {
    if (value < Cable01 || value > Cable06) {
        log_warning(cat(get_name(), " 的电缆类型无效：", value, "，改用 Cable01"));
        value = Cable01;
    }
    type_ = Cables(value);
    RayCast_1 = cat("RayCast_", RAYS_OF[type_][0]);
    RayCast_2 = cat("RayCast_", RAYS_OF[type_][1]);
    for (int i = 1; i <= RAY_COUNT; ++i)
        if (RayCast* r = Cable_Parts::ray(this, i)) r->enabled = i == RAYS_OF[type_][0] || i == RAYS_OF[type_][1];
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) sprite->set_frame(type_);
}

void Cable::connect_cable() {
    has_Connected = true;
    int side = 0;
    // Each chosen ray is cast once and then switched off. has_Connected is already set, so a side
    // that found nothing stays empty.
    for (ObjectId* neighbour : {&Connected_Cable_1, &Connected_Cable_2}) {
        auto* r = dynamic_cast<RayCast*>(get_node_or_null(side++ == 0 ? RayCast_1 : RayCast_2));
        *neighbour = Cable_Parts::neighbour_of(r);
        if (r) r->enabled = false;
    }
}

// A sender that is not Connected_Cable_1, even an unknown one, counts as coming from side 2.
// Callers first check that both neighbours exist, so an empty sender id cannot match an empty
// side.
ObjectId Cable::other_side(ObjectId sender) const {
    return sender == Connected_Cable_1 ? Connected_Cable_2 : Connected_Cable_1;
}

void Cable::recharge(Node* body) {
    Activated = true;
    Cable_Parts::show_power(this, true);
    if (!has_Connected) connect_cable();
    Cable_Parts::replay(this, "AnimationPlayer", "recharge");
    if (Timer* deliver = timer(this, "Deliver_Timer")) deliver->start();
    // A single slot, read when the timer ends: a second recharge within the 0.1 s restarts the
    // wait and its sender replaces the first.
    Current_Recharge_Body = body ? body->get_instance_id() : ObjectId{};
}

// A run's end, or a part freed since, keeps the power.
void Cable::_on_Deliver_Timer_timeout() {
    if (!Activated || !object_from_id(Connected_Cable_1) || !object_from_id(Connected_Cable_2)) return;
    Cable_Parts::send(other_side(Current_Recharge_Body), "recharge", Array{Variant(static_cast<Node*>(this))});
}

void Cable::pass_order(bool flag, Node* body) {
    if (!Activated) return;
    if (!has_Connected) connect_cable();
    Cable_Parts::replay(this, "AnimationPlayer", "Pass_Order");
    // Flag and sender go into the coroutine as its own arguments, so a later order cannot
    // overwrite them while this one waits.
    spawn(deliver_order(flag, body ? body->get_instance_id() : ObjectId{}));
}

// An outage restarts the same timer, so an order waiting here ends with it, unpowered.
Task Cable::deliver_order(bool flag, ObjectId sender) {
    Timer* wait_for = timer(this, "Order_Deliver_Timer");
    if (!wait_for) co_return;
    wait_for->start();
    co_await signal(wait_for->signal_timeout);
    if (!Activated || !object_from_id(Connected_Cable_1) || !object_from_id(Connected_Cable_2)) co_return;
    Cable_Parts::send(other_side(sender), "pass_order", Array{flag, Variant(static_cast<Node*>(this))});
}

void Cable::power_outage() {
    if (!Activated) return;
    // Cleared before the wave goes on: a neighbour sends the outage back to this cable too, and
    // the guard above then ends it.
    Activated = false;
    // Drops a recharge that is still waiting, so no power leaves a cable that has just lost it.
    if (Timer* deliver = timer(this, "Deliver_Timer")) deliver->stop();
    if (!has_Connected) connect_cable();
    Cable_Parts::show_power(this, false);
    spawn(deliver_outage());
}

// Unlike power and orders, an outage does not need both neighbours: send() skips an empty or freed
// side, so the end of a run still passes it back.
Task Cable::deliver_outage() {
    Timer* wait_for = timer(this, "Order_Deliver_Timer");
    if (!wait_for) co_return;
    wait_for->start();
    co_await signal(wait_for->signal_timeout);
    Cable_Parts::send(Connected_Cable_1, "power_outage");
    Cable_Parts::send(Connected_Cable_2, "power_outage");
}

// Online only the host decides a hit; it tells the clients, then applies it.
void Cable::damage(int Power) {
    if (NetWorkManager::is_client()) return;
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, "real_damage", Array{Power});
    real_damage(Power);
}

// Also the entry for the host's relayed call, so the power is checked before Health changes. With
// Health 3 and hits of 2, the first leaves 1, the second leaves -1 and breaks the cable; later
// hits stop at is_Dead.
void Cable::real_damage(int Power) {
    if (!Cable_Parts::relayed_power_allowed(this, Power, "real_damage") || is_Dead) return;
    Health -= Power;
    Cable_Parts::replay(this, "Blink", "damage");
    if (Health <= 0) dead();
}

// Until it is freed a breaking cable still carries a pulse, quickly.
void Cable::dead() {
    if (is_Dead) return;
    is_Dead = true;
    // Has to start before the cable is freed: the outage leaves after the order timer's 0.1 s,
    // which needs this node and its timer alive while the blink plays.
    power_outage();
    Cable_Parts::disable_shape(this);
    if (Timer* deliver = timer(this, "Deliver_Timer")) deliver->wait_time = DELIVER_SECONDS;
    if (Global* global = Global::get()) global->instance_effect("Effects/Cable_Break", get_global_position());
    Cable_Parts::free_after_blink(this);
}

}  // namespace ff::game

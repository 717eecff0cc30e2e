/*
 * Carries messages between two cable runs that touch its child bodies, not the connector itself. A
 * body hands a message in, the sender's id tells which side it came from, and the message leaves
 * on the opposite side after a delay. Power waits in the Current_Deliver fields for Deliver_Timer,
 * while orders and outages wait in coroutines of their own. connect_cable() must have run before
 * the sides are compared, so the message methods call it first when needed.
 */
#include "game/Building/Trap/Cable_Connector.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Connector_Body.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cable_Connector)

namespace {
constexpr const char* BODY_NAMES[2] = {"Cable_Connector_Body", "Cable_Connector_Body2"};
constexpr double BODY_X = 16;
constexpr Vector2 BODY_SIZE{30, 30};

Timer* timer(Node* connector, const char* name) { return dynamic_cast<Timer*>(connector->get_node_or_null(name)); }
}  // namespace

void Cable_Connector::bind(ClassInfo& c) {
    c.property("Activated", &Cable_Connector::Activated);
    c.property("has_Connected", &Cable_Connector::has_Connected);
    c.method("recharge", &Cable_Connector::recharge, CALL_SCRIPT);
    c.method("pass_order", &Cable_Connector::pass_order, CALL_SCRIPT);
    c.method("power_outage", &Cable_Connector::power_outage, CALL_SCRIPT);
}

Node* Cable_Connector::build() {
    auto* connector = new Cable_Connector();
    auto* sprite = connector->add_new<Sprite>("Sprite");
    sprite->set_texture_path("Picture/Building/Trap/Cable_Connector.png");
    sprite->set_centered(true);
    // Side 0 is the body at x -16 and belongs to Connected_Cable_1; side 1 is the one at x 16 and
    // belongs to Connected_Cable_2.
    for (int side = 0; side < 2; ++side) {
        auto* body = connector->add_new<Cable_Connector_Body>(BODY_NAMES[side]);
        body->set_position({side == 0 ? -BODY_X : BODY_X, 0});
        body->add_child(new CollisionShape(Shape2D::rectangle(BODY_SIZE)));
        // The body's name is also the key under which its ray is looked up in the ray table.
        Cable_Parts::add_rays(body, BODY_NAMES[side], 1);
    }
    auto* power = connector->add_new<AnimationPlayer>("AnimationPlayer");
    // A player of its own, so replaying an order's pulse does not stop a power pulse.
    auto* orders = connector->add_new<AnimationPlayer>("Order_AnimationPlayer");
    for (const char* name : {"recharge_1", "recharge_2"}) power->add_animation(name, Cable_Parts::pulse("Sprite", DELIVER_SECONDS));
    for (const char* name : {"pass_order_1", "pass_order_2"})
        orders->add_animation(name, Cable_Parts::pulse("Sprite", ORDER_DELIVER_SECONDS));
    connector->add_new<Timer>("Deliver_Timer", DELIVER_SECONDS, true);
    connector->add_new<Timer>("Order_Deliver_Timer", ORDER_DELIVER_SECONDS, true);
    return connector;
}

Cable_Connector::Cable_Connector() { set_name("Cable_Connector"); }

void Cable_Connector::_ready() {
    Node2D::_ready();
    if (Timer* deliver = timer(this, "Deliver_Timer"))
        deliver->signal_timeout.connect(this, [this] { _on_Deliver_Timer_timeout(); });
}

Node* Cable_Connector::body(int side) const { return get_node_or_null(BODY_NAMES[side]); }

// Discovery runs once in the connector's life, so a ray that found nothing
// goes off too: nothing would ever read it again.
void Cable_Connector::connect_cable() {
    has_Connected = true;
    for (int side = 0; side < 2; ++side) {
        Node* b = body(side);
        RayCast* r = b ? Cable_Parts::ray(b, 1) : nullptr;
        const ObjectId found = Cable_Parts::neighbour_of(r);
        (side == 0 ? Connected_Cable_1 : Connected_Cable_2) = found;
        if (r) r->enabled = false;
    }
}

// Looks the ids up at the moment of the call, so a neighbour freed since discovery counts as
// missing.
bool Cable_Connector::both_sides() const { return object_from_id(Connected_Cable_1) && object_from_id(Connected_Cable_2); }

void Cable_Connector::recharge(Node* sender) {
    Activated = true;
    Cable_Parts::show_power(this, true);
    if (!has_Connected) connect_cable();
    // With a side missing the connector still counts as powered and shows it, but sends nothing
    // on.
    if (!both_sides()) return;
    // From Connected_Cable_1 the power leaves for Connected_Cable_2 with body 1 as sender. A null
    // or unknown sender is treated as side 2, so its power leaves for Connected_Cable_1 with body
    // 0.
    const bool from_1 = sender && sender->get_instance_id() == Connected_Cable_1;
    Cable_Parts::replay(this, "AnimationPlayer", from_1 ? "recharge_2" : "recharge_1");
    if (Timer* deliver = timer(this, "Deliver_Timer")) deliver->start();
    Current_Deliver_Cable = from_1 ? Connected_Cable_2 : Connected_Cable_1;
    // The receiver's ray hit this body, so the body's id is the one it stored as its neighbour. If
    // the connector named itself, a Cable would match neither side and send the message to its
    // Connected_Cable_1, which may be the way back.
    Node* from_body = body(from_1 ? 1 : 0);
    Current_Deliver_Body = from_body ? from_body->get_instance_id() : ObjectId{};
}

// Needs no check of Activated, because power_outage() stops this timer. A neighbour freed during
// the wait is skipped by send().
void Cable_Connector::_on_Deliver_Timer_timeout() {
    Cable_Parts::send(Current_Deliver_Cable, "recharge", Array{Variant(object_from_id(Current_Deliver_Body))});
}

void Cable_Connector::pass_order(bool flag, Node* sender) {
    if (!Activated) return;
    if (!has_Connected) connect_cable();
    if (!both_sides()) return;
    const bool from_1 = sender && sender->get_instance_id() == Connected_Cable_1;
    Cable_Parts::replay(this, "Order_AnimationPlayer", from_1 ? "pass_order_2" : "pass_order_1");
    Node* from_body = body(from_1 ? 1 : 0);
    // Target and sender go as arguments rather than through the Current_Deliver fields, which may
    // hold a power delivery for the other direction.
    spawn(deliver_order(flag, from_1 ? Connected_Cable_2 : Connected_Cable_1,
                        from_body ? from_body->get_instance_id() : ObjectId{}));
}

Task Cable_Connector::deliver_order(bool flag, ObjectId cable, ObjectId from_body) {
    Timer* wait_for = timer(this, "Order_Deliver_Timer");
    if (!wait_for) co_return;
    wait_for->start();
    co_await signal(wait_for->signal_timeout);
    if (Activated) Cable_Parts::send(cable, "pass_order", Array{flag, Variant(object_from_id(from_body))});
}

void Cable_Connector::power_outage() {
    if (!Activated) return;
    if (Timer* deliver = timer(this, "Deliver_Timer")) deliver->stop();
    Activated = false;
    // Activated starts out true, so an outage can be the first message to arrive; the neighbours
    // must be found before it can cross.
    if (!has_Connected) connect_cable();
    Cable_Parts::show_power(this, false);
    spawn(deliver_outage());
}

// Its own one-shot timer in game time, freed with the connector.
Task Cable_Connector::deliver_outage() {
    // Order_Deliver_Timer is left alone: an order waiting there still ends after its own 0.1 s and
    // is then dropped, since Activated is false.
    auto* delay = add_new<Timer>("Outage_Timer", OUTAGE_SECONDS, true);
    delay->start();
    co_await signal(delay->signal_timeout);
    delay->queue_free();
    Cable_Parts::send(Connected_Cable_1, "power_outage");
    Cable_Parts::send(Connected_Cable_2, "power_outage");
}

}  // namespace ff::game

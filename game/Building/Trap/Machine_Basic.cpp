/*
 * Holds the common state of machines, relays power and orders along two cables, and offers the
 * damage, death and effect steps that derived kinds combine. A pulse comes in through recharge and
 * leaves by the other cable, an order skips its sender, and an outage goes both ways until it
 * meets a machine with Activated already false. A hit runs from the guards through take_hit to
 * dead, and die is the step that ends a machine. Parts are found by node name at the time of use.
 */
#include "game/Building/Trap/Machine_Basic.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Effects/Electromagnetic02.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Effect.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Machine_Basic)

namespace {
constexpr Vector2 SIZE{32, 32};
constexpr double BLINK_SECONDS = 0.2;

}  // namespace

void Machine_Basic::bind(ClassInfo& c) {
    c.property("Health", &Machine_Basic::Health);
    c.property("is_Dead", &Machine_Basic::is_Dead);
    c.property("Activated", &Machine_Basic::Activated);
    c.property("Connected_Cable_1", &Machine_Basic::Connected_Cable_1);
    c.property("Connected_Cable_2", &Machine_Basic::Connected_Cable_2);
    c.property("is_Closed", &Machine_Basic::is_Closed);
    c.property("Camp", &Machine_Basic::Camp);
    c.property("Machine_Explode", &Machine_Basic::Machine_Explode);
    c.method("initialize", &Machine_Basic::initialize, CALL_SCRIPT);
    c.method("interact", &Machine_Basic::interact, CALL_SCRIPT);
    c.method("switch_on", &Machine_Basic::switch_on, CALL_SCRIPT);
    c.method("switch_off", &Machine_Basic::switch_off, CALL_SCRIPT);
    c.method("recharge", &Machine_Basic::recharge, CALL_SCRIPT);
    c.method("pass_order", &Machine_Basic::pass_order, CALL_SCRIPT);
    c.method("shut_down", &Machine_Basic::shut_down, CALL_SCRIPT);
    c.method("damage", &Machine_Basic::damage, CALL_SCRIPT);
    c.method("dead", &Machine_Basic::dead, CALL_SCRIPT);
    c.method("power_outage", &Machine_Basic::power_outage, CALL_SCRIPT);
}

// The node names are a contract: show_lamp looks up "Alert", take_hit "Blink" and play_sound
// "Sound_Effect". After a rename those lookups find nothing and the effect is skipped without a
// message.
void Machine_Basic::add_machine_parts(Machine_Basic* machine, const String& picture, Vector2 size) {
    auto* sprite = machine->add_new<Sprite>("Sprite");
    sprite->set_texture_path(picture);
    sprite->set_centered(true);
    machine->add_child(new CollisionShape(Shape2D::rectangle(size)));
    auto* lamp = machine->add_new<Sprite>("Alert");
    lamp->set_texture_path("Picture/Building/Trap/Machine_Alert.png");
    lamp->set_position({0, -size.y / 2});
    Machine_HP* hp = Machine_HP::build(size.x);
    // The bar sits 10 above the lamp: a machine 32 high has its lamp at y -16 and its bar at y
    // -26.
    hp->set_position({0, -size.y / 2 - 10});
    machine->add_child(hp);
    auto* blinker = machine->add_new<AnimationPlayer>("Blink");
    blinker->add_animation("damage", Cable_Parts::blink("modulate", BLINK_SECONDS));
    blinker->add_animation("dead", Cable_Parts::blink("modulate", BLINK_SECONDS * 3));
    machine->add_new<Sound_Effect>("Sound_Effect");
    if (Node* spark = SceneRegistry::get().instance("Effects/Electromagnetic02")) machine->add_child(spark);
}

Node* Machine_Basic::build() {
    auto* machine = new Machine_Basic();
    add_machine_parts(machine, "Picture/Building/Trap/Machine_Basic.png", SIZE);
    return machine;
}

Machine_Basic::Machine_Basic() {
    set_name("Machine_Basic");
    add_to_group("Machine");
    add_to_group("Cable");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
}

void Machine_Basic::_ready() {
    StaticBody::_ready();
    initialize();
    Cable_Parts::night_tint(this);
}

void Machine_Basic::initialize() {
    // Health must hold its scene value by now, because set_HP takes it as both maximum and current
    // value. Running initialize on a damaged machine would make the reduced Health the new full
    // bar.
    if (Machine_HP* bar = hp_bar()) bar->set_HP(Health);
    Cable_Parts::flash_off(this);
    is_Closed = true;
    Activated = false;
    show_lamp(false);
}

void Machine_Basic::interact(Node*) {}
void Machine_Basic::switch_on() {}
void Machine_Basic::switch_off() {}
void Machine_Basic::recharge(Node* body) { default_recharge(body); }
void Machine_Basic::pass_order(bool flag, Node* body) { default_pass_order(flag, body); }
// The call is virtual, so a kind whose power_outage also switches it off gets that here too.
void Machine_Basic::shut_down() { power_outage(); }
// Kinds that keep this rule cannot be hurt.
void Machine_Basic::damage(int) {}
void Machine_Basic::dead() {}

// Lamp and Activated are set before the cables are looked at, so a machine at the end of a run is
// powered although the pulse stops there.
void Machine_Basic::default_recharge(Node* body) {
    show_lamp(true);
    Activated = true;
    Node* first = cable(Connected_Cable_1);
    Node* second = cable(Connected_Cable_2);
    if (!first || !second) return;
    // The sender sets the direction: a pulse from the first cable goes to the second, and one from
    // the second, or from anything else, goes to the first.
    Node* next = body == first ? second : first;
    next->call("recharge", Array{Variant(static_cast<Node*>(this))});
}

// A sender that is neither cable, such as a Pedal passing itself, reaches both sides; an order
// from one cable goes only to the other.
void Machine_Basic::default_pass_order(bool flag, Node* body) {
    for (const String* path : {&Connected_Cable_1, &Connected_Cable_2})
        if (Node* next = cable(*path); next && next != body)
            next->call("pass_order", Array{flag, Variant(static_cast<Node*>(this))});
}

void Machine_Basic::power_outage() {
    if (!Activated) return;
    show_lamp(false);
    // Must be cleared before the neighbours are called. A wave that comes back then stops at the
    // test above; otherwise two neighbours could call each other without end.
    Activated = false;
    for (const String* path : {&Connected_Cable_1, &Connected_Cable_2})
        if (Node* next = cable(*path)) next->call("power_outage", Array());
}

bool Machine_Basic::host_decides(const char* method, const Array& args) {
    return Cable_Parts::host_decides(this, deciding_, method, args);
}

// Tests neither is_Dead nor the sign of Power. With Health 10, a hit of 4 leaves 6 and returns
// false; a further hit of 7 leaves -1 and returns true, since overkill counts as fatal.
bool Machine_Basic::take_hit(int Power, const char* blink) {
    Health -= Power;
    Cable_Parts::replay(this, "Blink", blink);
    if (Machine_HP* bar = hp_bar()) bar->reduce_HP(Power);
    return Health <= 0;
}

void Machine_Basic::die(const char* blink, Vector2 effect_offset) {
    if (is_Dead) return;
    // Set before the remaining steps, so a second die during the blink returns at once and the
    // blast is not repeated.
    is_Dead = true;
    blast_at(get_global_position() + effect_offset);
    Cable_Parts::disable_shape(this);
    Cable_Parts::free_after_blink(this, blink);
    power_outage();
}

void Machine_Basic::blast_at(Vector2 at) {
    // The queued call holds its own copies of name and position, so it reads nothing from the
    // machine when it runs.
    const String effect = Machine_Explode;
    MessageQueue::get().push(get_instance_id(), [effect, at] {
        if (Global* global = Global::get()) global->instance_effect(effect, at);
    });
}

void Machine_Basic::host_tells(const char* method, const Array& args) {
    NetWorkManager* net = NetWorkManager::get_online();
    // A depth above 0 means that an enclosing operation is already running under host_decides, and
    // its steps must not be sent a second time.
    if (net && net->is_Server && deciding_ == 0 && !NetWorkManager::in_peer_call()) net->puppet_rpc(this, method, args);
}

void Machine_Basic::emp_shut_down() {
    if (!Activated) return;
    if (auto* spark = dynamic_cast<Electromagnetic02*>(get_node_or_null("Electromagnetic02"))) spark->play();
    power_outage();
}

void Machine_Basic::play_sound(uint32_t id) {
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(id);
}

void Machine_Basic::stop_sounds() {
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->stop();
}

void Machine_Basic::switch_on_and_relay(Node* body) {
    switch_on();
    default_recharge(body);
}

void Machine_Basic::plain_damage(int Power, const char* blink) {
    // A Power of -3 would add 3 to Health in take_hit, so zero and negative values stop here.
    if (is_Dead || Power <= 0 || !Cable_Parts::relayed_power_allowed(this, Power, "damage")) return;
    if (take_hit(Power, blink)) dead();
}

void Machine_Basic::mirrored_damage(int Power, const char* blink) {
    if (is_Dead || Power <= 0 || !Cable_Parts::relayed_power_allowed(this, Power, "damage")) return;
    if (!host_decides("damage", Array{Power})) return;
    // Covers dead() as well, so a fatal hit and the death it causes run as one operation.
    Deciding step(this);
    if (take_hit(Power, blink)) dead();
}

void Machine_Basic::switch_off_and_outage() {
    switch_off();
    // The base is named on purpose: derived power_outage overrides call this method, and a virtual
    // call would lead back into them without end.
    Machine_Basic::power_outage();
}

// Null bodies are filtered out, so handlers may use the pointer directly. Both handlers must be
// set, because calling an empty std::function throws.
void Machine_Basic::watch_area(const char* name, std::function<void(Node*)> entered, std::function<void(Node*)> exited) {
    auto* area = dynamic_cast<Area*>(get_node_or_null(name));
    if (!area) {
        log_warning(cat(get_name(), " 缺少区域 ", name, "，不作反应"));
        return;
    }
    area->signal_body_entered.connect(this, [entered](Node* body) { if (body) entered(body); });
    area->signal_body_exited.connect(this, [exited](Node* body) { if (body) exited(body); });
}

// body must not be null. The list keeps ids instead of pointers, so a body freed later leaves no
// dangling pointer in it.
void Machine_Basic::add_once(std::vector<ObjectId>& bodies, Node* body) {
    if (std::find(bodies.begin(), bodies.end(), body->get_instance_id()) == bodies.end())
        bodies.push_back(body->get_instance_id());
}

// The loop walks the copy, so a body that an earlier call took off the list still gets its own
// call.
void Machine_Basic::call_each(const std::vector<ObjectId>& bodies, const char* method, const Array& args) {
    const std::vector<ObjectId> now = bodies;  // a call may change the list
    for (ObjectId id : now)
        if (auto* body = object_cast<Node>(id)) Bullet::call_if_present(body, method, args);
}

Node* Machine_Basic::cable(const String& path) const {
    if (path.empty()) return nullptr;
    return get_node_or_null(path);
}

Machine_HP* Machine_Basic::hp_bar() const { return dynamic_cast<Machine_HP*>(get_node_or_null("Machine_HP")); }

void Machine_Basic::show_lamp(bool on) {
    if (auto* lamp = dynamic_cast<CanvasItem*>(get_node_or_null("Alert"))) lamp->set_visible(on);
}

}  // namespace ff::game

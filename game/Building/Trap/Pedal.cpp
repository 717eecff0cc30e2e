/*
 * Turns the first arrival on a plate and the last departure from it into an order and its
 * negation. The area's signals keep Item_List, and they call trigger when its size becomes one and
 * reset when it becomes zero. Both do nothing while is_Closed is true; recharge ends that through
 * switch_on. The list is kept up even before then.
 */
#include "game/Building/Trap/Pedal.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Game_Data/Collision_Layers.h"

#include <algorithm>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Pedal)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{48, 8};
constexpr double PRESS_SECONDS = 0.15;
constexpr double BLINK_SECONDS = 0.2;

AnimationRef press() {
    auto anim = std::make_shared<Animation>();
    anim->length = PRESS_SECONDS;
    const int track = anim->add_value_track("Sprite", "position");
    anim->insert_value_key(track, 0, Variant(Vector2{0, 0}));
    // The plate sinks by 3, and reset plays the same keys backwards to raise it.
    anim->insert_value_key(track, PRESS_SECONDS, Variant(Vector2{0, 3}));
    return anim;
}

AnimationPlayer* animation(const Node* plate) { return dynamic_cast<AnimationPlayer*>(plate->get_node_or_null("AnimationPlayer")); }
}  // namespace

void Pedal::bind(ClassInfo& c) {
    c.property("Order_Flag", &Pedal::Order_Flag);
    c.method("trigger", &Pedal::trigger, CALL_SCRIPT);
    c.method("reset", &Pedal::reset, CALL_SCRIPT);
}

Node* Pedal::build() {
    auto* plate = new Pedal();
    add_machine_parts(plate, "Picture/Building/Trap/Pedal.png", SIZE);
    if (auto* blinker = dynamic_cast<AnimationPlayer*>(plate->get_node_or_null("Blink"))) {
        // The capitals matter: damage and dead below pass "Damage" and "Dead", which are separate
        // from the base's lower-case animations.
        blinker->add_animation("Damage", Cable_Parts::blink("modulate", BLINK_SECONDS));
        blinker->add_animation("Dead", Cable_Parts::blink("modulate", BLINK_SECONDS * 3));
    }
    // Anyone and anything heavy: players, chicks, enemies and loose props.
    auto* area = plate->add_new<Area>("Trigger_Area");
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY) | L::bit(L::PROP));
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({SIZE.x, 16}));
    // Puts the sensor on top of the plate: its centre is at y -4 - 8 = -12, so with height 16 it
    // spans -20 to -4, and -4 is the plate's upper edge.
    area->set_position({0, -SIZE.y / 2 - 8});
    plate->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Trigger", press());
    return plate;
}

Pedal::Pedal() {
    set_name("Pedal");
    set_collision_layer(L::bit(L::CABLE));
}

void Pedal::_ready() {
    Machine_Basic::_ready();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Trigger_Area"))) {
        area->signal_body_entered.connect(this, [this](Node* body) { on_body_entered(body); });
        area->signal_body_exited.connect(this, [this](Node* body) { on_body_exited(body); });
    }
}

void Pedal::on_body_entered(Node* body) {
    // A repeated entry of a lone body would leave the size at 1 and trigger again, so known ids
    // return here.
    if (!body || std::count(Item_List.begin(), Item_List.end(), body->get_instance_id())) return;
    Item_List.push_back(body->get_instance_id());
    // If A and then B step on, only A triggers; if A then leaves, B still holds the plate down,
    // and reset waits for B.
    if (Item_List.size() == 1) trigger();
}

void Pedal::on_body_exited(Node* body) {
    if (!body) return;
    const auto at = std::find(Item_List.begin(), Item_List.end(), body->get_instance_id());
    // Without this return, an unlisted body leaving an empty plate would pass the empty() test and
    // send a reset.
    if (at == Item_List.end()) return;
    Item_List.erase(at);
    if (Item_List.empty()) reset();
}

void Pedal::trigger() {
    if (is_Closed) return;
    if (AnimationPlayer* player = animation(this)) player->play("Trigger");
    // Passing itself as sender matches neither cable, so the order leaves on both sides.
    pass_order(Order_Flag, this);
    play_sound(TRIGGER_SOUND);
}

void Pedal::reset() {
    if (is_Closed) return;
    if (AnimationPlayer* player = animation(this)) player->play_backwards("Trigger");
    pass_order(!Order_Flag, this);
    play_sound(TRIGGER_SOUND);
}

void Pedal::recharge(Node* body) {
    switch_on();
    default_recharge(body);
}

// Armed for good: an outage leaves it armed.
void Pedal::switch_on() {
    if (!is_Closed) return;
    show_lamp(true);
    is_Closed = false;
}

void Pedal::shut_down() { emp_shut_down(); }

void Pedal::damage(int Power) {
    if (!is_Dead && take_hit(Power, "Damage")) dead();
}

void Pedal::dead() { die("Dead"); }

}  // namespace ff::game

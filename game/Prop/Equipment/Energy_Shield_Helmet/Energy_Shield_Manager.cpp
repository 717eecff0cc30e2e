/*
 * Counts the layers lent by helmets and shows a bubble while there are some. Adding a layer
 * activates the bubble and its bullet sensor; an enemy bullet then runs through on_area_entered()
 * to shield_hurt(), which takes a layer and switches off one helmet, and at zero to
 * shield_break(). Energy_Layer should match the number of listed helmets that are switched on, so
 * the helmets' flags and this count have to change together. Sensor changes go through the message
 * queue, and is_Activated covers the time until they take effect.
 */
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Energy_Shield_Manager)

namespace {
constexpr double SHOW_SECONDS = 0.2;
constexpr double HURT_SECONDS = 0.15;
constexpr double BUBBLE_ALPHA = 0.35;
}  // namespace

void Energy_Shield_Manager::bind(ClassInfo& c) {
    using M = Energy_Shield_Manager;
    c.property("Helmet_List", &M::Helmet_List);
    c.property("Energy_Layer", &M::Energy_Layer);
    c.property("is_Activated", &M::is_Activated);
    c.method("add_shield", &M::add_shield, CALL_SCRIPT);
    c.method("add_energy_layer", &M::add_energy_layer, CALL_SCRIPT);
    c.method("remove_helmet", &M::remove_helmet, CALL_SCRIPT);
    // The bubble's state is the host's: clients take it only from the host.
    c.method("activate", &M::activate, CALL_FROM_HOST);
    c.method("shield_hurt", &M::shield_hurt, CALL_FROM_HOST);
    c.method("shield_break", &M::shield_break, CALL_FROM_HOST);
}

Energy_Shield_Manager::Energy_Shield_Manager() {
    namespace L = Collision_Layers;
    set_name("Energy_Shield_Manager");
    auto* bubble = add_new<Sprite>("Bubble");
    bubble->set_texture_path("Picture/Prop/Equipment/Energy_Shield.png");
    bubble->set_position(BUBBLE_CENTRE);
    // See-through, so the wearer shows inside; the fades play on its modulate.
    bubble->set_self_modulate(Color(1, 1, 1, BUBBLE_ALPHA));
    auto* sensor = add_new<Area>("Bullet_Detect");
    // On no layer itself, the sensor looks for attacks without being found by other bodies' masks.
    // Monitoring stays off until the first layer arrives.
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(L::bit(L::ATTACK));
    sensor->monitoring = false;
    sensor->add_new<CollisionShape>("CollisionShape2D", Shape2D::circle(BUBBLE_RADIUS))->set_position(BUBBLE_CENTRE);
    add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation("Bubble", SHOW_SECONDS, 0, 1));
    // A separate player lets the hit flash start without replacing the appearing fade.
    add_new<AnimationPlayer>("Hurt_AnimationPlayer")->add_animation("Hurt", fade_animation("Bubble", HURT_SECONDS, 0.4, 1));
    hide();
}

void Energy_Shield_Manager::_ready() {
    Node2D::_ready();
    if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Bullet_Detect")))
        sensor->signal_area_entered.connect(this, [this](Node* area) { on_area_entered(area); });
}

Node* Energy_Shield_Manager::owner() const {
    Node* holder = get_parent();
    return holder ? holder->get_parent() : nullptr;
}

void Energy_Shield_Manager::tell_clients(const char* method) {
    NetWorkManager* net = NetWorkManager::get_online();
    // Does nothing on a client or offline, so the methods that call it can run on either side
    // without echoing a message back.
    if (net && net->is_Server) net->puppet_rpc(this, method, Array());
}

// Switched between physics steps: never inside the step that reported a body.
void Energy_Shield_Manager::set_sensor(bool on) {
    MessageQueue::get().push(get_instance_id(), [this, on] {
        if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Bullet_Detect"))) sensor->monitoring = on;
    });
}

void Energy_Shield_Manager::show_bubble(bool on) {
    if (auto* bubble = dynamic_cast<CanvasItem*>(get_node_or_null("Bubble"))) bubble->set_visible(on);
}

void Energy_Shield_Manager::add_shield(Node* helmet) {
    // A helmet already listed adds no second layer, so activating the same helmet twice is
    // harmless to the count.
    if (!helmet || Helmet_List.has(Variant(helmet->get_instance_id()))) return;
    Helmet_List.push_back(Variant(helmet->get_instance_id()));
    add_energy_layer();
}

void Energy_Shield_Manager::add_energy_layer() {
    ++Energy_Layer;
    activate();
}

void Energy_Shield_Manager::activate() {
    // Further layers only raise the count: with the bubble already up, the fade is not replayed
    // and the clients are not told again.
    if (is_Activated) return;
    tell_clients("activate");
    is_Activated = true;
    // The constructor hid the whole node, while a break hides just the bubble sprite, so both are
    // shown here.
    show();
    show_bubble(true);
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("show");
    set_sensor(true);
}

void Energy_Shield_Manager::on_area_entered(Node* area) {
    auto* bullet = dynamic_cast<Bullet*>(area);
    const Node* o = owner();
    // is_Activated is checked as well as the sensor, because a broken bubble's sensor stays on
    // until the queued switch runs. Clients leave the decision to the host.
    if (!bullet || !bullet->is_in_group("Bullet") || !is_Activated || NetWorkManager::is_client() || !o) return;
    // Bullets of the wearer's own camp pass through, so allies and the wearer can shoot out of the
    // bubble.
    if (bullet->Camp == int(o->get("Camp").as_int())) return;
    bullet->dead();
    shield_hurt();
}

void Energy_Shield_Manager::shield_hurt() {
    tell_clients("shield_hurt");
    if (auto* hurt = dynamic_cast<AnimationPlayer*>(get_node_or_null("Hurt_AnimationPlayer"))) hurt->play("Hurt");
    // One bullet costs one layer and one helmet. With two helmets on, the count goes from 2 to 1,
    // the first active one in the list switches off, and the bubble holds on the second.
    --Energy_Layer;
    for (const Variant& v : Helmet_List) {
        auto* helmet = dynamic_cast<Energy_Shield_Helmet*>(v.as_object());
        if (helmet && helmet->is_Activated) {
            helmet->hurt(1);
            break;
        }
    }
    if (Energy_Layer <= 0) shield_break();
}

// Reported by the helmet and by an AI's holder: the second report finds it gone.
void Energy_Shield_Manager::remove_helmet(Node* helmet) {
    if (!helmet || !Helmet_List.has(Variant(helmet->get_instance_id()))) return;
    auto* shield = dynamic_cast<Energy_Shield_Helmet*>(helmet);
    // A switched-off helmet lost its layer when it was hit, so it must not cost another. With one
    // helmet on and one off the count is 1; removing the one that is off leaves it at 1.
    if (shield && shield->is_Activated) --Energy_Layer;
    Helmet_List.erase(Variant(helmet->get_instance_id()));
    if (Energy_Layer <= 0) shield_break();
}

void Energy_Shield_Manager::shield_break() {
    // A client that reached zero in its own shield_hurt() has already broken the bubble, so the
    // host's following shield_break message stops here and the effect does not play twice.
    if (!is_Activated) return;
    tell_clients("shield_break");
    is_Activated = false;
    // Clamped so that the next recovered helmet brings the count to 1 rather than to zero or
    // below.
    Energy_Layer = std::max(Energy_Layer, 0);
    Global::spawn_in_scene("Effects/Energy_Shield_Break_Particles2D", get_global_position() + BUBBLE_CENTRE, Vector2(),
                           true, this);
    show_bubble(false);
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->stop();
    set_sensor(false);
}

}  // namespace ff::game

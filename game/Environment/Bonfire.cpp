/*
 * Keeps a list of the bodies in the burn area and calls increase_temperature on them by name, at
 * once for an entering body and then at each tick of "Heat_Timer". Heating or cooling the bonfire
 * itself leads to fire() or flame_extinction(), which change is_Burning and let show_burning()
 * bring particles, lights and area shapes into line. The node starts lit, so build() has to set up
 * the lit state.
 */
#include "game/Environment/Bonfire.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/scene/Timer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Character/Invisible_Enemy_Detect_Area.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bonfire)

namespace L = Collision_Layers;
namespace F = Furniture_Parts;

namespace {
constexpr Vector2 BURN_SIZE{64, 48};
constexpr Vector2 LIGHT_SIZE{320, 200};
}  // namespace

void Bonfire::bind(ClassInfo& c) {
    c.property("is_Burning", &Bonfire::is_Burning);
    c.method("increase_temperature", &Bonfire::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Bonfire::reduce_temperature, CALL_SCRIPT);
    c.method("fire", &Bonfire::fire, CALL_FROM_HOST);
    c.method("flame_extinction", &Bonfire::flame_extinction, CALL_FROM_HOST);
}

Bonfire::Bonfire() {
    set_name("Bonfire");
    add_to_group("Combustible");
}

// The burn area meets characters, loose bodies, wooden bricks and the areas of plants.
Node* Bonfire::build() {
    auto* b = new Bonfire();
    F::add_sprite(b, "Sprite", "Picture/Environment/Bonfire.png", {0, -12});
    auto* flames = b->add_new<CPUParticles>("Fire");
    flames->set_position({0, -20});
    auto* smoke = b->add_new<CPUParticles>("Smoke");
    smoke->set_position({0, -32});
    // Smoke starts off because is_Burning starts true; show_burning() keeps flames and smoke
    // opposite from then on.
    smoke->set_emitting(false);
    b->add_new<Light2D>("Light2D")->set_position({0, -24});
    b->add_new<Light2D>("Light2D2")->set_position({0, -24});
    Area* burn = F::add_area(b, "Burn_Area", BURN_SIZE, F::character_layers() | L::bit(L::PROP) | L::bit(L::GROUND),
                             {0, -BURN_SIZE.y / 2});
    burn->monitorable = false;
    auto* light = Invisible_Enemy_Detect_Area::build(LIGHT_SIZE, L::bit(L::ENEMY) | L::bit(L::HIDDEN_PLAYER));
    light->set_name("Invisible_Detect_Area");
    light->add_to_group("Invisible_Detect_Area");
    // Raised by half its height, 200 / 2 = 100, so that a box centred on the area has its lower
    // edge at the bonfire's origin.
    light->set_position({0, -LIGHT_SIZE.y / 2});
    b->add_child(light);
    b->add_new<Timer>("Heat_Timer", HEAT_SECONDS, false, true);
    return b;
}

void Bonfire::_ready() {
    Node2D::_ready();
    if (auto* burn = dynamic_cast<Area*>(get_node_or_null("Burn_Area"))) {
        burn->signal_body_entered.connect(this, &Bonfire::body_in);
        burn->signal_area_entered.connect(this, &Bonfire::area_in);
        burn->signal_body_exited.connect(this, &Bonfire::leave);
        // area_in() stores the id of the area's parent, so the exit must pass the parent too, or
        // the entry would stay in the list.
        burn->signal_area_exited.connect(this, [this](Node* area) { leave(area->get_parent()); });
    }
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Heat_Timer")))
        timer->signal_timeout.connect(this, [this] { heat_all(); });
}

void Bonfire::body_in(Node* body) {
    if (!body || (!body->is_in_group("Character") && !body->is_in_group("Combustible"))) return;
    // One entry per body: a thing reported by both its body and its area would otherwise be heated
    // twice in each tick.
    if (std::find(Burning_Array.begin(), Burning_Array.end(), body->get_instance_id()) == Burning_Array.end())
        Burning_Array.push_back(body->get_instance_id());
    // is_Burning is not tested here; an unlit bonfire stops taking in bodies because
    // show_burning() turns the burn area's shape off.
    heat(body);
}

// A plant or a burning thing's area: it joins, warmed from the next tick.
void Bonfire::area_in(Node* area) {
    Node* owner = area ? area->get_parent() : nullptr;
    // The bonfire is in "Combustible" itself and is the parent of two areas, so without the test
    // against this it could enter its own list.
    if (!owner || owner == this || !owner->is_in_group("Combustible")) return;
    if (std::find(Burning_Array.begin(), Burning_Array.end(), owner->get_instance_id()) == Burning_Array.end())
        Burning_Array.push_back(owner->get_instance_id());
}

void Bonfire::leave(Node* body) {
    if (body) std::erase(Burning_Array, body->get_instance_id());
}

void Bonfire::heat(Node* body) { Bullet::call_if_present(body, "increase_temperature", Array{int64_t(HEAT)}); }

void Bonfire::heat_all() {
    if (!is_Burning) return;
    // Walks a copy, because heating a body can make it leave and so change Burning_Array during
    // the loop. The cast is tested because an id can outlast its node.
    const std::vector<ObjectId> bodies = Burning_Array;
    for (ObjectId id : bodies)
        if (auto* body = object_cast<Node>(id)) heat(body);
}

// The amount plays no part: a value of 1 lights the fire just as 4 does.
void Bonfire::increase_temperature(int) { fire(); }
void Bonfire::reduce_temperature(int) { flame_extinction(); }

void Bonfire::fire() {
    // The state is tested first, so heating a fire that already burns ends before host_decides()
    // is asked.
    if (is_Burning || !F::host_decides(this, "fire", Array{})) return;
    is_Burning = true;
    show_burning(true);
    log_info("篝火被点燃");
}

void Bonfire::flame_extinction() {
    if (!is_Burning || !F::host_decides(this, "flame_extinction", Array{})) return;
    is_Burning = false;
    show_burning(false);
    log_info("篝火熄灭");
}

void Bonfire::show_burning(bool on) {
    if (auto* flames = dynamic_cast<CPUParticles*>(get_node_or_null("Fire"))) flames->set_emitting(on);
    if (auto* smoke = dynamic_cast<CPUParticles*>(get_node_or_null("Smoke"))) smoke->set_emitting(!on);
    for (const char* name : {"Light2D", "Light2D2"})
        if (auto* light = dynamic_cast<Light2D*>(get_node_or_null(name))) light->set_enabled(on);
    // The shapes are switched later because heating or cooling can arrive inside a physics
    // callback, while the areas are still being worked through.
    F::set_shape_later(this, "Burn_Area/CollisionShape2D", on);
    F::set_shape_later(this, "Invisible_Detect_Area/CollisionShape2D", on);
}

}  // namespace ff::game

/*
 * Ties a jamming area to the power network and passes the players who cross its edge to their
 * DeviceUI. A pulse enters through recharge, which switches on and then relays; an outage switches
 * off before the base rule sends it on. Both switches end in show_jamming, so lamp, area,
 * animation and waves change together. is_Closed guards them, and it matches the area shape, which
 * build leaves disabled until power arrives.
 */
#include "game/Building/Trap/Jamming_Tower01.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/UI/DeviceUI/DeviceUI.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Jamming_Tower01)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{32, 80};
constexpr double WAVE_SECONDS = 1.2;

// The keys only fall, from alpha 0.7 to 0.1, so each loop of 1.2 s jumps back to bright instead of
// pulsing up and down.
AnimationRef jamming_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = WAVE_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Jamming_Sprite", "modulate");
    anim->insert_value_key(track, 0, Variant(Color{1, 1, 1, 0.7}));
    anim->insert_value_key(track, WAVE_SECONDS, Variant(Color{1, 1, 1, 0.1}));
    return anim;
}

// Null, a body of another class and one outside the group "Player" give nullptr. So does a player
// whose DeviceUI is unset, hence the test in both callers.
DeviceUI* device_of(Node* body) {
    auto* player = dynamic_cast<Character_Player_Control*>(body);
    return player && body->is_in_group("Player") ? player->DeviceUI : nullptr;
}
}  // namespace

void Jamming_Tower01::bind(ClassInfo& c) {
    c.method("switch_on", &Jamming_Tower01::switch_on, CALL_FROM_HOST);
    c.method("switch_off", &Jamming_Tower01::switch_off, CALL_FROM_HOST);
}

Node* Jamming_Tower01::build() {
    auto* tower = new Jamming_Tower01();
    add_machine_parts(tower, "Picture/Building/Trap/Jamming_Tower01.png", SIZE);
    auto* area = tower->add_new<Area>("Jamming_Area");
    // With layer 0 the area only looks and is not itself found. The mask takes in dodging and
    // hidden players, so neither state escapes the jamming.
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::DODGING_PLAYER) |
                             L::bit(L::HIDDEN_PLAYER));
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::circle(JAMMING_RADIUS));
    shape->set_disabled(true);
    auto* waves = tower->add_new<Sprite>("Jamming_Sprite");
    waves->set_texture_path("Picture/Building/Trap/Jamming_Waves.png");
    waves->set_visible(false);
    tower->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Jamming", jamming_animation());
    return tower;
}

Jamming_Tower01::Jamming_Tower01() {
    set_name("Jamming_Tower01");
    set_collision_layer(L::bit(L::CABLE));
}

void Jamming_Tower01::_ready() {
    Machine_Basic::_ready();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Jamming_Area"))) {
        area->signal_body_entered.connect(this, [this](Node* body) { on_body_entered(body); });
        area->signal_body_exited.connect(this, [this](Node* body) { on_body_exited(body); });
    }
}

void Jamming_Tower01::on_body_entered(Node* body) {
    // The tower passes itself here and again on exit, so the two calls can be matched when the
    // areas of several towers overlap.
    if (DeviceUI* device = device_of(body)) device->make_euipment_failure(this);
}

void Jamming_Tower01::on_body_exited(Node* body) {
    if (DeviceUI* device = device_of(body)) device->make_equipment_available(this);
}

void Jamming_Tower01::switch_on() {
    // is_Closed is tested first, so a repeated pulse on a running tower returns before the host is
    // asked.
    if (!is_Closed || !host_decides("switch_on")) return;
    Deciding step(this);
    is_Closed = false;
    show_jamming(true);
}

void Jamming_Tower01::switch_off() {
    if (is_Closed || !host_decides("switch_off")) return;
    Deciding step(this);
    is_Closed = true;
    show_jamming(false);
}

// Switching the area off lets every player inside walk out of it.
void Jamming_Tower01::show_jamming(bool on) {
    show_lamp(on);
    Cable_Parts::set_area_enabled(this, "Jamming_Area", on);
    if (auto* animation = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        if (on) animation->play("Jamming");
        else animation->stop();
    }
    if (auto* waves = dynamic_cast<CanvasItem*>(get_node_or_null("Jamming_Sprite"))) waves->set_visible(on);
}

void Jamming_Tower01::recharge(Node* body) {
    // switch_on may return early, yet the pulse is still relayed, so a tower that is already on
    // does not block the cables behind it.
    switch_on();
    default_recharge(body);
}

void Jamming_Tower01::power_outage() {
    switch_off();
    Machine_Basic::power_outage();
}

// Indestructible and EMP-proof.
void Jamming_Tower01::shut_down() {}

}  // namespace ff::game

/*
 * Runs floor spikes as a small two-state machine held in has_Attack. A body in "Detect_Area" leads
 * through on_detected to attack, whose animation raises the blades and enables the hurt shape;
 * bodies met there go to on_hurt. The timer's end, a shutdown and death all lead to hide_torn,
 * which plays the reverse. switch_on and switch_off touch just the lamp and the detecting area,
 * never blades that are already out.
 */
#include "game/Building/Trap/Thorn01.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Bullet.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Thorn01)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{64, 16};
constexpr double MOVE_SECONDS = 0.1;
constexpr uint32_t CHARACTERS = L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY);

AnimationPlayer* animation(const Node* spikes) {
    return dynamic_cast<AnimationPlayer*>(spikes->get_node_or_null("AnimationPlayer"));
}
Timer* timer(const Node* spikes) { return dynamic_cast<Timer*>(spikes->get_node_or_null("Timer")); }

// The spikes rise (or sink) and the hurt area comes into play (or leaves it).
AnimationRef move(bool out) {
    auto anim = std::make_shared<Animation>();
    anim->length = MOVE_SECONDS;
    const int rise = anim->add_value_track("Spikes", "position");
    // Y grows downward, so out means -16: "Attack" moves the blades from 0 to -16 in 0.1 seconds
    // and "Hide" brings them back.
    anim->insert_value_key(rise, 0, Variant(Vector2{0, out ? 0.0 : -SIZE.y}));
    anim->insert_value_key(rise, MOVE_SECONDS, Variant(Vector2{0, out ? -SIZE.y : 0.0}));
    // A discrete track, as a flag has no values in between. Its single key at time 0 makes the
    // blades hurt from the start of the rise and stop hurting at the start of the sinking.
    const int hurt = anim->add_value_track("Hurt_Area/CollisionShape2D", "disabled", Animation::UPDATE_DISCRETE);
    anim->insert_value_key(hurt, 0, Variant(!out));
    return anim;
}

Area* add_area(Node* spikes, const char* name, Vector2 size, double y) {
    auto* area = spikes->add_new<Area>(name);
    // On no layer, the area detects others by its mask without being found itself.
    area->set_collision_layer(0);
    area->set_position({0, y});
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
    return area;
}
}  // namespace

void Thorn01::bind(ClassInfo& c) {
    c.property("Power", &Thorn01::Power);
    c.property("Hurt_Direction", &Thorn01::Hurt_Direction);
    c.property("has_Attack", &Thorn01::has_Attack);
    c.method("attack", &Thorn01::attack, CALL_SCRIPT);
    c.method("hide_torn", &Thorn01::hide_torn, CALL_SCRIPT);
}

Node* Thorn01::build() {
    auto* spikes = new Thorn01();
    add_machine_parts(spikes, "Picture/Building/Trap/Thorn01.png", SIZE);
    auto* blades = spikes->add_new<Sprite>("Spikes");
    blades->set_texture_path("Picture/Building/Trap/Thorn01_Spikes.png");
    // Drawn behind the base, which hides the blades while they are sunk.
    blades->set_z_index(-1);
    // 24 high around y = -20, so it covers -32 to -8, from the top of the base upward.
    add_area(spikes, "Detect_Area", {SIZE.x, 24}, -SIZE.y / 2 - 12)->set_collision_mask(CHARACTERS);
    // 56 by 16 around y = -16, covering -24 to -8; it is 4 px narrower than the base on each side.
    Area* hurt = add_area(spikes, "Hurt_Area", {SIZE.x - 8, SIZE.y}, -SIZE.y);
    // Props are hurt too, though they can't set the spikes off: "Detect_Area" does not look for
    // them.
    hurt->set_collision_mask(CHARACTERS | L::bit(L::PROP));
    // The same state "Hide" ends in. No animation has played yet, so without this the sunken
    // spikes would hurt from the start.
    dynamic_cast<CollisionShape*>(hurt->get_node("CollisionShape2D"))->set_disabled(true);
    auto* player = spikes->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Attack", move(true));
    player->add_animation("Hide", move(false));
    spikes->add_new<Timer>("Timer", OUT_SECONDS, true);
    return spikes;
}

Thorn01::Thorn01() { set_name("Thorn01"); }

void Thorn01::_ready() {
    Machine_Basic::_ready();
    watch_area("Detect_Area", [this](Node* body) { on_detected(body); }, [](Node*) {});
    watch_area("Hurt_Area", [this](Node* body) { on_hurt(body); }, [](Node*) {});
    if (Timer* t = timer(this)) t->signal_timeout.connect(this, [this] { hide_torn(); });
    // Detection waits for switch_on, so spikes without power ignore steps.
    Cable_Parts::set_area_enabled(this, "Detect_Area", false);
}

void Thorn01::on_detected(Node* body) {
    if (body->is_in_group("Character") && Bullet::camp_of(body, Camp) != Camp) attack();
}

// Whatever enters while they are out is hurt, of either side.
void Thorn01::on_hurt(Node* body) {
    Bullet::call_if_present(body, "hurt", Array{Power, Hurt_Direction, 0, 1.0});
}

void Thorn01::attack() {
    // A second step while they are out does not restart the timer; they sink OUT_SECONDS after the
    // first.
    if (has_Attack || is_Dead) return;
    has_Attack = true;
    if (AnimationPlayer* player = animation(this)) player->play("Attack");
    if (Timer* t = timer(this)) t->start();
}

void Thorn01::hide_torn() {
    // Several callers end here, and after a shutdown the timer may still fire. Without this test
    // "Hide" would play on sunken blades and make them jump up to its first key at -16.
    if (!has_Attack) return;
    has_Attack = false;
    if (AnimationPlayer* player = animation(this)) player->play("Hide");
}

void Thorn01::switch_on() {
    // is_Closed means switched off. A repeated pulse stops here, and dead spikes can't be powered
    // again.
    if (!is_Closed || is_Dead) return;
    is_Closed = false;
    show_lamp(true);
    Cable_Parts::set_area_enabled(this, "Detect_Area", true);
}

void Thorn01::switch_off() {
    // The timer is left running, since it is what brings blades that are out back down.
    if (is_Closed) return;
    is_Closed = true;
    show_lamp(false);
    Cable_Parts::set_area_enabled(this, "Detect_Area", false);
}

void Thorn01::recharge(Node* body) { switch_on_and_relay(body); }
void Thorn01::power_outage() { switch_off_and_outage(); }

void Thorn01::shut_down() {
    if (!Activated) return;
    emp_shut_down();
    hide_torn();
}

// The parameter hides the member Power: this is the damage taken, not the damage the spikes deal.
void Thorn01::damage(int Power) { plain_damage(Power); }

void Thorn01::dead() {
    if (is_Dead) return;
    die("dead", {0, EXPLODE_BELOW});
    // hide_torn tests has_Attack and not is_Dead, so blades that are out still sink after the
    // death, while attack refuses from then on.
    hide_torn();
}

}  // namespace ff::game

/*
 * Makes a small prop whose trip sensor starts disabled and is switched on by a timer. The first
 * character to enter the armed sensor falls, gets the buff as a child node and breaks the
 * dropping. dead can also be called by name from elsewhere; broken_ is shared by both paths, so
 * the break happens once.
 */
#include "game/Prop/Shit/Shit.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shit)

namespace {
constexpr Vector2 SIZE{16, 8};
// Wider and taller than the body by 8, so the sensor reaches 4 past each edge.
constexpr Vector2 TRIP_SIZE{24, 16};
}  // namespace

void Shit::bind(ClassInfo& c) {
    c.property("Buff", &Shit::Buff);
    c.property("Break_Effect", &Shit::Break_Effect);
    c.method("dead", &Shit::dead, CALL_SCRIPT);
}

Node* Shit::build() {
    namespace L = Collision_Layers;
    auto* dropping = new Shit();
    add_body_parts(dropping, "Picture/Prop/Shit/Shit.png", SIZE);
    auto* sensor = dropping->add_new<Area>("Trip_Area");
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::CHICK));
    auto* shape = sensor->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(TRIP_SIZE));
    // A dropping fresh from the burst trips nobody.
    shape->set_disabled(true);
    dropping->add_new<Timer>("Arm_Timer", ARM_SECONDS, true, true);
    return dropping;
}

Shit::Shit() {
    set_name("Shit");
    Name = "Shit";
}

// The children are looked up by the names build gave them; a missing one leaves its signal
// unconnected.
void Shit::_ready() {
    Network_Rigidbody::_ready();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Arm_Timer"))) timer->signal_timeout.connect(this, &Shit::arm);
    if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Trip_Area"))) sensor->signal_body_entered.connect(this, &Shit::trip);
}

void Shit::arm() {
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("Trip_Area/CollisionShape2D"))) shape->set_disabled(false);
}

// broken_ is tested first because more bodies may enter before the queued removal takes effect.
// The group decides who falls; the cast is needed only for the sound, so a member of the group
// that is no Character_basics still falls.
void Shit::trip(Node* body) {
    if (broken_ || !body || !body->is_in_group("Character")) return;
    auto* character = dynamic_cast<Character_basics*>(body);
    if (character && character->Audio_System) character->Audio_System->play_effect_sound(TRIP_SOUND);
    body->call("fall_down");
    // A missing buff scene costs only the buff: the fall and the splatter still happen.
    if (!SceneRegistry::get().has(Buff))
        log_info(cat("增益场景 ", Buff, " 不存在，", body->get_name(), " 不会被粘上"));
    else if (Node* buff = SceneRegistry::get().instance(Buff))
        body->add_child(buff);
    dead();
}

void Shit::dead() {
    if (broken_) return;
    // Set before the effect is spawned, so a repeated call ends at the check above.
    broken_ = true;
    Global::spawn_in_scene(Break_Effect, get_global_position(), Vector2(), true, this);
    queue_free();
}

}  // namespace ff::game

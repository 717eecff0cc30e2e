/*
 * Runs a solid wooden barrier that pricks characters at its edge and wears down under hits. A
 * local hit enters by damage(), which clients drop, while the host's message enters at
 * real_damage(); from there both take the same path through the power check, Health and the bar to
 * dead(). Pricking is separate from this and hangs on the hurt area's signal alone. dead() leaves
 * the node in place until its fade has ended.
 */
#include "game/Building/Trap/Wood_Thorn.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Building/Trap/Trap_Power.h"
#include "game/Character/Character_basics.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Thorn)

namespace F = Furniture_Parts;

namespace {
constexpr Vector2 PRICK_DIRECTION{0, -1};
constexpr Vector2 HURT_REACH{8, 8};
constexpr double BAR_ABOVE = 28;
}  // namespace

void Wood_Thorn::bind(ClassInfo& c) {
    c.property("Power", &Wood_Thorn::Power);
    c.property("Health", &Wood_Thorn::Health);
    c.property("is_Dead", &Wood_Thorn::is_Dead);
    c.property("Break_Effect", &Wood_Thorn::Break_Effect);
    c.method("damage", &Wood_Thorn::damage, CALL_SCRIPT);
    c.method("real_damage", &Wood_Thorn::real_damage, CALL_FROM_HOST);
    c.method("dead", &Wood_Thorn::dead, CALL_FROM_HOST);
    c.method("increase_temperature", &Wood_Thorn::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Wood_Thorn::reduce_temperature, CALL_SCRIPT);
}

Wood_Thorn::Wood_Thorn() { set_name("Wood_Thorn"); }

Node* Wood_Thorn::build() {
    namespace L = Collision_Layers;
    auto* thorn = new Wood_Thorn();
    for (const char* g : {"Prop", "Wood", "Combustible"}) thorn->add_to_group(g);
    thorn->set_collision_layer(L::bit(L::GROUND));
    F::add_sprite(thorn, "Sprite", "Picture/Building/Trap/Wood_Thorn.png");
    thorn->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    // The area is 96 + 8 by 32 + 8, which is 4 beyond the solid shape on each side. The solid
    // shape stops a character at its edge, so an area of the same size would hardly be entered.
    auto* hurt = F::add_area(thorn, "Hurt_Area", SIZE + HURT_REACH, F::character_layers());
    hurt->monitoring = true;
    Machine_HP* bar = Machine_HP::build();
    bar->set_position({0, -BAR_ABOVE});
    thorn->add_child(bar);
    F::add_temperature(thorn, false);
    auto* player = thorn->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("damage", fade_animation("Sprite", Bricks_Basic::HURT_SECONDS, 0.5, 1));
    player->add_animation("dead", fade_animation("Sprite", Bricks_Basic::BREAK_SECONDS, 1, 0));
    return thorn;
}

void Wood_Thorn::_ready() {
    StaticBody::_ready();
    // Filled here and not in build(), so that a Health set on the node after building is the one
    // the bar shows.
    if (auto* bar = dynamic_cast<Machine_HP*>(get_node_or_null("Machine_HP"))) bar->set_HP(Health);
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) Bricks_Basic::tint_at_night(sprite);
    if (auto* hurt = dynamic_cast<Area*>(get_node_or_null("Hurt_Area")))
        hurt->signal_body_entered.connect(this, &Wood_Thorn::prick);
}

void Wood_Thorn::prick(Node* body) {
    auto* who = dynamic_cast<Character_basics*>(body);
    // prick() checks is_Dead because the barrier stays in the tree while it fades, and a body can
    // still enter the area then.
    if (!who || is_Dead || !who->is_in_group("Character")) return;
    who->hurt(Power, PRICK_DIRECTION, 0, 1);
}

void Wood_Thorn::damage(int power) {
    if (NetWorkManager::is_client()) return;
    real_damage(power);
}

void Wood_Thorn::real_damage(int power) {
    // The power is checked before host_decides() is handed it, so a power outside the range
    // neither goes further nor changes Health.
    if (is_Dead || !Trap_Power::fits(power, this, "real_damage")) return;
    if (!F::host_decides(this, "real_damage", Array{int64_t(power)})) return;
    Health -= power;
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("damage");
    if (auto* bar = dynamic_cast<Machine_HP*>(get_node_or_null("Machine_HP"))) bar->reduce_HP(power);
    // Health may pass below zero: from 8, three hits of 3 leave 5, 2 and -1, and the last one
    // calls dead().
    if (Health <= 0) dead();
}

void Wood_Thorn::dead() {
    if (is_Dead || !F::host_decides(this, "dead", Array())) return;
    is_Dead = true;
    F::set_shape_later(this, "CollisionShape2D", false);
    if (Node* effect = Global::spawn_in_scene(Break_Effect, get_global_position(), {}, true, this))
        effect->set("Sound_ID", int64_t(BREAK_SOUND));
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (!player) {
        queue_free();
        return;
    }
    // Connected only now, because the end of a "damage" fade raises the same signal and would free
    // a barrier that still stands. It comes before play() so that the end of "dead" is not missed.
    player->signal_animation_finished.connect(this, [this](const String&) { queue_free(); }, CONNECT_ONESHOT);
    player->play("dead");
}

void Wood_Thorn::increase_temperature(int value) { Temperature_System::pass_to_node(this, "increase_temperature", value); }
void Wood_Thorn::reduce_temperature(int value) { Temperature_System::pass_to_node(this, "reduce_temperature", value); }

}  // namespace ff::game

/*
 * Pushes its wearer upward while lit, and decides when to light and when to go out. Each physics
 * step first lets the control method for the kind of wearer call launch or shut_down, then thrusts
 * if is_Launched is set. launch holds the conditions and sends the message; launch_real applies
 * the start and is also the remote entry. A running Fuel_Timer calls Consume_fuel, which lowers
 * Prop_HP for a player, and at zero the next thrust shuts the jet down. A cooldown counted from
 * the launch keeps it from being relit at once.
 */
#include "game/Prop/Equipment/Jetpack/Jetpack.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Visual.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_HP_Bar.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Jetpack)

namespace {
constexpr Vector2 BAR_OFFSET{0, 14};
constexpr Vector2 FLAME_POINT{0, 14};
constexpr Vector2 REVEAL_SIZE{96, 96};
constexpr double LAUNCH_SECONDS = 0.2;
// A short downward jet of sparks from the nozzle.
constexpr int FLAME_AMOUNT = 24;
constexpr double FLAME_LIFETIME = 0.3;
constexpr double FLAME_SPREAD = 12;
constexpr double FLAME_SPEED = 120;
constexpr double FLAME_SIZE = 3;
using Dir_V = Character_basics::Dir_V_Map;
}  // namespace

void Jetpack::bind(ClassInfo& c) {
    using J = Jetpack;
    c.property("Speedup", &J::Speedup);
    c.property("Max_Speed", &J::Max_Speed);
    c.property("Max_Fly_Speed", &J::Max_Fly_Speed);
    c.property("Speed", &J::Speed);
    c.property("NPC_Fly_Dis_y", &J::NPC_Fly_Dis_y);
    c.property("is_Launched", &J::is_Launched);
    c.property("in_Launch_Cooldown", &J::in_Launch_Cooldown);
    c.property("is_Chick", &J::is_Chick);
    c.method("launch", &J::launch, CALL_SCRIPT);
    // A player's launch comes from its own machine, an AI's from the host.
    c.method("launch_real", &J::launch_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("shut_down", &J::shut_down, CALL_FROM_HOST);
    c.method("Consume_fuel", &J::Consume_fuel, CALL_SCRIPT);
}

Node* Jetpack::build() {
    auto* jet = new Jetpack();
    jet->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Jetpack.png");
    auto* flame = jet->add_new<CPUParticles>("Flame");
    flame->set_position(FLAME_POINT);
    flame->set_amount(FLAME_AMOUNT);
    flame->set_lifetime(FLAME_LIFETIME);
    flame->direction = {0, 1};
    flame->spread = FLAME_SPREAD;
    flame->initial_velocity = FLAME_SPEED;
    flame->scale_amount = FLAME_SIZE;
    flame->set_color_ramp({{0, Color(1, 0.9, 0.4, 1)}, {1, Color(1, 0.3, 0.1, 0)}});
    flame->set_emitting(false);
    auto* light = jet->add_new<Light2D>("Light2D");
    light->set_position(FLAME_POINT);
    light->set_enabled(false);
    jet->add_new<Timer>("Fuel_Timer", FUEL_TICK);
    jet->add_new<Timer>("Launch_Cooldown_Timer", LAUNCH_COOLDOWN, true);
    jet->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("launch", fade_animation("Flame", LAUNCH_SECONDS, 0, 1));
    // Hidden characters whose body area meets it count as lit, as by a loud shot.
    auto* reveal = jet->add_new<Area>("Invisible_Detect_Area");
    reveal->add_to_group("Invisible_Detect_Area");
    // The area looks for nothing itself; it is there for others to detect. Its shape is disabled
    // until light_reveal turns it on for the length of a burn.
    reveal->monitoring = false;
    reveal->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(REVEAL_SIZE))->set_disabled(true);
    Equipment_HP_Bar::add_to(jet, BAR_OFFSET);
    return jet;
}

Jetpack::Jetpack() {
    set_name("Jetpack");
    Prop_Name = "Jetpack";
    Prop_Data_Index = "L4";
    Prop_HP = 100;
}

// Both timers are only connected here; launch_real starts them.
void Jetpack::_ready() {
    Equipment_Basic::_ready();
    if (auto* fuel = dynamic_cast<Timer*>(get_node_or_null("Fuel_Timer")))
        fuel->signal_timeout.connect(this, &Jetpack::Consume_fuel);
    if (auto* cooldown = dynamic_cast<Timer*>(get_node_or_null("Launch_Cooldown_Timer")))
        cooldown->signal_timeout.connect(this, &Jetpack::end_cooldown);
}

void Jetpack::activate() {
    Character_basics* o = owner();
    if (!o) return;
    // The host steers an enemy's jetpack; a client's copy only shows it.
    if (dynamic_cast<Character_Enemy*>(o) && NetWorkManager::is_client()) set_physics_process(false);
    const auto* ai = dynamic_cast<const AI_Character*>(o);
    if (ai && ai->Name == "Ninja_Cat") NPC_Fly_Dis_y = NINJA_FLY_DIS_Y;
    auto* player = dynamic_cast<Character_Player_Control*>(o);
    // The local player lights the jet with a jump that can no longer be a double jump. A network
    // player's copy is not connected and waits for launch_real.
    if (player && !player->is_Network_Player) player->signal_double_jump_fail.connect(this, &Jetpack::launch);
    is_Chick = o->is_in_group("Chick");
    if (Equipment_HP_Bar* bar = hp_bar()) bar->set_HP(Max_Prop_HP, Prop_HP);
    paint_charges();
}

// Steering comes before thrust, so a launch decided in this step already pushes in it, and a
// shutdown stops the push at once. The player test comes first; a wearer that is neither player,
// chick nor enemy gets no steering.
void Jetpack::_physics_process(double delta) {
    if (Character_basics* o = owner()) {
        if (dynamic_cast<Character_Player_Basic*>(o))
            player_control();
        else if (is_Chick)
            chick_control();
        else if (dynamic_cast<Character_Enemy*>(o))
            enemy_control();
        if (is_Launched) thrust();
    }
    Equipment_Basic::_physics_process(delta);
}

// Only ever puts the jet out: a player's launch comes from the signal, and the burn lasts as long
// as the vertical intent is up.
void Jetpack::player_control() {
    const Character_basics* o = owner();
    if (o && o->Move_Dir_V != Dir_V::Up) shut_down();
}

void Jetpack::chick_control() {
    const Character_basics* o = owner();
    if (!o) return;
    // Runs on every step, which is fine because launch returns while the jet is lit and shut_down
    // while it is not.
    if (o->Move_Dir_V == Dir_V::Up)
        launch();
    else
        shut_down();
}

// The enemy climbs while its target is above the point NPC_Fly_Dis_y under the jetpack.
void Jetpack::enemy_control() {
    auto* enemy = dynamic_cast<Character_Enemy*>(owner());
    if (!enemy) return;
    // Y grows downward. With the jetpack at y 300 and a distance of 100, a target at 380 is within
    // reach and one at 420 is not. An enemy without a Visual counts as out of reach.
    const bool reachable = enemy->Visual && enemy->Visual->Target_Pos.y <= get_global_position().y + NPC_Fly_Dis_y;
    if (enemy->in_Attacking && reachable) {
        // The jump comes before the launch because launch refuses a wearer on the floor. If the
        // floor is still reported in this step, a later one tries again.
        enemy->jump();
        launch();
    } else {
        shut_down();
    }
}

// The push grows by Speedup per step up to Max_Speed. With a Speedup of 2 and a Speed of 0, the
// first three steps take 2, 4 and 6 off Velocity.y, upward being negative. The caller has checked
// the owner.
void Jetpack::thrust() {
    Character_basics* o = owner();
    if (Prop_HP <= 0 || o->is_Climbing_Ladder) {
        shut_down();
        return;
    }
    // Tested before the push, so the last one may carry the wearer past Max_Fly_Speed by up to its
    // own strength. Beyond that the jet stays lit but adds nothing.
    if (o->Velocity.y < -Max_Fly_Speed) return;
    Speed = std::min(Speed + Speedup, Max_Speed);
    o->Velocity.y -= Speed;
}

// Every condition for starting is checked here; launch_real repeats none, so the receiving
// machines follow this decision. A player must also be in the NORMAL state, an AI outside any
// special status. A player's launch is told to the others, an AI's to the clients.
void Jetpack::launch() {
    Character_basics* o = owner();
    if (!o || is_Launched || Prop_HP <= 0 || o->on_Floor || o->is_Climbing_Ladder || in_Launch_Cooldown) return;
    if (auto* player = dynamic_cast<Character_Player_Basic*>(o)) {
        if (player->state != Character_Player_Basic::NORMAL) return;
        tell_others("launch_real");
    } else {
        const auto* ai = dynamic_cast<const AI_Character*>(o);
        if (ai && ai->in_Special_Status) return;
        tell_clients("launch_real");
    }
    launch_real();
}

void Jetpack::launch_real() {
    show_flame(true);
    if (auto* fuel = dynamic_cast<Timer*>(get_node_or_null("Fuel_Timer"))) fuel->start();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("launch");
    is_Launched = true;
    Character_basics* o = owner();
    if (o && o->Audio_System) {
        o->Audio_System->play_effect_sound(LAUNCH_SOUND);
        if (!o->is_in_group("Ally")) o->Audio_System->play_effect_sound(ENEMY_LAUNCH_SOUND);
    }
    light_reveal(true);
    // The cooldown starts with the launch and not with the shutdown, so a burn longer than it can
    // be followed by another at once.
    in_Launch_Cooldown = true;
    if (auto* cooldown = dynamic_cast<Timer*>(get_node_or_null("Launch_Cooldown_Timer"))) cooldown->start();
}

void Jetpack::shut_down() {
    // The controls call this on step after step; returning here keeps the message, and the
    // stopping of the wearer's sound, to the one call that really ends a burn.
    if (!is_Launched) return;
    // Another machine's player flies by its own machine's word, not the host's copy.
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    if (!player || !player->is_Network_Player) tell_clients("shut_down");
    show_flame(false);
    if (auto* fuel = dynamic_cast<Timer*>(get_node_or_null("Fuel_Timer"))) fuel->stop();
    is_Launched = false;
    stop_owner_sound();
    light_reveal(false);
}

void Jetpack::end_cooldown() { in_Launch_Cooldown = false; }

// One tick costs one charge, so 100 charges last 100 ticks of burning. A wearer that is not a
// player returns first and burns nothing here. Reaching zero does not stop the jet in this method;
// thrust sees it on its next step.
void Jetpack::Consume_fuel() {
    if (!is_Player) return;
    Prop_HP = std::max(Prop_HP - 1, 0);
    reduce_field();
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
    paint_charges();
}

void Jetpack::update_HP() {
    Equipment_Basic::update_HP();
    paint_charges();
}

// Only launch_real is tied to the owner's machine; this check lets other methods through.
bool Jetpack::remote_call_allowed(const String& method, int sender) const {
    return method != "launch_real" || sent_by_owner(sender);
}

void Jetpack::show_flame(bool on) {
    if (auto* flame = dynamic_cast<CPUParticles*>(get_node_or_null("Flame"))) flame->set_emitting(on);
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light2D"))) light->set_enabled(on);
}

// Hidden characters can be lit by the jet only while this shape is enabled, so launch_real and
// shut_down switch it along with the flame.
void Jetpack::light_reveal(bool on) {
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("Invisible_Detect_Area/CollisionShape2D")))
        shape->set_disabled(!on);
}

// Stops the wearer's whole sound player, as the launch sounds were started on it and not on the
// jetpack.
void Jetpack::stop_owner_sound() {
    Character_basics* o = owner();
    if (o && o->Audio_System) o->Audio_System->stop();
}

// Taken off or gone with the owner: the flame's roar must not outlive it.
void Jetpack::_exit_tree() {
    stop_owner_sound();
    Equipment_Basic::_exit_tree();
}

}  // namespace ff::game

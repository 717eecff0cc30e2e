/*
 * Lets a worn balloon take over its wearer's vertical movement until it is folded, popped or
 * removed. activate ties the wearer's signals to switch_, turn_on and turn_off, which check
 * whether this machine may decide, apply the change and tell the others. The _real methods apply
 * it without asking, since they are also what arrives from another machine. While flying_ is set,
 * each physics step eases the wearer's vertical speed toward a target. A pop goes through hit,
 * which sets is_Dead, and that blocks opening until refill clears it. Every way out passes through
 * restore_owner, which gives back gravity and top speed.
 */
#include "game/Prop/Equipment/Fire_Balloon/Fire_Balloon.h"

#include "engine/audio/AudioEvents.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Fire_Balloon)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 BALLOON_POINT{0, -40};
constexpr Vector2 BALLOON_SIZE{40, 48};
constexpr double ANIMATION_SECONDS = 0.3;
constexpr double DEFAULT_RECHARGE = 8;
using Dir_V = Character_basics::Dir_V_Map;
}  // namespace

void Fire_Balloon::bind(ClassInfo& c) {
    using F = Fire_Balloon;
    c.property("Max_Speed", &F::Max_Speed);
    c.property("NPC_Fly_Dis_y", &F::NPC_Fly_Dis_y);
    c.property("is_Launched", &F::is_Launched);
    c.property("is_Dead", &F::is_Dead);
    c.property("is_Melee_Enemy", &F::is_Melee_Enemy);
    // The script name is a C++ keyword, so the method behind it carries a trailing underscore.
    c.method("switch", &F::switch_, CALL_SCRIPT);
    c.method("turn_on", &F::turn_on, CALL_SCRIPT);
    c.method("turn_off", &F::turn_off, CALL_SCRIPT);
    // The owner's machine opens and folds it for the others.
    c.method("trun_on_real", &F::trun_on_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("turn_off_real", &F::turn_off_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("hit", &F::hit, CALL_FROM_HOST);
}

Node* Fire_Balloon::build() {
    auto* item = new Fire_Balloon();
    item->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Fire_Balloon.png");
    auto* balloon = item->add_new<Sprite>("Balloon");
    balloon->set_texture_path("Picture/Prop/Equipment/Fire_Balloon_Up.png");
    balloon->set_position(BALLOON_POINT);
    balloon->hide();
    item->add_new<Sprite>("Balloon_Off")->set_texture_path("Picture/Prop/Equipment/Fire_Balloon_Off.png");
    auto* sensor = item->add_new<Area>("Hit_Area");
    // On no layer itself, the sensor is not found by others; it only looks for areas on the ATTACK
    // layer. It starts switched off and works while the balloon is open.
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(L::bit(L::ATTACK));
    sensor->monitoring = false;
    sensor->set_position(BALLOON_POINT);
    sensor->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BALLOON_SIZE));
    auto* player = item->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Turn_On", fade_animation("Balloon", ANIMATION_SECONDS, 0, 1));
    player->add_animation("Explode", fade_animation("Balloon", ANIMATION_SECONDS, 1, 0));
    item->add_new<Timer>("AI_Recharge_Timer", DEFAULT_RECHARGE, true);
    return item;
}

Fire_Balloon::Fire_Balloon() {
    set_name("Fire_Balloon");
    Prop_Name = "Fire_Balloon";
    Prop_Data_Index = "L12";
    Prop_HP = 1;
}

// The recharge time comes from the item's data row; with no data, or no such entry in the row, the
// timer gets 8 seconds. The timer is not started here: hit does that for a wearer that is not a
// player.
void Fire_Balloon::_ready() {
    Equipment_Basic::_ready();
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(Prop_Data_Index) : Dictionary();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("AI_Recharge_Timer"))) {
        timer->wait_time = row.get("Recharge_Time", DEFAULT_RECHARGE).as_float();
        timer->signal_timeout.connect(this, &Fire_Balloon::recharge);
    }
    if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Hit_Area")))
        sensor->signal_area_entered.connect(this, &Fire_Balloon::on_area_entered);
}

// Picks what opens the balloon by the kind of wearer. A network player's copy connects nothing,
// because its opening and folding arrive as remote calls. Without an owner nothing is connected.
void Fire_Balloon::activate() {
    Character_basics* o = owner();
    if (!o) return;
    if (auto* player = dynamic_cast<Character_Player_Basic*>(o)) {
        auto* local = dynamic_cast<Character_Player_Control*>(player);
        if (!local || local->is_Network_Player) return;
        local->signal_interact_pressed.connect(this, &Fire_Balloon::switch_);
        local->signal_character_dead.connect(this, &Fire_Balloon::turn_off);
        return;
    }
    auto* enemy = dynamic_cast<Character_Enemy*>(o);
    if (!enemy) {
        if (o->is_in_group("Ally")) o->signal_try_to_jump.connect(this, &Fire_Balloon::turn_on);
    } else if (enemy->Name == "Ninja_Cat") {
        // The aiming point moves up from 140 to 20 px under the balloon, so this enemy stops
        // climbing only when it is nearly level with its target.
        NPC_Fly_Dis_y = NINJA_FLY_DIS_Y;
        is_Melee_Enemy = true;
        enemy->signal_try_to_jump.connect(this, &Fire_Balloon::turn_on);
    } else {
        enemy->signal_alert.connect(this, &Fire_Balloon::turn_on);
    }
}

bool Fire_Balloon::decides_here() const {
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    return player ? !player->is_Network_Player : acts_here();
}

// Folding is allowed at any time, opening only off the floor. A popped balloon reaches turn_on
// too, and is refused there by is_Dead.
void Fire_Balloon::switch_() {
    const Character_basics* o = owner();
    if (is_Launched)
        turn_off();
    else if (o && !o->on_Floor)
        turn_on();
}

// All the conditions for opening are checked here and not in trun_on_real, so a copy that receives
// the message follows it without judging again. The is_Launched test also keeps repeated signals
// from opening it twice.
void Fire_Balloon::turn_on() {
    if (is_Dead || is_Launched || !owner() || !decides_here()) return;
    trun_on_real();
    tell_others("trun_on_real");
}

void Fire_Balloon::trun_on_real() {
    Character_basics* o = owner();
    if (!o) return;
    // An enemy may be standing when it is alerted, so it is made to jump before the lift begins.
    if (dynamic_cast<Character_Enemy*>(o)) o->jump();
    is_Launched = true;
    show_folded(false);
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Turn_On");
    o->MaxSpeed = Max_Speed;
    o->Gravity = 0;
    flying_ = true;
    // A wearer still on the floor at this moment starts with false; otherwise the first step of
    // fly would take the floor for a landing and fold the balloon at once.
    left_floor_ = !o->on_Floor;
    if (o->Audio_System) o->Audio_System->play_effect_sound(TURN_ON_SOUND);
    switch_sensor("Hit_Area", true);
}

void Fire_Balloon::turn_off() {
    if (!is_Launched || !decides_here()) return;
    turn_off_real();
    tell_others("turn_off_real");
}

// Undoes trun_on_real on this machine alone. If the balloon is popped, show_folded(false) leaves
// both pictures hidden instead of showing a folded one.
void Fire_Balloon::turn_off_real() {
    is_Launched = false;
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        player->play_backwards("Turn_On");
    restore_owner();
    show_folded(!is_Dead);
    Character_basics* o = owner();
    if (o && o->Audio_System) o->Audio_System->play_effect_sound(TURN_OFF_SOUND);
    switch_sensor("Hit_Area", false);
}

// The values come from the wearer's own originals, not from a copy taken at opening, so calling
// this twice does no harm. flying_ is cleared even when the owner is already gone.
void Fire_Balloon::restore_owner() {
    flying_ = false;
    if (Character_basics* o = owner()) {
        o->MaxSpeed = o->Original_Max_Speed;
        o->Gravity = o->Original_Gravity;
    }
}

void Fire_Balloon::_physics_process(double delta) {
    if (flying_ && owner()) fly();
    Equipment_Basic::_physics_process(delta);
}

// Chooses a vertical speed and moves a tenth of the way to it. An attacking enemy steers by its
// target's height and skips the landing check; everyone else folds the balloon on touching the
// floor after having left it. Without an intent up or down the aim stays at HOVER_SPEED, a slow
// sink. The caller has already made sure there is an owner.
void Fire_Balloon::fly() {
    Character_basics* o = owner();
    if (!o->on_Floor) left_floor_ = true;
    auto* enemy = dynamic_cast<Character_Enemy*>(o);
    double target = HOVER_SPEED;
    if (enemy && enemy->in_Attacking) {
        target = enemy_target_speed(o);
        // enemy_target_speed may have folded the balloon and restored gravity. The returned speed
        // is then void, and the wearer must be left to fall.
        if (!flying_) return;
    } else {
        if (o->on_Floor && left_floor_) {
            turn_off();
            return;
        }
        if (!enemy) {
            // Zeroed again on each step, so a gravity set elsewhere during the flight does not
            // outlast the next step.
            o->Gravity = 0;
            if (o->Move_Dir_V == Dir_V::Up) target = -Max_Speed;
            if (o->Move_Dir_V == Dir_V::Down) target = Max_Speed;
        }
    }
    // From rest with a target of -120, the speed becomes -12 after one step and -22.8 after two.
    // The share is taken per physics step and does not use the step's length.
    o->Velocity.y += (target - o->Velocity.y) * EASING;
}

// Up while the target is above the point NPC_Fly_Dis_y under the balloon,
// down while below it (a melee enemy drops instead), level at it.
double Fire_Balloon::enemy_target_speed(Character_basics* o) {
    // The cast is unchecked: fly calls this only after its own dynamic_cast has found an enemy.
    const auto* enemy = static_cast<Character_Enemy*>(o);
    // Y grows downward. With the balloon at y 300 and a distance of 140 the point is 440: a target
    // at 400 gives a climb at -120, one at 500 a descent at 120.
    const double point = get_global_position().y + NPC_Fly_Dis_y;
    // With no Visual to ask, the target counts as being exactly at the point, which gives a hover.
    const double target_y = enemy->Visual ? enemy->Visual->Target_Pos.y : point;
    if (target_y < point) return -Max_Speed;
    if (target_y == point) return HOVER_SPEED;
    // turn_off does nothing on a machine that does not decide for this enemy; such a copy goes on
    // sinking at Max_Speed until the message to fold reaches it.
    if (is_Melee_Enemy) turn_off();
    return Max_Speed;
}

void Fire_Balloon::on_area_entered(Node* area) {
    auto* bullet = dynamic_cast<Bullet*>(area);
    // Hits are judged where acts_here holds, even for a player's balloon that is opened and folded
    // on the player's own machine. The result goes out from hit.
    if (!bullet || !bullet->is_in_group("Bullet") || bullet->Camp == owner_camp() || !acts_here()) return;
    if (is_Launched && !is_Dead) hit();
}

// Pops the balloon here and on the clients. is_Launched is cleared directly, without turn_off, so
// the popping fade and sound play in place of the folding ones. A player's loss is booked on the
// backpack field, an AI's starts the recharge timer.
void Fire_Balloon::hit() {
    tell_clients("hit");
    is_Dead = true;
    Prop_HP = std::max(Prop_HP - 1, 0);
    paint_charges();
    is_Launched = false;
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Explode");
    Character_basics* o = owner();
    if (AudioEvents* audio = AudioEvents::get()) audio->post_event(POP_EVENT, o);
    switch_sensor("Hit_Area", false);
    if (is_Player) {
        reduce_field();
    } else if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("AI_Recharge_Timer"))) {
        timer->start();
    }
    restore_owner();
}

// Prop_HP is read only after the base class has handled the update. At zero the balloon stays
// popped.
void Fire_Balloon::update_HP() {
    Equipment_Basic::update_HP();
    if (Prop_HP > 0) refill();
}

// An AI's balloon popped at one charge is at 0 here, so this brings it back to 1.
void Fire_Balloon::recharge() {
    Prop_HP += 1;
    refill();
}

void Fire_Balloon::refill() {
    // Cleared before show_folded, which reads it to decide whether the open balloon may be seen.
    is_Dead = false;
    show_folded(!is_Launched);
    paint_charges();
}

// Two pictures give three states: folded shows only Balloon_Off, open shows only Balloon, and open
// while is_Dead shows neither.
void Fire_Balloon::show_folded(bool on) {
    if (auto* folded = dynamic_cast<CanvasItem*>(get_node_or_null("Balloon_Off"))) folded->set_visible(on);
    if (auto* balloon = dynamic_cast<CanvasItem*>(get_node_or_null("Balloon"))) balloon->set_visible(!on && !is_Dead);
}

// Only the opening and folding calls are tied to the owner's machine; this check lets other
// methods through.
bool Fire_Balloon::remote_call_allowed(const String& method, int sender) const {
    const bool owners = method == "trun_on_real" || method == "turn_off_real";
    return !owners || sent_by_owner(sender);
}

// Taken off or gone with the owner: the owner falls and runs as before.
void Fire_Balloon::_exit_tree() {
    // The local half is called directly: turn_off would do nothing on a machine that does not
    // decide, and the wearer there would stay weightless and slow.
    if (is_Launched) turn_off_real();
    Equipment_Basic::_exit_tree();
}

}  // namespace ff::game

/*
 * Two separate switches govern the bat: activation, which turns physics and the tree on by
 * distance to the players, and sleep, which a shot or a blow ends. A bite starts in attack, and
 * the animation then opens and closes the window in which attack_hurt may do harm. Blows enter
 * through hurt and go on to real_hurt except on a client's copy. Death hides the bat, switches it
 * off and leaves a corpse before the node itself is freed.
 */
#include "game/Character/Enemy/Enemy_Bat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/DeadBody.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/NPC_HP.h"
#include "game/Character/Visual.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Bat)

namespace {
// Removing an id that is not listed changes nothing, so deactivate can call this as often as it
// likes.
void unlist(ObjectId id) {
    Global* global = Global::get();
    if (!global) return;
    auto& list = global->Enemy_Activated_List;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

bool contains(const std::vector<ObjectId>& list, ObjectId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void Enemy_Bat::bind(ClassInfo& c) {
    using B = Enemy_Bat;
    c.property("Camp", &B::Camp);
    c.property("Network_Control", &B::Network_Control);
    c.property("Enemy_Camp", &B::Enemy_Camp);
    c.property("is_Armed", &B::is_Armed);
    c.property("Metal_Level", &B::Metal_Level);
    c.property("Deadbody_Tex", &B::Deadbody_Tex);
    for (auto [name, member] : {std::pair{"is_Activated", &B::is_Activated}, {"in_Attack_Hurt", &B::in_Attack_Hurt}})
        c.property(name, member);
    // These two are bound to functions, not fields, so each read asks the temperature node afresh.
    c.property("is_Frozen", &B::is_Frozen);
    c.property("in_Burn", &B::in_Burn);
    c.method("activate", &B::activate, CALL_SCRIPT);
    c.method("deactivate", &B::deactivate, CALL_SCRIPT);
    // The three bite methods carry CALL_ANIMATION because keys in the "Attack" animation call them
    // by name.
    c.method("attack_hurt_begin", &B::attack_hurt_begin, CALL_SCRIPT | CALL_ANIMATION);
    c.method("attack_hurt_end", &B::attack_hurt_end, CALL_SCRIPT | CALL_ANIMATION);
    c.method("attack_finish", &B::attack_finish, CALL_SCRIPT | CALL_ANIMATION);
    c.method("real_hurt", &B::real_hurt, CALL_SCRIPT);
    c.method("hurt", &B::hurt, CALL_SCRIPT);
    c.method("Dead", &B::Dead, CALL_SCRIPT);
    c.method("dead_truly", &B::dead_truly, CALL_SCRIPT);
    c.method("discover_gunshots", &B::discover_gunshots, CALL_SCRIPT);
    c.method("EMP_shock", &B::EMP_shock, CALL_SCRIPT);
    c.method("trampled", &B::trampled, CALL_SCRIPT);
    for (auto [name, member] : {std::pair{"activate", &B::signal_activate}, {"deactivate", &B::signal_deactivate},
                                {"go_sleep", &B::signal_go_sleep}, {"awake", &B::signal_awake},
                                {"attack", &B::signal_attack}, {"character_dead", &B::signal_character_dead}})
        c.signal(name, member);
    c.signal("under_attack", &B::signal_under_attack);
}

void Enemy_Bat::_ready() {
    Fly_Enemy_Basic::_ready();
    AI = dynamic_cast<game::AI*>(get_node_or_null("AI"));
    // Ends the cooldown that attack_hurt_begin opens. The timer is made here and not in build, so
    // it exists only once the bat is ready.
    Attack_Cooldown_Timer = add_new<Timer>("Attack_Cooldown_Timer", Attack_Cooldown_Time, true);
    Attack_Cooldown_Timer->signal_timeout.connect(this, [this] { in_Attack_Cooldown = false; });
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Attack_Area"))) {
        area->signal_body_entered.connect(this, &Enemy_Bat::on_body_entered);
        area->signal_body_exited.connect(this, &Enemy_Bat::on_body_exited);
    }
    if (auto* body = dynamic_cast<Area*>(get_node_or_null("BodyArea")))
        body->signal_area_entered.connect(this, &Enemy_Bat::on_area_heard);
    if (NetWorkManager::get_online() && !Network_Control.empty())
        if (Node* control = SceneRegistry::get().instance(Network_Control)) add_child(control);
    // A client follows the host's activation through the control node, and its copy never bites.
    if (NetWorkManager::get_online())
        if (Node* control = SceneRegistry::get().instance("Network/Network_Enemy_Bat_Control")) add_child(control);
    if (NetWorkManager::is_client()) {
        is_Client_Character = true;
        disable_shape("Attack_Area/CollisionShape2D");
    } else {
        auto* check = add_new<Timer>("Activate_Timer", ACTIVATE_CHECK_SECONDS);
        check->signal_timeout.connect(this, &Enemy_Bat::activate_check);
        check->start();
    }
    // A full bar stays hidden until the first hit.
    if (auto* bar = dynamic_cast<NPC_HP*>(get_node_or_null("NPC_HP"))) {
        bar->hide();
        bar->set_HP(Health);
    }
    connect_trample_end();
    switch_off_body_shader();
    // The bat starts with physics and tree switched off and stays so until something calls
    // activate.
    deactivate();
    hide_enemy_infrared_mark();
    go_sleep();
}

bool Enemy_Bat::is_Frozen() const {
    // If the id no longer leads to a temperature node, the bat counts as not frozen. in_Burn works
    // the same way.
    const auto* heat = object_cast<game::Temperature_System>(Temperature_System);
    return heat && heat->is_Frozen;
}

bool Enemy_Bat::in_Burn() const {
    const auto* heat = object_cast<game::Temperature_System>(Temperature_System);
    return heat && heat->is_Burning;
}

// Asking for the animation that is already current does not restart it, so callers may repeat the
// request.
void Enemy_Bat::play_state(const char* name) {
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        if (player->get_current_animation() != name) player->play(name);
}

void Enemy_Bat::activate_check() {
    const Global* global = Global::get();
    // Stays false when there is no Global or no player, and the bat is then deactivated. A player
    // at 999 px activates it, one at exactly 1000 px does not.
    bool near = false;
    if (global)
        for (ObjectId id : global->carried_players())
            if (auto* player = object_cast<Node2D>(id))
                near = near || get_global_position().distance_to(player->get_global_position()) < ACTIVATE_RANGE;
    if (near) activate();
    else deactivate();
}

void Enemy_Bat::activate() {
    // The first test keeps the bat from being listed twice. The second matters because the check
    // timer goes on running between death and the freeing of the node.
    if (is_Activated || is_Dead) return;
    signal_activate.emit();
    is_Activated = true;
    if (AI) AI->activate();
    set_physics_process(true);
    if (Global* global = Global::get()) global->Enemy_Activated_List.push_back(get_instance_id());
}

// Runs in full every time: a far bat is told again each second.
void Enemy_Bat::deactivate() {
    signal_deactivate.emit();
    is_Activated = false;
    set_physics_process(false);
    if (AI) AI->deactivate();
    unlist(get_instance_id());
}

void Enemy_Bat::go_sleep() {
    if (is_Sleep) return;
    signal_go_sleep.emit();
    is_Sleep = true;
    Velocity = Vector2();
}

// Once only: a second call would turn the shape back and list the camps twice.
void Enemy_Bat::awake() {
    if (!is_Sleep) return;
    signal_awake.emit();
    is_Sleep = false;
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) {
        // The quarter turn makes the 14 by 10 hanging shape 10 wide and 14 high.
        shape->set_rotation(FLY_SHAPE_DEGREES * M_PI / 180);
        shape->set_position(FLY_SHAPE_AT);
    }
    // From here on the bat has enemies. The has test keeps out a camp that is already in the
    // array.
    for (int camp : {int(GameData::Ally), int(GameData::Enemy)})
        if (!Enemy_Camp.has(Variant(camp))) Enemy_Camp.append(Variant(camp));
}

// A sleeping bat wakes and turns to the sound, but an awake one listens only while patrolling, so
// a new shot does not pull it out of a fight. A special status blocks both, waking included.
void Enemy_Bat::discover_gunshots(Vector2 aim_pos) {
    if (in_Special_Status) return;
    if (is_Sleep) awake();
    else if (!in_Patrol) return;
    Aim = aim_pos;
    if (Visual) Visual->face_to_target(aim_pos);
    signal_discover_gunshots.emit();
    Dircetion = aim_pos.x > get_global_position().x ? 1 : -1;
}

void Enemy_Bat::attack() {
    signal_attack.emit();
    is_Attacking = true;
    in_Attack_Hurt = false;
    // Cleared so that bodies hurt by the last bite can be hurt by this one. The hurt window stays
    // shut until the animation calls attack_hurt_begin.
    Already_Attack_List.clear();
    play_state("Attack");
    play_sound(BITE_SOUND);
}

void Enemy_Bat::attack_hurt_begin() {
    in_Attack_Hurt = true;
    // The cooldown runs from the opening of the window, not from the end of the bite. A bite
    // interrupted before that moment costs no cooldown.
    in_Attack_Cooldown = true;
    if (Attack_Cooldown_Timer) Attack_Cooldown_Timer->start(Attack_Cooldown_Time);
}

// May be called many times while the window is open: Already_Attack_List limits each body to one
// hit per bite.
void Enemy_Bat::attack_hurt() {
    if (!in_Attack_Hurt) return;
    // Loops over a copy, since a hurt body may leave the area and make on_body_exited erase from
    // the list during the loop.
    for (ObjectId id : std::vector<ObjectId>(Attack_Body_List)) {
        auto* body = object_cast<Node2D>(id);
        if (!body || contains(Already_Attack_List, id)) continue;
        // Aims 32 px above the body's origin, then tilts the push upwards. With that point level
        // and to the right, (1, 0) becomes (1, -0.8).
        Vector2 dir = (body->get_global_position() - Vector2(0, 32) - get_global_position()).normalized();
        dir.y -= 0.8;
        Already_Attack_List.push_back(id);
        // Called by name, so the target's class need not be known here. The arguments follow the
        // order power, direction, type, force.
        body->call("hurt", {Variant(Power), Variant(dir), Variant(0), Variant(1.0)});
    }
}

void Enemy_Bat::attack_hurt_end() { in_Attack_Hurt = false; }

void Enemy_Bat::attack_finish() {
    is_Attacking = false;
    Already_Attack_List.clear();
}

void Enemy_Bat::interrupt_attack() {
    if (!is_Attacking) return;
    // Switching to "Fly" cuts off the remaining keys of the bite, so what they would do is done by
    // hand. Otherwise is_Attacking would stay true.
    attack_hurt_end();
    attack_finish();
    play_state("Fly");
}

void Enemy_Bat::hurt(int power, Vector2 direction, int type, double force) {
    if (is_Dead) return;
    // The signal goes out on every copy, but a client's copy stops there and loses no health by
    // this route.
    signal_under_attack.emit(power, direction, type, force);
    if (!is_Client_Character) real_hurt(power, direction, type, force);
}

// Normal, ice and melee blows bleed; an electric one only shocks; others miss.
void Enemy_Bat::lose_health(int power, int type) {
    // Only the health loss and the sound are skipped for other types: real_hurt still goes on to
    // the recoil and the interrupted bite.
    if (type < 0 || type > 3) return;
    Current_Health -= power;
    if (type != 1) play_bleeding_sound();
}

void Enemy_Bat::play_sound(uint32_t sound) {
    if (auto* effect = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) effect->play_sound(sound);
}

void Enemy_Bat::play_bleeding_sound() {
    if (!is_Dead) play_sound(BLEEDING_SOUND);
}

void Enemy_Bat::real_hurt(int power, Vector2 direction, int type, double force) {
    if (is_Dead) return;
    const Vector2 at = get_global_position();
    // A blow moving right came from the left, so a sleeper is told of a noise 10 px to its left,
    // which wakes it and turns it that way. An awake bat that sees no enemy just changes
    // direction.
    if (is_Sleep) discover_gunshots(at + Vector2(direction.x > 0 ? -10 : 10, 0));
    else if (!is_see_enemy && !in_Special_Status) Dircetion = direction.x > 0 ? -1 : 1;
    lose_health(power, type);
    show_health();
    if (Current_Health <= 0) {
        // Must be set before Dead, which hands the impulse to the corpse. A direction.x of 0.5
        // gives (100, -800) with the default y.
        Deadimpulse.x = 200 * direction.x;
        return Dead();
    }
    if (in_Dizzy) Dizzy_Time_Left -= DIZZY_TICKS_PER_HIT;
    // A surviving bat is thawed by the blow, whatever its type.
    if (auto* temperature = object_cast<game::Temperature_System>(Temperature_System)) temperature->unfreeze();
    recoil_force(direction - Vector2(0, 0.8), Force_Strength * force);
    interrupt_attack();
}

void Enemy_Bat::Dead() {
    if (is_Dead) return;
    // Set first, so that whatever the signal below sets off already finds the bat dead, and a
    // second call to Dead returns at once.
    is_Dead = true;
    signal_character_dead.emit();
    hide();
    disable_shape("CollisionShape2D");
    deactivate();
    // Goes to play_sound directly because play_bleeding_sound is silent once is_Dead is true.
    play_sound(BLEEDING_SOUND);
    switch_off_body_shader();
    leave_corpse();
    if (SceneRegistry::get().has(ENEMY_HIT)) Global::spawn_in_scene(ENEMY_HIT, get_global_position(), {}, false, this);
    // Sound_Effect is a child of the bat, so freeing the bat at once would take the sound's node
    // with it.
    auto* timer = add_new<Timer>("Dead_Timer", DEAD_FREE_SECONDS, true);
    timer->signal_timeout.connect(this, &Enemy_Bat::dead_truly);
    timer->start();
}

void Enemy_Bat::dead_truly() { queue_free(); }

// Deferred: a death inside a physics step may not change the world.
void Enemy_Bat::disable_shape(const char* path) {
    Node* node = get_node_or_null(path);
    if (!node) return;
    // The message carries the id, not the pointer: the shape may be gone when it runs, and the
    // cast then gives null.
    const ObjectId shape = node->get_instance_id();
    MessageQueue::get().push(shape, [shape] {
        if (auto* s = object_cast<CollisionShape>(shape)) s->set_disabled(true);
    });
}

void Enemy_Bat::leave_corpse() {
    auto* corpse = dynamic_cast<DeadBody*>(
        Global::spawn_in_scene(DEADBODY_SCENE, get_global_position(), Deadimpulse, true, this));
    if (corpse) corpse->set_deadbody(Deadbody_Tex, 0);
}

// A body with no camp is nobody's: prey like any other.
void Enemy_Bat::on_body_entered(Node* body) {
    // The property is looked up before it is read, as not every body has a Camp. Sharing the bat's
    // camp spares a body, so bats do not bite each other.
    if (body == this || (body->get_class_info().find_property("Camp") && body->get("Camp") == Variant(Camp))) return;
    if (!contains(Attack_Body_List, body->get_instance_id())) Attack_Body_List.push_back(body->get_instance_id());
}

// A shot is heard wherever it was fired from, by whoever.
void Enemy_Bat::on_area_heard(Node* area) {
    if (!area->is_in_group("Gunshots_Alert_Area")) return;
    if (auto* at = dynamic_cast<Node2D*>(area)) discover_gunshots(at->get_global_position());
}

void Enemy_Bat::on_body_exited(Node* body) {
    auto& list = Attack_Body_List;
    list.erase(std::remove(list.begin(), list.end(), body->get_instance_id()), list.end());
}

}  // namespace ff::game

/*
 * Drives an enemy from a single state value and one shared state timer, whose text tag says which
 * wait is running. Building hangs the parts under fixed names; _ready finds them, makes the
 * timers, arms the gun, counts the enemy in and leaves it asleep until activate. Each physics step
 * reads the rays, runs the current state's step, turns the body and then moves it. Changes of
 * state go through change_state, which consults the transition table, leaves the old state and
 * enters the new one, stopping the old wait on the way unless the enemy takes a ladder.
 */
#include "game/Character/Character_Enemy_State_Machine.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Visual.h"
#include "game/Dialogue/Enemy_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Enemy_State_Machine)

namespace L = Collision_Layers;
using FSM = Character_Enemy_State_Machine;

namespace {
// The origin lies at the feet and negative y is up, so the body spans y from -64 to 0 and shapes
// centred on it sit at -32.
constexpr Vector2 BODY_SIZE{32, 64};
constexpr Vector2 GUN_POSITION{0, -36};
constexpr Vector2 EMOJI_POSITION{0, -88};
constexpr Vector2 DIZZY_POSITION{0, -76};
constexpr double HP_BAR_LIFT = 8;
// The toes' ray looks one tile down from this far ahead; the wall ray reaches this far.
constexpr double FOOT_AHEAD = 32;
constexpr double UNDER_FOOT_LENGTH = 32;
// Measured from the middle of the body, which is 16 to either side, so the ray sees a wall 8
// beyond the body's edge.
constexpr double WALL_REACH = 24;
constexpr double FLASH_SECONDS = 0.1;
// The gun each Weapons value gives, by prop index.
constexpr const char* WEAPON_INDEX[] = {"W0", "W1", "W2"};

// The directional parts are laid out facing left, which agrees with the Walk_Direction of -1 set
// in _ready. face_step later flips them by name, so the names must stay in step with it.
void add_senses(Node* enemy) {
    auto* foot = enemy->add_new<RayCast>("Under_Foot_Detect");
    foot->set_position({-FOOT_AHEAD, -2});
    foot->cast_to = {0, UNDER_FOOT_LENGTH};
    foot->collision_mask = L::FOOTING_MASK;
    auto* wall = enemy->add_new<RayCast>("Wall_Detect");
    wall->set_position({0, -BODY_SIZE.y / 2});
    wall->cast_to = {-WALL_REACH, 0};
    // Ground alone counts as a wall, so other characters do not set is_on_Wall.
    wall->collision_mask = L::bit(L::GROUND);
    // Placed at gun height, which makes the aim from aim_ahead level with the muzzle point rather
    // than the feet.
    enemy->add_new<Node2D>("AimPosition")->set_position({-FSM::AIM_AHEAD, GUN_POSITION.y});
    enemy->add_new<Node2D>("GunPosition")->set_position(GUN_POSITION);
    auto* area = enemy->add_new<Area>("BodyArea");
    // On no layer, the area detects others without being found through a layer itself.
    area->set_collision_layer(0);
    // Ladders, smoke, gunshot circles and comrades: the groups and names decide.
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))->set_position({0, -BODY_SIZE.y / 2});
    // Enemies are in the mask beside local and network players, so the sight can also pick up
    // characters on the enemy layer.
    auto* sight = Visual::build(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY));
    sight->set_position({0, -BODY_SIZE.y * 0.6});
    enemy->add_child(sight);
}

void add_marks(Node* enemy) {
    AI_Character::add_dizzy_stars(enemy, DIZZY_POSITION);
    auto* blink = enemy->add_new<AnimationPlayer>("Blink_AnimationPlayer");
    blink->add_animation("blink", fade_animation("Body", FLASH_SECONDS, 0.3, 1));
    // Same length as the plain blink but starting from 0.5 rather than 0.3, so the shock flickers
    // more faintly.
    blink->add_animation("EMP", fade_animation("Body", FLASH_SECONDS, 0.5, 1));
    enemy->add_child(Emoji_System::build(EMOJI_POSITION));
    enemy->add_child(Enemy_Dialogue_System::build(EMOJI_POSITION));
    // The bar sits at y -72: the body's 64 plus a lift of 8.
    enemy->add_child(NPC_HP::build({0, -BODY_SIZE.y - HP_BAR_LIFT}));
}
}  // namespace

void Character_Enemy_State_Machine::bind(ClassInfo& c) {
    // Each loop gathers members of one type, because the first pair fixes the type for the whole
    // list. A member of another type needs its own list or its own line, as the ones further down
    // have.
    for (auto [name, member] : {std::pair{"Camp", &FSM::Camp}, {"Enemy_Level", &FSM::Enemy_Level},
                                {"Initial_Weapon", &FSM::Initial_Weapon}, {"Max_Keep_Distance", &FSM::Max_Keep_Distance},
                                {"Min_Keep_Distance", &FSM::Min_Keep_Distance}, {"Max_Fear_Level", &FSM::Max_Fear_Level},
                                {"Overlaps_Number", &FSM::Overlaps_Number}, {"Current_Fear_Level", &FSM::Current_Fear_Level},
                                {"state", &FSM::state}, {"Equipment_Point", &FSM::Equipment_Point}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Enemy_Camp", &FSM::Enemy_Camp}, {"Feal_Effect_Array", &FSM::Feal_Effect_Array},
                                {"Enemy_Available_Props_List", &FSM::Enemy_Available_Props_List},
                                {"Enemy_Preferred_Props_List", &FSM::Enemy_Preferred_Props_List}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"is_Activated", &FSM::is_Activated}, {"is_see_enemy", &FSM::is_see_enemy},
                                {"is_on_Cliff", &FSM::is_on_Cliff}, {"is_on_Wall", &FSM::is_on_Wall},
                                {"can_Move", &FSM::can_Move}, {"available_to_ladder", &FSM::available_to_ladder}})
        c.property(name, member);
    c.property("Name", &FSM::Name);
    c.property("Deadbody_Tex", &FSM::Deadbody_Tex);
    c.property("Deadimpulse", &FSM::Deadimpulse);
    c.property("Discover_time", &FSM::Discover_time);
    c.property("Dizzy_Time", &FSM::Dizzy_Time);
    c.property("Timer_State", &FSM::Timer_State);
    c.property("Warhead_Information", &FSM::Warhead_Information);
    c.method("activate", &FSM::activate, CALL_SCRIPT);
    c.method("deactivate", &FSM::deactivate, CALL_SCRIPT);
    c.method("change_state", &FSM::change_state, CALL_SCRIPT);
    c.method("upgrade_equipment", &FSM::upgrade_equipment, CALL_SCRIPT);
    c.method("hurt", &FSM::hurt, CALL_SCRIPT);
    c.method("increase_feal", &FSM::increase_feal, CALL_SCRIPT);
    c.method("restore_health", &FSM::restore_health, CALL_SCRIPT);
    c.method("Dead", &FSM::Dead, CALL_SCRIPT);
    // Shares its script name with the method change_state bound above; in C++ the two are told
    // apart by the signal_ prefix.
    c.signal("change_state", &FSM::signal_change_state);
    for (auto [name, sig] : {std::pair{"show_discover_dialogue", &FSM::signal_show_discover_dialogue},
                             {"show_discover_nothing_dialogue", &FSM::signal_show_discover_nothing_dialogue},
                             {"show_alert_dialogue", &FSM::signal_show_alert_dialogue},
                             {"show_exit_alert_dialogue", &FSM::signal_show_exit_alert_dialogue}})
        c.signal(name, sig);
}

// "Character/Enemy/Enemy_Rat_FSM": the rat's body and marks with this script and a pistol.
Node* Character_Enemy_State_Machine::build() {
    // Parts are hung before the node is returned, so find_parts and make_timers can look them up
    // by name once _ready runs.
    auto* enemy = new Character_Enemy_State_Machine();
    enemy->set_name("Enemy_Rat_FSM");
    enemy->set_collision_layer(L::bit(L::ENEMY));
    enemy->set_collision_mask(L::WALKER_MASK);
    // Raised by half its height so that the bottom edge rests on the origin.
    enemy->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))->set_position({0, -BODY_SIZE.y / 2});
    enemy->Body_Sheet = "Picture/Character/Enemy_rat/Enemy_Rat_Animation_body";
    auto* sprite = enemy->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite");
    sprite->set_texture_path(enemy->Body_Sheet + "_idle.png");
    sprite->set_hframes(4);
    sprite->set_position({0, -BODY_SIZE.y / 2});
    add_motor_parts(enemy);
    add_senses(enemy);
    add_marks(enemy);
    // Optional: without a temperature system to resolve, frozen and burning both answer false.
    if (Node* temperature = SceneRegistry::get().instance("Effects/Temperature_System")) enemy->add_child(temperature);
    enemy->add_new<NPC_Equip_Manager>("NPC_Equip_Manager");
    if (Node* weapons = SceneRegistry::get().instance("Prop/Weapon/WeaponSystem")) enemy->add_child(weapons);
    // make_timers looks for this exact name and makes its own with a warning if it is gone.
    enemy->add_new<Timer>("Timer", 1.0, true);
    // The rat carries no hand-held prop user.
    enemy->ActiveProp_Upgrade_Available = false;
    return enemy;
}

Character_Enemy_State_Machine::Character_Enemy_State_Machine() {
    add_to_group("Character");
    add_to_group("Enemy");
    Enemy_Camp = Array{Variant(int64_t(GameData::Ally))};
}

// Each row lists where a state may go. ALERT is reached only from DISCOVER and ON_LADDER only from
// PATROL, while DIZZY and BURN can interrupt each other. No row names its own state, so asking for
// the current state again is refused and does not restart it. States without a row, such as
// DISABLE, cannot be left through this table.
bool Character_Enemy_State_Machine::transition_allowed(states from, states to) {
    auto any = [to](std::initializer_list<states> targets) {
        for (states s : targets)
            if (s == to) return true;
        return false;
    };
    switch (from) {
        case PATROL: return any({ON_LADDER, DISCOVER, DIZZY, ESCAPE, BURN});
        case ON_LADDER: return any({PATROL, DIZZY, ESCAPE, BURN});
        case DISCOVER: return any({PATROL, ALERT, DIZZY, ESCAPE, BURN});
        case ALERT: return any({PATROL, DIZZY, ESCAPE, BURN});
        case DIZZY: return any({PATROL, BURN});
        case ESCAPE: return any({PATROL, DIZZY, BURN});
        case BURN: return any({PATROL, DIZZY});
        default: return false;
    }
}

// The order matters: parts are found before they are used, and State_Timer exists before activate
// can read it. deactivate then keeps the physics step off until something wakes the enemy.
void Character_Enemy_State_Machine::_ready() {
    Character_basics::_ready();
    find_parts();
    // Keeps the configured gravity, which the physics step restores from here each time.
    Gravity_s = Gravity;
    Rng::global().randomize();
    make_timers();
    arm();
    count_in();
    deactivate();
    Walk_Direction = -1;
}

void Character_Enemy_State_Machine::find_parts() {
    Current_Health = Health;
    HP_UI = dynamic_cast<NPC_HP*>(get_node_or_null("NPC_HP"));
    // The bar starts hidden but already holds full health.
    if (HP_UI) {
        HP_UI->hide();
        HP_UI->set_HP(Health);
    }
    show_stars(false);
    Equip_Manager = dynamic_cast<NPC_Equip_Manager*>(get_node_or_null("NPC_Equip_Manager"));
    Emoji = dynamic_cast<Emoji_System*>(get_node_or_null("Emoji_System"));
    Visual = dynamic_cast<game::Visual*>(get_node_or_null("Visual"));
    // Without the area the enemy still runs; it just gets no overlap events from it.
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("BodyArea"))) {
        area->signal_area_entered.connect(this, [this](Node* a) { on_body_area_entered(a); });
        area->signal_area_exited.connect(this, [this](Node* a) { on_body_area_exited(a); });
        area->signal_body_entered.connect(this, [this](Node* b) { on_body_entered(b); });
        area->signal_body_exited.connect(this, [this](Node* b) { on_body_exited(b); });
    }
}

void Character_Enemy_State_Machine::make_timers() {
    State_Timer = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    if (!State_Timer) {
        log_warning(cat(get_name(), " 缺少状态计时器 Timer，自建一个"));
        State_Timer = add_new<Timer>("Timer", 1.0, true);
    }
    State_Timer->signal_timeout.connect(this, &FSM::on_state_timeout);
    Weapon_Timer = add_new<Timer>("Weapon_Timer", Shoot_Duration, true);
    Weapon_Timer->signal_timeout.connect(this, &FSM::on_weapon_timeout);
    // When it runs out, can_Move comes back; the ladder timer below does the same for
    // available_to_ladder.
    Stiff_Timer = add_new<Timer>("Stiff_Timer", STIFF_SECONDS, true);
    Stiff_Timer->signal_timeout.connect(this, [this] { can_Move = true; });
    Ladder_Timer = add_new<Timer>("Ladder_Timer", 5.0, true);
    Ladder_Timer->signal_timeout.connect(this, [this] { available_to_ladder = true; });
}

// Does nothing unless Gun resolves to a weapon system. The cooldown and deviation corrections are
// handed over before the first gun is added.
void Character_Enemy_State_Machine::arm() {
    auto* weapons = object_cast<WeaponSystem>(Gun);
    if (!Has_Weapon_System || !weapons) return;
    weapons->Cooldown_fix = Cooldown_fix;
    weapons->BulletDeviation_fix = BulletDeviation_fix;
    // Initial_Weapon indexes WEAPON_INDEX, so it must lie between Pistol and Shotgun or the read
    // would run past the table. A scene value of 7, for example, is logged and becomes Pistol.
    if (Initial_Weapon < Pistol || Initial_Weapon > Shotgun) {
        log_warning(cat(get_name(), " 的初始武器 ", Initial_Weapon, " 无效，改用手枪"));
        Initial_Weapon = Pistol;
    }
    weapons->add_initial_weapon(WEAPON_INDEX[Initial_Weapon], false, "", 0);
}

// Every enemy counts itself; its death through enemy_dead counts it out.
void Character_Enemy_State_Machine::count_in() {
    // With no Global the enemy is neither counted nor connected, so the count and its later
    // removal stay paired.
    Global* global = Global::get();
    if (!global) return;
    ++global->CurrentMap_Enemy_Amount;
    signal_character_dead.connect(global, &Global::enemy_dead);
}

// The first waking starts the first patrol stretch.
void Character_Enemy_State_Machine::activate() {
    is_Activated = true;
    set_physics_process(true);
    // enter_patrol is called directly because change_state refuses PATROL to PATROL. The
    // stopped-timer test keeps a second waking from restarting a patrol wait that is still
    // running.
    if (state == PATROL && State_Timer->is_stopped()) enter_patrol();
}

// Only the physics step is switched off. The state and State_Timer are left as they are, so
// activate picks up in whatever state the enemy is then in.
void Character_Enemy_State_Machine::deactivate() {
    is_Activated = false;
    set_physics_process(false);
}

// Senses come first so the state step decides on fresh flags, read through rays as they were
// turned in the step before. Facing follows the state step because that step may change
// Walk_Direction, and the base class runs last.
void Character_Enemy_State_Machine::_physics_process(double delta) {
    senses_step();
    // Reset before the state step, so a change of Gravity made there lasts for this step only.
    Gravity = Gravity_s;
    state_step();
    face_step();
    movement();
    Character_basics::_physics_process(delta);
}

void Character_Enemy_State_Machine::senses_step() {
    auto* foot = dynamic_cast<RayCast*>(get_node_or_null("Under_Foot_Detect"));
    // In the air this is false, so a jump or fall is not mistaken for a cliff edge.
    is_on_Cliff = on_Floor && foot && !foot->is_colliding();
    auto* wall = dynamic_cast<RayCast*>(get_node_or_null("Wall_Detect"));
    is_on_Wall = wall && wall->is_colliding();
}

// The toes' ray, the wall ray, the aim point, the sight and the worn
// equipment follow the walking direction.
void Character_Enemy_State_Machine::face_step() {
    // Zero counts as right, so d is never 0 and the rays and the equipment scale cannot collapse
    // to nothing.
    const double d = Walk_Direction >= 0 ? 1 : -1;
    if (d > 0) face_to_right();
    else face_to_left();
    if (auto* foot = dynamic_cast<RayCast*>(get_node_or_null("Under_Foot_Detect")))
        foot->set_position({FOOT_AHEAD * d, foot->get_position().y});
    // The foot ray moves its origin, but this one stays at the body's centre and flips its reach:
    // facing left gives a cast of -24.
    if (auto* wall = dynamic_cast<RayCast*>(get_node_or_null("Wall_Detect"))) wall->cast_to = {WALL_REACH * d, 0};
    if (auto* aim = dynamic_cast<Node2D*>(get_node_or_null("AimPosition")))
        aim->set_position({AIM_AHEAD * d, aim->get_position().y});
    if (Visual) {
        if (d > 0) Visual->face_to_right();
        else Visual->face_to_left();
    }
    if (auto* holder = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment"))) holder->set_scale({d, 1});
}

// Runs once per physics step for the current state; a state without a case here does nothing.
void Character_Enemy_State_Machine::state_step() {
    switch (state) {
        case PATROL: patrol_step(); break;
        case ON_LADDER: ladder_step(); break;
        case DISCOVER: discover_step(); break;
        case ALERT: alert_step(); break;
        case DIZZY: dizzy_step(); break;
        case DISABLE: stop(); break;
        case ESCAPE: escape_step(); break;
        case BURN: burn_step(); break;
        default: break;
    }
}

// ---- transitions ---------------------------------------------------------------------

void Character_Enemy_State_Machine::change_state(int aim_state) {
    // Scripts pass a plain number, so the range is checked before the cast. This relies on PATROL
    // being the first state and AIRDROP the last.
    if (aim_state < PATROL || aim_state > AIRDROP) {
        log_warning(cat(get_name(), " 收到未知状态 ", aim_state, "，忽略"));
        return;
    }
    const auto next = states(aim_state);
    // A forbidden change is dropped without a log, so callers may ask freely and must read state
    // to learn whether it happened.
    if (!transition_allowed(states(state), next)) return;
    // A frozen enemy may not recover from DIZZY to PATROL until the ice is gone; DIZZY to BURN
    // remains open.
    if (next == PATROL && state == DIZZY && frozen()) return;
    leave(states(state));
    enter(next);
}

// Undoes what the old state set up. It runs before state changes, so code called from here still
// sees the old value.
void Character_Enemy_State_Machine::leave(states old) {
    if (old == ON_LADDER) leave_ladder();
    if (old == DIZZY) {
        Dizzy_Time = 0;
        set_animation_tree(true);
    }
}

void Character_Enemy_State_Machine::enter(states next) {
    // Set before the signal below, so listeners that read state already find the new one.
    state = next;
    // Taking a ladder skips this reset: the motion and State_Timer carry on and
    // signal_change_state is not emitted. For the other states the old wait must stop here, before
    // the enter function starts its own.
    if (next != ON_LADDER) {
        stay();
        stay_Vertical();
        show_stars(false);
        State_Timer->stop();
        can_Push = false;
        signal_change_state.emit(next);
    }
    switch (next) {
        case PATROL: enter_patrol(); break;
        // With the ladder-top bit cleared, the climber no longer collides with the platform at the
        // head of the ladder.
        case ON_LADDER: is_Climbing_Ladder = true; set_collision_mask_bit(L::LADDER_TOP, false); break;
        case DISCOVER: enter_discover(); break;
        case ALERT: enter_alert(); break;
        case DIZZY: enter_dizzy(); break;
        case ESCAPE: enter_escape(); break;
        case BURN: enter_burn(); break;
        default: break;
    }
}

// A wait of nothing or less runs out on the next physics step, never at once.
void Character_Enemy_State_Machine::start_state_timer(const char* what, double seconds) {
    // One timer serves every state, so the newest tag replaces the last and only one state wait
    // can be pending.
    Timer_State = what;
    State_Timer->start(seconds > 0 ? seconds : 1.0 / 60);
}

// Tags must match the text given to start_state_timer letter for letter, "Brun" included. An
// unknown tag does nothing, which would leave a state waiting on it without its timeout.
void Character_Enemy_State_Machine::on_state_timeout() {
    if (Timer_State == "Patrol") patrol_timeout();
    else if (Timer_State == "Rest") rest_timeout();
    else if (Timer_State == "Discover") discover_timeout();
    else if (Timer_State == "Alert") alert_timeout();
    else if (Timer_State == "Dizzy") dizzy_timeout();
    else if (Timer_State == "Escape") escape_timeout();
    else if (Timer_State == "Brun") burn_timeout();
}

// ---- small shared steps --------------------------------------------------------------

void Character_Enemy_State_Machine::walk() { walk_toward(Walk_Direction); }

void Character_Enemy_State_Machine::walk_toward(int dir) {
    if (dir > 0) move_right();
    else move_left();
}

// Rewrites the flag on each call, so a lost target clears it, and an enemy without a sight sees
// nothing.
void Character_Enemy_State_Machine::look() { is_see_enemy = Visual && Visual->get_visual(); }

void Character_Enemy_State_Machine::aim_ahead() {
    auto* point = dynamic_cast<Node2D*>(get_node_or_null("AimPosition"));
    // If the marker is missing, the aim falls back to a point ahead of the origin, at foot height
    // rather than gun height.
    aim_at(point ? point->get_global_position() : get_global_position() + Vector2{AIM_AHEAD * Walk_Direction, 0});
}

// Sets Aim and tells listeners together; writing Aim alone would leave them on the old point.
void Character_Enemy_State_Machine::aim_at(Vector2 point) {
    Aim = point;
    signal_update_Aim_position.emit(Aim);
}

bool Character_Enemy_State_Machine::frozen() const {
    // The system is held by id and resolved on each call, so one that has been removed reads as
    // not frozen.
    const Object* t = object_from_id(Temperature_System);
    return t && t->get("is_Frozen").as_bool();
}

bool Character_Enemy_State_Machine::burning() const {
    const Object* t = object_from_id(Temperature_System);
    return t && t->get("is_Burning").as_bool();
}

// enter hides the stars on each change other than taking a ladder, so a state that wants them must
// show them after that point.
void Character_Enemy_State_Machine::show_stars(bool on) {
    if (auto* stars = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"))) stars->set_visible(on);
}

void Character_Enemy_State_Machine::show_gun(bool on) {
    if (auto* gun = object_cast<CanvasItem>(Gun)) gun->set_visible(on);
}

// leave switches the tree back on when DIZZY ends, so turning it off is meant to last no longer
// than that state.
void Character_Enemy_State_Machine::set_animation_tree(bool on) {
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(on);
}

void Character_Enemy_State_Machine::hide_speech() {
    if (Node* dialogue = get_node_or_null("Enemy_Dialogue_System")) dialogue->call("hide_box");
}

// Draws from 1 to odds and succeeds on 1: odds of 4 give one chance in four, and odds of 1 succeed
// each time.
bool Character_Enemy_State_Machine::one_in(int odds) const { return Rng::global().randi_range(1, odds) == 1; }

}  // namespace ff::game

/*
 * Runs a player character on the physics step: strength is adjusted first, then the step of the
 * current state, then the base class's own step. Requests for another state go to change_state,
 * which announces them and looks up the pair of current and wanted state in a table; the effect
 * found there switches the weapon flag, ceasefire, friction and animation as the state needs.
 * Rolling and climbing are not states but flags kept beside NORMAL, so a freeze or a daze can
 * arrive in the middle of either. Child nodes are found by name when ready and may be absent, so
 * their pointers are tested at use.
 */
#include "game/Character/Character_Player_Basic.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Area.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/Character/Ladder_Test.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>
#include <array>

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Player_Basic)

namespace L = Collision_Layers;

namespace {
using P = Character_Player_Basic;

// Stands in for NORMAL_FRICTION while frozen, so a push keeps sliding; exit_frozen_state puts the
// normal value back.
constexpr double FROZEN_FRICTION = 0.02;
// The share of MaxSpeed that one key press gives a frozen body: with a MaxSpeed of 500, a press to
// the right sets Velocity.x to 200 and one to the left sets it to -200.
constexpr double FROZEN_PUSH_SHARE = 0.4;
}  // namespace

// The strings are the names by which callers outside C++ reach these members, so renaming a member
// here must leave its string alone. The flags on a method state who may call it.
void Character_Player_Basic::bind(ClassInfo& c) {
    c.property("state", &P::state);
    c.property("is_Network_Player", &P::is_Network_Player);
    c.property("Camp", &P::Camp);
    c.property("Player_Num", &P::Player_Num);
    c.property("Current_Character_Name", &P::Current_Character_Name);
    c.property("is_Invincible", &P::is_Invincible);
    c.property("Max_Strength", &P::Max_Strength);
    c.property("Current_Strength", &P::Current_Strength);
    c.property("Strength_Change_Value", &P::Strength_Change_Value);
    c.property("Strength_recover_speed", &P::Strength_recover_speed);
    c.property("Roll_Strength_Consume", &P::Roll_Strength_Consume);
    c.property("in_Roll_Cooldown", &P::in_Roll_Cooldown);
    c.property("Dizzy_Time_Left", &P::Dizzy_Time_Left);
    c.property("in_Dizzy", &P::in_Dizzy);
    c.property("Direction_Lock", &P::Direction_Lock);
    c.property("Lock_Camera", &P::Lock_Camera);
    c.property("Current_interactive_projects", &P::Current_interactive_projects);
    c.property("Interact_Body", &P::Interact_Body);
    c.property("can_Interact", &P::can_Interact);
    c.property("Conversation_Body", &P::Conversation_Body);
    c.property("in_Conversation_Position", &P::in_Conversation_Position);
    c.property("Dialogue_has_Started", &P::Dialogue_has_Started);
    c.property("DeviceUI_is_showed", &P::DeviceUI_is_showed);
    c.property("Backpack_Available", &P::Backpack_Available);
    c.property("Prop_Manager_Available", &P::Prop_Manager_Available);
    c.property("BulletTime_Available", &P::BulletTime_Available);
    c.property("isInBulletTime", &P::isInBulletTime);
    c.property("Coin_Obtained", &P::Coin_Obtained);
    c.property("Coin_Spent", &P::Coin_Spent);
    c.property("Dialogue_System", &P::Dialogue_System);
    c.method("change_state", &P::change_state, CALL_SCRIPT);
    c.method("prepare", &P::prepare, CALL_SCRIPT);
    c.method("out_prepare", &P::out_prepare, CALL_SCRIPT);
    c.method("WeaponAvailable_test", &P::WeaponAvailable_test, CALL_SCRIPT);
    c.method("exit_dizzy_state", &P::exit_dizzy_state, CALL_SCRIPT);
    c.method("exit_frozen_state", &P::exit_frozen_state, CALL_SCRIPT);
    c.method("reduce_strength", &P::reduce_strength, CALL_SCRIPT);
    c.method("recover_strength", &P::recover_strength, CALL_SCRIPT);
    c.method("set_strength_change", &P::set_strength_change, CALL_SCRIPT);
    c.method("reset_strength_change", &P::reset_strength_change, CALL_SCRIPT);
    c.method("enter_roll_state", &P::enter_roll_state, CALL_SCRIPT);
    c.method("real_roll", &P::real_roll, CALL_SCRIPT);
    c.method("enter_dodge", &P::enter_dodge, CALL_SCRIPT);
    c.method("start_use_prop", &P::start_use_prop, CALL_SCRIPT);
    c.method("cancel_prop_use", &P::cancel_prop_use, CALL_SCRIPT);
    c.method("ladder_in", &P::ladder_in, CALL_SCRIPT);
    c.method("ladder_out", &P::ladder_out, CALL_SCRIPT);
    c.method("enter_on_ladder", &P::enter_on_ladder, CALL_SCRIPT);
    c.method("smoke_hide", &P::smoke_hide, CALL_SCRIPT);
    c.method("smoke_show", &P::smoke_show, CALL_SCRIPT);
    c.method("Receive_Tips", &P::Receive_Tips, CALL_SCRIPT);
    c.method("Hide_Tips", &P::Hide_Tips, CALL_SCRIPT);
    c.method("interact", &P::interact, CALL_SCRIPT);
    c.method("real_interact", &P::real_interact, CALL_SCRIPT);
    c.method("quit_conversation", &P::quit_conversation, CALL_SCRIPT);
    c.method("enter_bar", &P::enter_bar, CALL_SCRIPT);
    c.method("enter_conversation", &P::enter_conversation, CALL_SCRIPT);
    c.property("Network_Player_Control", &P::Network_Player_Control);
    c.property("UI", &P::UI);
    c.property("Backpack", &P::Backpack);
    c.method("leave_bar", &P::leave_bar, CALL_SCRIPT);
    // This and play_show_anim are registered for calls from the host and not for scripts, unlike
    // the methods above.
    c.method("play_boarding_anim", &P::play_boarding_anim, CALL_FROM_HOST);
    c.method("play_show_anim", &P::play_show_anim, CALL_FROM_HOST);
    // Two flags are joined here because animation tracks may call it as well as scripts.
    c.method("set_white_material", &P::set_white_material, CALL_SCRIPT | CALL_ANIMATION);
    // Signals are registered apart from methods, and a name may stand in both: "change_state" is a
    // method that makes the request and a signal that reports it.
    c.signal("change_state", &P::signal_change_state);
    c.signal("show_tips", &P::signal_show_tips);
    c.signal("hide_tips", &P::signal_hide_tips);
    c.signal("Receive_Tips", &P::signal_Receive_Tips);
    c.signal("try_interact", &P::signal_try_interact);
    c.signal("interact", &P::signal_interact);
    c.signal("open_treasure_box", &P::signal_open_treasure_box);
    c.signal("quit_conversation", &P::signal_quit_conversation);
    c.signal("try_use_prop", &P::signal_try_use_prop);
    c.signal("cancel_prop_use", &P::signal_cancel_prop_use);
    c.signal("roll_just_pressed", &P::signal_roll_just_pressed);
    c.signal("roll_pressed", &P::signal_roll_pressed);
    c.signal("UI_display_notification", &P::signal_UI_display_notification);
    bind_health(c);
}

// What asking for a state does in each state; anything not listed only
// tells the listeners it was asked.
const P::State_Change P::BASE_STATE_TABLE[11] = {
    {P::NORMAL, P::CONVERSATION, &P::normal_to_conversation},
    {P::NORMAL, P::FREEZE, &P::to_frozen},
    {P::NORMAL, P::DIZZY, &P::to_dizzy},
    {P::NORMAL, P::DISABLE, &P::normal_to_disable},
    {P::CONVERSATION, P::NORMAL, &P::conversation_to_normal},
    {P::DIZZY, P::NORMAL, &P::dizzy_to_normal},
    {P::DIZZY, P::FREEZE, &P::dizzy_to_frozen},
    {P::FREEZE, P::NORMAL, &P::frozen_to_normal},
    {P::DISABLE, P::NORMAL, &P::disable_to_normal},
    {P::DISABLE, P::FREEZE, &P::to_frozen},
    {P::DISABLE, P::DIZZY, &P::to_dizzy},
};


Character_Player_Basic::Character_Player_Basic() = default;

// The parts must be found before the dizzy mark can be hidden, and the base class gets ready
// before either. Without GameData the upgrades are simply not applied.
void Character_Player_Basic::_ready() {
    Character_basics::_ready();
    find_player_parts();
    if (dizzy_mark_) dizzy_mark_->hide();
    set_white_material(false);
    Current_Health = Health;
    signal_real_jump.connect(this, [this] { follower_jump(); });
    if (const GameData* data = GameData::get()) update_upgrade_state(data->Upgrade_State);
    Ladder_Test::connect_by_name(this);
}

// A cast of a null pointer gives null, so a node that is missing and a node of the wrong type end
// the same way: the pointer stays null and the feature behind it is skipped. The names are paths
// in the scene and must match it.
void Character_Player_Basic::find_player_parts() {
    Dialogue_System = dynamic_cast<DizarorUzez_Dialogue_System*>(get_node_or_null("DizarorUzez_Dialogue_System"));
    blink_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Blink_AnimationPlayer"));
    fall_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Fall_AnimationPlayer"));
    dizzy_mark_ = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"));
    equipment_ = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment"));
    Pocket_Position = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment/Pocket_Position"));
    tween_ = dynamic_cast<Tween*>(get_node_or_null("Tween"));
    if (auto* squash = dynamic_cast<AnimationPlayer*>(get_node_or_null("Trampled_AnimationPlayer")))
        squash->signal_animation_finished.connect(this, [this](const String& name) {
            // Other animations on the same player also end with this signal; the name test keeps
            // them from clearing in_Trampled early.
            if (name == "Trampled") in_Trampled = false;
        });
    Roll_Cooldown_Timer = dynamic_cast<Timer*>(get_node_or_null("Roll_Cooldown_Timer"));
    // This is the other half of quit_roll_state, which raises the flag and starts the timer; the
    // timeout makes rolling possible again.
    if (Roll_Cooldown_Timer) Roll_Cooldown_Timer->signal_timeout.connect(this, [this] { in_Roll_Cooldown = false; });
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("BodyArea"))) {
        area->signal_area_entered.connect(this, &P::on_BodyArea_area_entered);
        area->signal_area_exited.connect(this, &P::on_BodyArea_area_exited);
    }
}

// Strength is brought up to date before the state's step, so what runs in that step sees a value
// already clamped to its range.
void Character_Player_Basic::_physics_process(double delta) {
    update_strength();
    choose_state();
    Character_basics::_physics_process(delta);
}

// Looks the node up by path on every call, so a part added later is found without any
// registration. If the node or its method is absent the call is dropped and an empty Variant comes
// back, which callers must be ready for.
Variant Character_Player_Basic::call_part_named(const char* path, const char* method, const Array& args) {
    Node* part = get_node_or_null(path);
    if (part && part->has_method(method)) return part->call(method, args);
    // insert reports true only for a new entry, so the warning for a key such as
    // "Prop_Use_System.use_prop" is logged once instead of on every attempt.
    if (missing_parts_.insert(cat(path, ".", method)).second)
        log_warning(cat(get_name(), " 缺少 ", path, ".", method, "，调用已忽略"));
    return Variant();
}

// ---- states ------------------------------------------------------------------------

std::span<const P::State_Change> Character_Player_Basic::state_table() const { return BASE_STATE_TABLE; }

// The signal goes out before the table is searched and whether or not a row matches, so it tells
// listeners of a request, not of a finished change. The effect, not this method, moves state. In
// the base table a request for DIZZY during CONVERSATION has no row: it is signalled and state
// stays as it was.
void Character_Player_Basic::change_state(int aim_state) {
    signal_change_state.emit(aim_state);
    for (const State_Change& row : state_table())
        if (row.from == state && row.to == aim_state) {
            (this->*row.effect)();
            // One request runs at most one effect. Since the effect may already have changed
            // state, going on would compare the remaining rows with the new state.
            return;
        }
}

void Character_Player_Basic::log_state(const char* what) { log_info(cat(get_name(), " 玩家切换状态至：", what)); }

void Character_Player_Basic::normal_to_conversation() {
    WeaponAvailable = false;
    enter_conversation();
}

void Character_Player_Basic::to_frozen() {
    WeaponAvailable = false;
    enter_frozen_state();
}

void Character_Player_Basic::to_dizzy() {
    WeaponAvailable = false;
    enter_dizzy_state();
}

void Character_Player_Basic::normal_to_disable() {
    log_state("停用");
    WeaponAvailable = false;
    state = DISABLE;
}

void Character_Player_Basic::conversation_to_normal() {
    WeaponAvailable = true;
    log_state("普通");
    quit_conversation();
}

void Character_Player_Basic::dizzy_to_normal() {
    WeaponAvailable = true;
    log_state("普通");
    exit_dizzy_state();
}

// Clears the daze by hand instead of calling exit_dizzy_state, which would pass through NORMAL and
// lift the ceasefire that the freeze needs. Zeroing the time also keeps a leftover daze from
// surviving the ice.
void Character_Player_Basic::dizzy_to_frozen() {
    Dizzy_Time_Left = 0;
    if (dizzy_mark_) dizzy_mark_->hide();
    in_Dizzy = false;
    to_frozen();
}

void Character_Player_Basic::frozen_to_normal() {
    log_state("普通");
    WeaponAvailable = true;
    exit_frozen_state();
}

// No exit method exists for DISABLE, so state is written here, and interaction is allowed again
// along with the weapon.
void Character_Player_Basic::disable_to_normal() {
    WeaponAvailable = true;
    log_state("普通");
    state = NORMAL;
    can_Interact = true;
}

// DISABLE still runs movement but neither aims nor turns the body, and DEAD does nothing at all
// here. A new state needs its own case, or its step would be silently empty.
void Character_Player_Basic::choose_state() {
    switch (state) {
        case NORMAL:
        case AIRDROP:
            normal_step();
            break;
        case CONVERSATION:
            conversation_step();
            break;
        case DIZZY:
            dizzy_step();
            break;
        case DISABLE:
            movement();
            break;
        case FREEZE:
            frozen_step();
            break;
        case DEAD:
            break;
    }
}

void Character_Player_Basic::normal_step() {
    signal_update_Aim_position.emit(Aim);
    set_direction();
    movement();
}

// The aim is still passed on, but set_direction is left out, so during a talk the body does not
// turn after the aim.
void Character_Player_Basic::conversation_step() {
    signal_update_Aim_position.emit(Aim);
    walk_to_partner();
    movement();
}

void Character_Player_Basic::dizzy_step() {
    stay();
    stay_Vertical();
    movement();
    // The time left is counted in physics steps, not seconds, and is tested before it is lowered.
    // Starting from 2, the first two steps bring it to 1 and 0, and the third asks for NORMAL.
    if (Dizzy_Time_Left <= 0)
        change_state(NORMAL);
    else
        --Dizzy_Time_Left;
}

// Only the machine's own player reads its keys: a copy on the host follows
// its owner's messages, or the host's keys would thaw it.
void Character_Player_Basic::frozen_step() {
    stay();
    if (!is_Network_Player) {
        const Input& input = Input::get_singleton();
        if (input.is_action_just_pressed("ui_up")) {
            // Only the jump needs the floor; the press counts as a struggle in the air too.
            if (on_Floor) jump();
            struggle_to_thaw();
        }
        if (input.is_action_just_pressed("ui_right")) {
            // Velocity is written directly because stay() has just cleared the walking direction.
            // If right and left are pressed in the same step, the left push is written last and
            // wins, while both count as struggles.
            Velocity.x = FROZEN_PUSH_SHARE * MaxSpeed;
            struggle_to_thaw();
        }
        if (input.is_action_just_pressed("ui_left")) {
            Velocity.x = -FROZEN_PUSH_SHARE * MaxSpeed;
            struggle_to_thaw();
        }
    }
    movement();
}

// The struggle is the ice's own: its node sits under the temperature node.
void Character_Player_Basic::struggle_to_thaw() {
    auto* temperature = object_cast<Node>(Temperature_System);
    if (Node* ice = temperature ? temperature->get_node_or_null("Freeze_System") : nullptr) ice->call("struggle_to_thaw");
}

void Character_Player_Basic::prepare() {
    is_Invincible = false;
    can_Interact = true;
}

void Character_Player_Basic::out_prepare() {
    is_Invincible = true;
    can_Interact = false;
}

void Character_Player_Basic::WeaponAvailable_test() {
    const Global* global = Global::get();
    // Works the flag out afresh instead of remembering it. With no Global the interface counts as
    // closed, so NORMAL alone is enough; in NORMAL with in_UI set the result is false.
    WeaponAvailable = state == NORMAL && !(global && global->in_UI);
}

// Does not set Dizzy_Time_Left: that must be above zero beforehand, or the first dizzy_step will
// ask for NORMAL at once.
void Character_Player_Basic::enter_dizzy_state() {
    log_info("玩家切换状态至：眩晕");
    in_Dizzy = true;
    quit_bullet_time();
    if (dizzy_mark_) dizzy_mark_->show();
    state = DIZZY;
    can_Push = true;
    set_ceasefire(true);
}

// Leaves WeaponAvailable alone, since dizzy_to_normal sets it before calling this. Code that wants
// the whole return, weapon and signal included, should ask change_state for NORMAL.
void Character_Player_Basic::exit_dizzy_state() {
    Dizzy_Time_Left = 0;
    if (dizzy_mark_) dizzy_mark_->hide();
    can_Push = false;
    state = NORMAL;
    set_ceasefire(false);
    in_Dizzy = false;
    Friction_strength = NORMAL_FRICTION;
    in_Fall_Down = false;
}

void Character_Player_Basic::enter_frozen_state() {
    state = FREEZE;
    log_info("玩家切换状态至：冰冻");
    // With the tree inactive it stops driving the body's animation while frozen; exit_frozen_state
    // must switch it on again.
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(false);
    can_Push = true;
    set_ceasefire(true);
    Friction_strength = FROZEN_FRICTION;
    stay();
    stay_Vertical();
}

void Character_Player_Basic::exit_frozen_state() {
    // A freeze can land in mid-roll, when real_roll has hidden the hand, pocket, helmet and gun,
    // so they are shown again on the way out.
    show_held_parts(true);
    Friction_strength = NORMAL_FRICTION;
    state = NORMAL;
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(true);
    can_Push = false;
    set_ceasefire(false);
}

// ---- strength, roll, dodge ----------------------------------------------------------

void Character_Player_Basic::update_strength() {
    // Runs once per physics step, and the change may be negative. With a maximum of 100, a
    // strength of 98 and a change of 5 give 103, which is cut to 100.
    Current_Strength = std::clamp(Current_Strength + Strength_Change_Value, 0, Max_Strength);
}

// Not clamped here: taking 5 from 3 leaves -2 until the next update_strength brings it back into
// range. enter_roll_state avoids this by testing the cost first.
void Character_Player_Basic::reduce_strength(int value) { Current_Strength -= value; }

void Character_Player_Basic::recover_strength(int value) { Current_Strength += value; }

// Adds to the change per step instead of replacing it, so several effects can stack;
// reset_strength_change drops them all together.
void Character_Player_Basic::set_strength_change(int value) { Strength_Change_Value += value; }

void Character_Player_Basic::reset_strength_change() { Strength_Change_Value = Strength_recover_speed; }

// A strength exactly equal to the cost is enough. The checks and the payment are made here only,
// so a caller that goes straight to real_roll rolls without either.
void Character_Player_Basic::enter_roll_state() {
    if (state != NORMAL || is_Rolling || Current_Strength < Roll_Strength_Consume || !on_Floor || in_Roll_Cooldown)
        return;
    signal_enter_roll.emit();
    reduce_strength(Roll_Strength_Consume);
    real_roll();
}

void Character_Player_Basic::real_roll() {
    signal_real_roll.emit();
    show_held_parts(false);
    start_roll();
    WeaponAvailable = false;
    set_dodge_collision(true);
    call_part(Temperature_System, "stop_burning");
}

// Must undo what real_roll did: held parts, collision and weapon. The cooldown is counted from the
// end of the roll, not from its start.
void Character_Player_Basic::quit_roll_state() {
    stop_roll();
    // Recomputed instead of set to true, because a freeze or a daze may have changed state during
    // the roll, and the weapon must then stay unavailable.
    WeaponAvailable_test();
    show_held_parts(true);
    set_dodge_collision(false);
    in_Roll_Cooldown = true;
    if (Roll_Cooldown_Timer) Roll_Cooldown_Timer->start();
}

// Unlike a roll it costs no strength and leaves the collision layers alone; the one condition is
// that no other basic action is running.
void Character_Player_Basic::enter_dodge() {
    if (Current_Basic_Action != Basic_Actions::Normal) return;
    start_dodge();
    call_part(Temperature_System, "stop_burning");
}

void Character_Player_Basic::set_dodge_collision(bool flag) { set_body_layers(flag); }

// The body's own layer and the enemies' mask bit stay off while hidden.
void Character_Player_Basic::set_body_layers(bool rolling) {
    const int own = is_Network_Player ? L::NETWORK_PLAYER : L::PLAYER;
    set_collision_layer_bit(L::DODGING_PLAYER, rolling);
    set_collision_mask_bit(L::PROP, !rolling);
    set_collision_mask_bit(L::ATTACK, !rolling);
    // Rolling and invisibility both take the body off its own layer, but only rolling turns off
    // the PROP and ATTACK bits. An invisible player standing still therefore keeps those two bits
    // on, while its own layer and the ENEMY bit are off.
    const bool body_on = !rolling && !is_Invisible;
    set_collision_layer_bit(own, body_on);
    set_collision_mask_bit(L::ENEMY, body_on);
}

// The weapon system comes with its own part; until then there is no gun to hold.
void Character_Player_Basic::set_ceasefire(bool on) {
    if (Object* gun = object_from_id(Gun)) gun->set("Ceasefire", on);
}

// The Morv form keeps the gun hidden through every return.
void Character_Player_Basic::show_held_parts(bool on) {
    for (Node2D* part : {HandSprite, Pocket_Position, Helmet_Position})
        if (part) part->set_visible(on);
    if (auto* gun = object_cast<Node2D>(Gun)) gun->set_visible(on && Current_Character_Name != MORV_FORM);
}

// ---- props, ladders, facing, temperature --------------------------------------------

void Character_Player_Basic::start_use_prop() {
    // A client's character only sends the wish to use the prop; the test of state and rolling
    // below belongs to characters that use it directly.
    if (is_Client_Character) {
        signal_try_use_prop.emit();
        return;
    }
    if (state == NORMAL && !is_Rolling) use_prop();
}

void Character_Player_Basic::use_prop() { call_part_named("Prop_Use_System", "use_prop"); }

void Character_Player_Basic::cancel_prop_use() { signal_cancel_prop_use.emit(); }

// The ladder is recorded in any state, but the climb itself begins only in NORMAL. A null ladder
// clears the record.
void Character_Player_Basic::ladder_in(Node* ladder) {
    Current_Ladder = ladder ? ladder->get_instance_id() : ObjectId{};
    enter_on_ladder();
}

void Character_Player_Basic::ladder_out(Node*) { quit_on_ladder(); }

void Character_Player_Basic::enter_on_ladder() {
    if (state == NORMAL) is_Climbing_Ladder = true;
}

void Character_Player_Basic::quit_on_ladder() {
    is_Climbing_Ladder = false;
    // The bit is set whether or not the climb had cleared it, so ladder tops are in the body's
    // mask again once it is off the ladder.
    set_collision_mask_bit(L::LADDER_TOP, true);
    Current_Ladder = ObjectId{};
}

// When the aim is exactly at the body's own x neither branch runs and the last facing stays.
void Character_Player_Basic::set_direction() {
    if (Direction_Lock) return;
    const double x = get_global_position().x;
    if (Aim.x > x) {
        face_to_right();
        set_equipment_facing(1);
    } else if (Aim.x < x) {
        face_to_left();
        set_equipment_facing(-1);
    }
}

void Character_Player_Basic::set_equipment_facing(double scale) {
    // A negative x scale mirrors the equipment; y is read back so that only the horizontal side
    // changes.
    if (equipment_) equipment_->set_scale({scale, equipment_->get_scale().y});
}

void Character_Player_Basic::increase_temperature(int value) { Character_basics::increase_temperature(value); }

void Character_Player_Basic::reduce_temperature(int value) {
    // The base class must cool first, since is_Frozen is read just after it. The test against
    // FREEZE keeps further cold from asking, and signalling, again while the body is already
    // frozen.
    Character_basics::reduce_temperature(value);
    Object* temperature = object_from_id(Temperature_System);
    if (temperature && temperature->get("is_Frozen").as_bool() && state != FREEZE) change_state(FREEZE);
}

}  // namespace ff::game

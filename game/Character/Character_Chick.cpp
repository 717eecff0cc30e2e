/*
 * Sets the squad chick up and runs its own share of each physics step. Start-up finds the child
 * nodes, then either freezes the chick as a preview figure or connects its senses, arms it and
 * starts its behaviour tree. Each step derives cliff, facing and stiffness from the aim, the foot
 * ray and the time left, then hands over to AI_Character. Loadout slots are filtered before
 * anything is equipped, and the mark methods turn the tree's findings into signals, emojis and a
 * voice. Child nodes are found by path and may be absent, hence the null checks.
 */
#include "game/Character/Character_Chick.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Ladder_Test.h"
#include "game/Character/Visual.h"
#include "game/Character/Wall_Detecter.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Chick)

namespace L = Collision_Layers;

namespace {
constexpr const char* SKIN_PICTURES[] = {"Picture/Character/Chick/Chick_Animation_Body_2.png",
                                         "Picture/Character/Chick/Chick_Animation_Body_3.png"};
// What a preview lets go of, so it stands where the screen puts it.
constexpr int PREVIEW_MASK_BITS[] = {L::ENEMY, L::GROUND, L::PROP, L::ATTACK};
}  // namespace

void Character_Chick::bind(ClassInfo& c) {
    using C = Character_Chick;
    // One list per member type: the first entry fixes the pair's type and the others must convert
    // to it, so a new property belongs in the list of its own type.
    for (auto [name, member] : {std::pair{"Follow_Available", &C::Follow_Available}, {"isFollow", &C::isFollow},
                                {"has_Talisman", &C::has_Talisman}, {"Has_Initial_Weapon", &C::Has_Initial_Weapon},
                                {"is_Preview", &C::is_Preview}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Jump_Pos_X", &C::Jump_Pos_X}, {"Stiff_Time", &C::Stiff_Time},
                                {"Cooldown_fix", &C::Cooldown_fix}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Camp", &C::Camp}, {"Troop_Num", &C::Troop_Num},
                                {"Troop_Player", &C::Troop_Player},
                                {"Current_Skin", &C::Current_Skin}, {"Follow_Num", &C::Follow_Num}, {"Max_Weapon_Slot", &C::Max_Weapon_Slot}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Commander", &C::Commander}, {"Follower", &C::Follower},
                                {"FollowTarget", &C::FollowTarget}})
        c.property(name, member);
    c.property("Enemy_Camp", &C::Enemy_Camp);
    c.property("Buff_List", &C::Buff_List);
    c.property("AI_Node_Path", &C::AI_Node_Path);
    c.property("Deadbody_Tex", &C::Deadbody_Tex);
    c.property("Deadimpulse", &C::Deadimpulse);
    c.method("set_skin", &C::set_skin, CALL_SCRIPT);
    c.method("set_equipment", &C::set_equipment, CALL_SCRIPT);
    c.method("set_parachute", &C::set_parachute, CALL_SCRIPT);
    c.method("enter_Follow_state", &C::enter_Follow_state, CALL_SCRIPT);
    c.method("quit_Follow_state", &C::quit_Follow_state, CALL_SCRIPT);
    c.method("update_FollowTarget", &C::update_FollowTarget, CALL_SCRIPT);
    c.method("follow_to_jump", &C::follow_to_jump, CALL_SCRIPT);
    c.method("reset_pos", &C::reset_pos, CALL_SCRIPT);
    c.method("discover_gunshots", &C::discover_gunshots, CALL_SCRIPT);
    c.method("play_boarding_anim", &C::play_boarding_anim, CALL_FROM_HOST);
    c.method("hurt", &C::hurt, CALL_SCRIPT);
    // The host's accepted hits reach the clients' copies.
    c.method("real_hurt", &C::real_hurt, CALL_FROM_HOST);
    c.method("restore_health", &C::restore_health, CALL_SCRIPT);
    c.method("reduce_health", &C::reduce_health, CALL_SCRIPT);
    c.method("get_dizzy", &C::get_dizzy, CALL_SCRIPT);
    c.method("EMP_shock", &C::EMP_shock, CALL_SCRIPT);
    c.method("fall_down", &C::fall_down, CALL_SCRIPT);
    c.method("trampled", &C::trampled, CALL_SCRIPT);
    c.method("ladder_in", &C::ladder_in, CALL_SCRIPT);
    c.method("ladder_out", &C::ladder_out, CALL_SCRIPT);
    c.method("smoke_hide", &C::smoke_hide, CALL_SCRIPT);
    c.method("smoke_show", &C::smoke_show, CALL_SCRIPT);
    // The host's chick dies on every machine; a client's copy never on its own.
    c.method("Dead", &C::Dead, CALL_FROM_HOST);
    c.signal("Update_Follower_List", &C::signal_Update_Follower_List);
    c.signal("show_discover_mark", &C::signal_show_discover_mark);
    c.signal("show_alert_mark", &C::signal_show_alert_mark);
    c.signal("change_state", &C::signal_change_state);
    c.signal("show_alert_dialogue", &C::signal_show_alert_dialogue);
    c.signal("show_discover_dialogue", &C::signal_show_discover_dialogue);
}

Character_Chick::Character_Chick() {
    add_to_group("Character");
    // Worn items that steer for a chick tell it by this group.
    add_to_group("Chick");
    add_to_group("Ally");
    add_to_group("Player_Side");
    Camp = GameData::Ally;
    Name = "Chick";
    Enemy_Camp = Array{Variant(int64_t(GameData::Enemy))};
}

// ---- start-up --------------------------------------------------------------------

void Character_Chick::_ready() {
    AI_Character::_ready();
    // The chick starts as its own follow target, so the id names a live node before it has a
    // leader.
    FollowTarget = get_instance_id();
    // Must come before both branches: ready_soldier already uses HP_Bar and AI.
    find_chick_parts();
    if (is_Preview) ready_preview();
    else ready_soldier();
}

void Character_Chick::find_chick_parts() {
    Equip_Manager = dynamic_cast<NPC_Equip_Manager*>(get_node_or_null("NPC_Equip_Manager"));
    HP_Bar = dynamic_cast<NPC_HP*>(get_node_or_null("NPC_HP"));
    foot_ray_ = dynamic_cast<RayCast*>(get_node_or_null("Under_Foot_Detect"));
    equipment_anchor_ = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment"));
    blink_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Blink_AnimationPlayer"));
    fall_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Fall_AnimationPlayer"));
    trample_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Trampled_AnimationPlayer"));
    AI = dynamic_cast<game::AI*>(get_node_or_null(AI_Node_Path));
}

// Takes the figure out of the game but leaves its physics step running, because facing_step is
// what turns it to the aim. Health bar, senses, gun and tree stay untouched, as ready_soldier is
// not run for it.
void Character_Chick::ready_preview() {
    set_collision_layer_bit(L::CHICK, false);
    for (int bit : PREVIEW_MASK_BITS) set_collision_mask_bit(bit, false);
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(false);
    Gravity = 0;
    // Cleared as well, so putting Gravity back to Original_Gravity still gives 0.
    Original_Gravity = 0;
    spawn(face_right_when_ready());
}

// Start-up ends with the frame's other ready work; the aim is set after it.
Task Character_Chick::face_right_when_ready() {
    co_await next_frame();
    // Far to the right, so facing_step picks Direction 1 for a figure at any x below 10000.
    Aim.x = PREVIEW_AIM_X;
}

void Character_Chick::ready_soldier() {
    if (NetWorkManager::get_online())
        if (Node* control = SceneRegistry::get().instance("Network/Network_Chick_Control")) add_child(control);
    Current_Health = Health;
    if (HP_Bar) {
        // Hidden at full health; reduce_health shows it after a hit the chick survives.
        HP_Bar->hide();
        HP_Bar->set_HP(Health);
    }
    connect_senses();
    arm();
    if (!AI) {
        log_warning(cat(get_name(), " 找不到行为树 ", AI_Node_Path));
        return;
    }
    // Started last, so the tree finds health, senses and gun in place.
    AI->activate();
}

void Character_Chick::connect_senses() {
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("BodyArea"))) {
        area->signal_area_entered.connect(this, &Character_Chick::on_area_entered);
        area->signal_area_exited.connect(this, &Character_Chick::on_area_exited);
        area->signal_body_entered.connect(this, &Character_Chick::on_body_entered);
        area->signal_body_exited.connect(this, &Character_Chick::on_body_exited);
    }
    if (auto* ladders = dynamic_cast<Ladder_Test*>(get_node_or_null("Ladder_Test"))) {
        ladders->signal_ladder_in.connect(this, &Character_Chick::ladder_in);
        ladders->signal_ladder_out.connect(this, &Character_Chick::ladder_out);
        ladders->signal_ladder_top_in.connect(this, [this](Node* ladder) { ladder_top_in(ladder); });
        ladders->signal_ladder_top_out.connect(this, [this](Node* ladder) { ladder_top_out(ladder); });
    }
}

void Character_Chick::arm() {
    auto* weapons = object_cast<WeaponSystem>(Gun);
    if (!weapons) return;
    weapons->Cooldown_fix = Cooldown_fix;
    // A gun the chick already holds is kept. make_delivered clears Has_Initial_Weapon, so a
    // delivered chick gets its gun from set_equipment instead.
    if (Has_Initial_Weapon && !weapons->has_Weapon) weapons->add_initial_weapon("W0", false, "", 0);
}

// ---- the physics step --------------------------------------------------------------

void Character_Chick::_physics_process(double delta) {
    if (!is_Dead) {
        // Read before facing_step moves the ray, which on a turn jumps to the chick's other side.
        cliff_test();
        facing_step();
        movement();
        stiff_step();
    }
    // Not tied to is_Dead; stop_for_death ends the whole step through set_physics_process.
    AI_Character::_physics_process(delta);
}

void Character_Chick::cliff_test() {
    // A cliff means floor under the chick but nothing under the ray, which facing_step keeps 16 px
    // ahead. In the air, or without a ray, the answer is false.
    is_on_Cliff = on_Floor && foot_ray_ && !foot_ray_->is_colliding();
}

// The chick always faces where it aims.
void Character_Chick::facing_step() {
    // Only x counts. For a chick at 100, an aim at 140 gives 1, an aim at 60 gives -1, and an aim
    // at exactly 100 keeps the Direction it had.
    const double x = get_global_position().x;
    if (Aim.x > x) Direction = 1;
    else if (Aim.x < x) Direction = -1;
    if (Direction > 0) face_to_right();
    else face_to_left();
    // Keeps the ray's height and puts it on the faced side: x is 16 facing right, -16 facing left.
    if (foot_ray_) foot_ray_->set_position({FOOT_AHEAD * Direction, foot_ray_->get_position().y});
    if (Visual) {
        if (Direction > 0) Visual->face_to_right();
        else Visual->face_to_left();
    }
    // Direction doubles as the x scale, so -1 mirrors what hangs on the anchor.
    if (equipment_anchor_) equipment_anchor_->set_scale({double(Direction), 1});
}

void Character_Chick::stiff_step() {
    if (!in_Stiff) return;
    // The count shrinks by a factor, not by one a step, so it is not the number of steps left.
    // From 12 it falls to 9.6, then 7.68, and drops under 0.1 at the 22nd step, which ends the
    // stiffness.
    Stiff_Time *= STIFF_DECAY;
    if (Stiff_Time > STIFF_END) return;
    in_Stiff = false;
    Stiff_Time = 0;
}

void Character_Chick::enter_stiff(double time) {
    // Adds to what is left, so quick hits build up. A hit's 0.2 s adds 12; a time under 1/120 s
    // rounds to 0.
    Stiff_Time += std::round(60 * time);
    in_Stiff = true;
}

// ---- set-up by callers ---------------------------------------------------------------

// Skin 0, or one the chick has no picture for, keeps the scene's picture.
void Character_Chick::set_skin(const Variant& skin_index) {
    // A value of the wrong type changes nothing, while an integer without a picture is still
    // stored in Current_Skin.
    if (skin_index.type() != Variant::INT) {
        log_warning(cat(get_name(), " 皮肤编号不是整数：", skin_index.as_string(), "，保持原样"));
        return;
    }
    const int skin = int(skin_index.as_int());
    Current_Skin = skin;
    if (skin != 1 && skin != 2) return;
    // Skins count from 1 and the table from 0, so skin 2 takes SKIN_PICTURES[1]. The check above
    // keeps the index in range.
    if (auto* sprite = dynamic_cast<Sprite*>(Body_Sprite)) sprite->set_texture_path(SKIN_PICTURES[skin - 1]);
}

void Character_Chick::set_equipment(const Dictionary& equipment_list) {
    const String weapon = fitting_slot(equipment_list, "Weapon");
    // An entry of "0", a missing key and an unfit prop all arrive here as "0", and each of them
    // takes the current gun away.
    if (weapon != "0") {
        if (Equip_Manager) Equip_Manager->equip_prop(weapon);
    } else if (auto* weapons = object_cast<WeaponSystem>(Gun)) {
        weapons->remove_current_weapon();
    }
    // Unlike the weapon slot, a "0" here removes nothing; the slot is just passed over.
    for (const char* key : {"BackPack_01", "BackPack_02", "BackPack_03"})
        if (const String prop = fitting_slot(equipment_list, key); prop != "0" && Equip_Manager)
            Equip_Manager->equip_prop(prop);
}

String Character_Chick::fitting_slot(const Dictionary& loadout, const char* key) {
    // A missing key becomes "0", which equipment_fits accepts, so only an entry that is present
    // and unfit gets logged.
    const Variant v = loadout.get(String(key), Variant(String("0")));
    if (equipment_fits(v)) return v.as_string();
    log_warning(cat("装备记录 ", key, " 不是小鸡能用的道具：", v.as_string(), "，跳过"));
    return String("0");
}

Character_Chick* Character_Chick::make_delivered(int troop, int owner) {
    const Global* global = Global::get();
    auto* chick = global ? SceneRegistry::get().instance_as<Character_Chick>(global->Chick_Path) : nullptr;
    if (!chick) return nullptr;
    // Set before the chick enters a scene, because arm reads the flag during _ready.
    chick->Has_Initial_Weapon = false;
    chick->Troop_Num = troop;
    chick->Troop_Player = owner;
    return chick;
}

// Call it once _ready has run: Equip_Manager is found there, and without it set_equipment passes
// over the props without a word.
void Character_Chick::land_delivered(Vector2 at, const Dictionary& equipment, int64_t skin) {
    set_global_position(at);
    set_equipment(equipment);
    set_parachute();
    set_skin(skin);
}

bool Character_Chick::equipment_fits(const Variant& prop_index) {
    if (prop_index.type() != Variant::STRING) return false;
    if (prop_index.as_string() == "0") return true;
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index.as_string()) : Dictionary();
    // An empty row, a row without Can_Chick_Use and a missing GameData all refuse the prop; "0"
    // has passed before any lookup.
    return !row.empty() && row.get("Can_Chick_Use", false).as_bool();
}

void Character_Chick::set_parachute() {
    in_Airdrop = true;
    Gravity = 0;
    log_info(cat(get_name(), " 挂上降落伞"));
    Node* parachute = SceneRegistry::get().instance(PARACHUTE_SCENE);
    if (!parachute) return;
    // Set before add_child, so the parachute knows its load when its own start-up runs.
    parachute->set("Goods", Variant(get_instance_id()));
    add_child(parachute);
    Parachute = parachute->get_instance_id();
}

// ---- for the tree --------------------------------------------------------------------

void Character_Chick::show_discover_mark() {
    // In a squad the chick raises no question mark, and listeners get no signal.
    if (isFollow) return;
    if (Node* bubble = get_node_or_null("Dialogue_System")) bubble->call("hide_box");
    signal_show_discover_mark.emit();
    if (Emoji) Emoji->show_emoji("Question");
}

void Character_Chick::show_alert_mark() {
    if (!isFollow) {
        if (Node* bubble = get_node_or_null("Dialogue_System")) bubble->call("hide_box");
        signal_show_alert_mark.emit();
        if (Emoji) Emoji->show_emoji("Alert");
    }
    // Outside the check, so a squad member still gives its alert voice without bubble, signal or
    // emoji.
    if (Audio_System) Audio_System->play_alert_voice();
}

void Character_Chick::show_feal_mark() {
    if (Emoji) Emoji->show_emoji("Feal");
}

// Heard only while patrolling or hanging from a parachute, and not yet alerted.
void Character_Chick::discover_gunshots(Vector2 aim_pos) {
    if (!(in_Patrol || in_Airdrop) || in_Alert) return;
    // Aim makes facing_step turn the body from its next run on; Visual is turned at once.
    Aim = aim_pos;
    if (Visual) Visual->face_to_target(aim_pos);
}

void Character_Chick::exit_dizzy() {
    AI_Character::exit_dizzy();
    // Ends with the daze that fall_down started; left set, it would make fall_down return early on
    // the next fall.
    in_Fall_Down = false;
}

void Character_Chick::play_boarding_anim() {
    if (blink_player_) blink_player_->play("Boarding");
}

}  // namespace ff::game

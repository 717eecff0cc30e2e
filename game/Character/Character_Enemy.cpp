/*
 * Prepares an enemy in two stages and drives its physics frame. build_into hangs the nodes on an
 * enemy that is not yet in a scene; once it enters, _ready finds them again by name, wires the
 * senses, arms the weapon system and adds the enemy to the map's count. The two stages meet only
 * through node names, so a name changed in one must change in the other. Waking is put off until
 * the whole ready chain has run, because derived kinds add their own setup after this one.
 */
#include "game/Character/Character_Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Ladder_Test.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/NPC_HP.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Enemy)

namespace {
// The health bar floats this far over its head.
constexpr double HP_BAR_LIFT = 8;
// A fresh enemy looks this far to its left.
constexpr double REST_AIM_LEFT = 100;
}  // namespace

// The strings are the names by which scripts, scenes and remote calls reach the members, so they
// must keep their spelling, "Feal" and "Coodown" included. The last argument of a method tells who
// may call it: CALL_FROM_HOST marks the ones the host sends to clients.
void Character_Enemy::bind(ClassInfo& c) {
    using E = Character_Enemy;
    c.property("Camp", &E::Camp);
    c.property("Feal_Effect_Array", &E::Feal_Effect_Array);
    c.property("Enemy_Level", &E::Enemy_Level);
    c.property("Deadimpulse", &E::Deadimpulse);
    c.property("Cooldown_fix", &E::Cooldown_fix);
    c.property("BulletDeviation_fix", &E::BulletDeviation_fix);
    c.property("Initial_Weapon", &E::Initial_Weapon);
    c.property("Deadbody_Tex", &E::Deadbody_Tex);
    c.property("Buff_List", &E::Buff_List);
    c.property("Current_Fear_Level", &E::Current_Fear_Level);
    c.property("Max_Fear_Level", &E::Max_Fear_Level);
    c.property("in_Escape", &E::in_Escape);
    c.property("Shoot_Cooldown_fix_m", &E::Shoot_Cooldown_fix_m);
    c.property("Bullet_Detected", &E::Bullet_Detected);
    c.method("hurt", &E::hurt, CALL_SCRIPT);
    // The host's accepted hits reach the clients' copies; checked before use.
    c.method("real_hurt", &E::real_hurt, CALL_FROM_HOST);
    c.method("hurt_normal", &E::hurt_normal, CALL_SCRIPT);
    c.method("reduce_health", &E::reduce_health, CALL_SCRIPT);
    c.method("Dead", &E::Dead, CALL_SCRIPT);
    c.method("dead_drop", &E::dead_drop, CALL_SCRIPT);
    c.method("dead_truly", &E::dead_truly, CALL_SCRIPT);
    c.method("enter_stiff", &E::enter_stiff, CALL_SCRIPT);
    c.method("quit_stiff", &E::quit_stiff, CALL_SCRIPT);
    c.method("discover_gunshots", &E::discover_gunshots, CALL_SCRIPT);
    c.method("increase_feal", &E::increase_feal, CALL_SCRIPT);
    c.method("ladder_in", &E::ladder_in, CALL_SCRIPT);
    c.method("ladder_out", &E::ladder_out, CALL_SCRIPT);
    c.method("smoke_hide", &E::smoke_hide, CALL_SCRIPT);
    c.method("smoke_show", &E::smoke_show, CALL_SCRIPT);
    c.method("quit_on_ladder", &E::quit_on_ladder, CALL_SCRIPT);
    // Only the first pair names its type and the other braces take it over, so a list can hold
    // members of one type only: bools here, signals and arrays in lists of their own below.
    for (auto [name, member] : {std::pair{"allow_Shoot", &E::allow_Shoot}, {"is_Shooting", &E::is_Shooting},
                                {"in_Shoot_Coodown", &E::in_Shoot_Coodown}})
        c.property(name, member);
    c.property("Stiff_Time", &E::Stiff_Time);
    c.signal("alert", &E::signal_alert);
    for (auto [name, sig] : {std::pair{"show_discover_dialogue", &E::signal_show_discover_dialogue},
                             {"show_discover_nothing_dialogue", &E::signal_show_discover_nothing_dialogue},
                             {"show_alert_dialogue", &E::signal_show_alert_dialogue},
                             {"show_exit_alert_dialogue", &E::signal_show_exit_alert_dialogue},
                             {"show_discover_mark", &E::signal_show_discover_mark},
                             {"show_alert_mark", &E::signal_show_alert_mark}, {"show_feal_mark", &E::signal_show_feal_mark}})
        c.signal(name, sig);
    c.property("has_Talisman", &E::has_Talisman);
    c.method("restore_health", &E::restore_health, CALL_SCRIPT);
    for (auto [name, member] :
         {std::pair{"Has_Prop_System", &E::Has_Prop_System}, {"Always_Activated", &E::Always_Activated},
          {"is_Activated", &E::is_Activated}, {"is_Disabled", &E::is_Disabled}, {"Marching_Command", &E::Marching_Command},
          {"Weapon_Upgrade_Available", &E::Weapon_Upgrade_Available}, {"HeadProp_Upgrade_Available", &E::HeadProp_Upgrade_Available},
          {"ActiveProp_Upgrade_Available", &E::ActiveProp_Upgrade_Available},
          {"BackProp_Upgrade_Available", &E::BackProp_Upgrade_Available}, {"Warhead_Upgrade_Available", &E::Warhead_Upgrade_Available},
          {"Weapon_Has_Upgrade", &E::Weapon_Has_Upgrade}, {"HeadProp_Has_Upgrade", &E::HeadProp_Has_Upgrade},
          {"ActiveProp_Has_Upgrade", &E::ActiveProp_Has_Upgrade}, {"BackProp_Has_Upgrade", &E::BackProp_Has_Upgrade},
          {"Warhead_Has_Upgrade", &E::Warhead_Has_Upgrade}})
        c.property(name, member);
    for (auto [name, member] :
         {std::pair{"Enemy_Camp", &E::Enemy_Camp}, {"Enemy_Available_Props_List", &E::Enemy_Available_Props_List},
          {"Enemy_Preferred_Props_List", &E::Enemy_Preferred_Props_List},
          {"Available_Upgrade_Equipment_List", &E::Available_Upgrade_Equipment_List}})
        c.property(name, member);
    c.property("Equipment_Point", &E::Equipment_Point);
    c.property("Marching_Pos", &E::Marching_Pos);
    c.property("AI_Node_Path", &E::AI_Node_Path);
    c.property("Network_Control", &E::Network_Control);
    // The host's control node relays its waking and sleeping to the clients.
    c.method("activate", &E::activate, CALL_FROM_HOST);
    c.method("deactivate", &E::deactivate, CALL_FROM_HOST);
    c.method("activate_check", &E::activate_check, CALL_SCRIPT);
    c.method("upgrade_equipment", &E::upgrade_equipment, CALL_SCRIPT);
    c.method("upgrade_equipment_real", &E::upgrade_equipment_real, CALL_SCRIPT);
    c.method("set_parachute", &E::set_parachute, CALL_SCRIPT);
    // The two signals share their names with the methods above; they are registered separately, so
    // connecting to "activate" and calling "activate" are different things.
    c.signal("activate", &E::signal_activate);
    c.signal("deactivate", &E::signal_deactivate);
}

// Works on the enemy it is given and returns the same pointer, so a derived kind can create its
// own class, pass it through here and go on adding parts. Ownership stays with the caller.
Character_Enemy* Character_Enemy::build_into(Character_Enemy* enemy, const String& name) {
    namespace L = Collision_Layers;
    enemy->set_name(name);
    enemy->Name = name;
    // This layer is what the chick's sight looks for, and the other enemies' sight too.
    enemy->set_collision_layer(L::bit(L::ENEMY));
    enemy->set_collision_mask(L::WALKER_MASK);
    // With BODY_SIZE 32 by 64 the centre lies at y -32, so the box spans -64 to 0 and the enemy
    // stands on its origin.
    enemy->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))
        ->set_position({0, -BODY_SIZE.y / 2});
    auto* sprite = enemy->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite");
    sprite->set_texture_path("Placeholder/Character_idle.png");
    // The sheet holds four frames side by side; without this the whole strip would be drawn as one
    // picture.
    sprite->set_hframes(4);
    sprite->set_position({0, -BODY_SIZE.y / 2});
    auto* hearing = enemy->add_new<Area>("BodyArea");
    // On no layer, the hearing area can't be detected by others; it only detects.
    hearing->set_collision_layer(0);
    // It hears gunshots, hides in smoke, is shown by reveal areas and feels
    // its comrades: it meets everything and the groups decide.
    hearing->set_collision_mask(~0u);
    hearing->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))
        ->set_position({0, -BODY_SIZE.y / 2});
    add_motor_parts(enemy);
    // Its eyes at its chest see the player's side (players and chicks) and its comrades.
    auto* sight = Visual::build(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY));
    // 64 * 0.6 puts the eyes 38.4 px above the feet.
    sight->set_position({0, -BODY_SIZE.y * 0.6});
    enemy->add_child(sight);
    // Optional: when the registry can't make the scene, the enemy is built without it.
    if (Node* temperature = SceneRegistry::get().instance("Effects/Temperature_System")) enemy->add_child(temperature);
    enemy->add_new<NPC_Equip_Manager>("NPC_Equip_Manager");
    // The bar ends up at y -72: the body's 64 px and the lift of 8.
    enemy->add_child(NPC_HP::build({0, -BODY_SIZE.y - HP_BAR_LIFT}));
    return enemy;
}

// Groups and the hostile camp are set at construction, so they hold before the enemy enters a
// scene, and a kind or spawner can still replace Enemy_Camp afterwards.
Character_Enemy::Character_Enemy() {
    add_to_group("Character");
    add_to_group("Enemy");
    Enemy_Camp = Array{Variant(int64_t(GameData::Ally))};
}

// The order matters: the part pointers are filled before anything uses them, and the enemy is
// counted before the activation timer is started.
void Character_Enemy::_ready() {
    AI_Character::_ready();
    find_parts();
    connect_senses();
    arm();
    forbid_prop_slot_without_user();
    count_in();
    start_activation_timer();
    // A kind's own ready runs after this one; the waking waits for all of them.
    signal_ready.connect(this, &Character_Enemy::on_whole_ready, CONNECT_ONESHOT);
}

void Character_Enemy::find_parts() {
    // Read here and not in the constructor, so a Health set by the kind or its scene before the
    // add is the one that counts.
    Current_Health = Health;
    // The member AI hides the class of the same name, hence game::AI. A missing node, or one of
    // another type, leaves the pointer null, as with the two lookups below.
    AI = dynamic_cast<game::AI*>(get_node_or_null(AI_Node_Path));
    Equip_Manager = dynamic_cast<NPC_Equip_Manager*>(get_node_or_null("NPC_Equip_Manager"));
    HP_UI = dynamic_cast<NPC_HP*>(get_node_or_null("NPC_HP"));
    if (HP_UI) {
        // The bar starts out of sight but already filled with full health, so it is right when
        // first shown.
        HP_UI->hide();
        HP_UI->set_HP(Health);
    }
    if (auto* stars = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"))) stars->hide();
}

void Character_Enemy::connect_senses() {
    // Without a "BodyArea" the enemy still works but gets none of these four events.
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("BodyArea"))) {
        // The lambda holds a bare this, so the enemy is also named as the receiver, which ties the
        // connection to its lifetime.
        area->signal_area_entered.connect(this, [this](Node* a) { on_body_area_entered(a); });
        area->signal_area_exited.connect(this, [this](Node* a) { on_body_area_exited(a); });
        area->signal_body_entered.connect(this, [this](Node* b) { on_body_entered(b); });
        area->signal_body_exited.connect(this, [this](Node* b) { on_body_exited(b); });
    }
    Ladder_Test::connect_by_name(this);
    // The one timer behind bursts and pauses must exist before the first shot is asked for.
    make_weapon_timer();
}

// Every enemy counts itself; spawners add nothing.
void Character_Enemy::count_in() {
    Global* global = Global::get();
    // Without a Global, as in a scene run by itself, the enemy is neither counted nor reported
    // dead.
    if (!global) return;
    ++global->CurrentMap_Enemy_Amount;
    // Goes together with the increment above: every enemy that was counted also reports its death.
    signal_character_dead.connect(global, &Global::enemy_dead);
}

// Does nothing for an enemy without a weapon system, whose Aim then stays as it was.
void Character_Enemy::arm() {
    auto* weapons = object_cast<WeaponSystem>(Gun);
    if (!Has_Weapon_System || !weapons) return;
    // The fixes go in before the first weapon is added, so that weapon is taken up with the
    // enemy's slower and wider fire already set.
    weapons->Cooldown_fix = Cooldown_fix;
    weapons->BulletDeviation_fix = BulletDeviation_fix;
    // An empty Initial_Weapon leaves the enemy unarmed but with its fixes in place for a weapon it
    // gets later.
    if (!Initial_Weapon.empty()) weapons->add_initial_weapon(Initial_Weapon, false, "", 0);
    // At x 400 it aims at x 300, level with its gun, so a fresh enemy faces left until something
    // gives it another aim.
    Aim = {get_global_position().x - REST_AIM_LEFT, gun_height()};
}

// Facing is settled before movement, so a turn takes effect in the same frame. The four steps take
// no delta: stiffness, for one, is counted in physics steps and not in seconds. The base class
// runs last, on what they have decided.
void Character_Enemy::_physics_process(double delta) {
    cliff_step();
    face_step();
    movement();
    stiff_step();
    AI_Character::_physics_process(delta);
}

}  // namespace ff::game

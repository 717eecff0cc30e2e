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
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/NPC_HP.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Enemy)

namespace {
constexpr int NORMAL_HIT = 0;
constexpr int MELEE_HIT = 3;
// The health bar floats this far over its head.
constexpr double HP_BAR_LIFT = 8;
// A fresh enemy looks this far to its left.
constexpr double REST_AIM_LEFT = 100;
}  // namespace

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
    c.property("Shoot_Cooldown_fix_m", &E::Shoot_Cooldown_fix_m);
    c.property("Discover_time_fix_m", &E::Discover_time_fix_m);
    c.method("hurt", &E::hurt, CALL_SCRIPT);
    // The host's accepted hits reach the clients' copies.
    c.method("real_hurt", &E::real_hurt, CALL_FROM_HOST);
    c.method("Dead", &E::Dead, CALL_SCRIPT);
    c.method("discover_gunshots", &E::discover_gunshots, CALL_SCRIPT);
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
    c.signal("activate", &E::signal_activate);
    c.signal("deactivate", &E::signal_deactivate);
    c.signal("alert", &E::signal_alert);
}

Character_Enemy* Character_Enemy::build_into(Character_Enemy* enemy, const String& name) {
    namespace L = Collision_Layers;
    enemy->set_name(name);
    enemy->Name = name;
    enemy->set_collision_layer(L::bit(L::ENEMY));
    enemy->set_collision_mask(L::WALKER_MASK);
    enemy->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))
        ->set_position({0, -BODY_SIZE.y / 2});
    auto* sprite = enemy->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite");
    sprite->set_texture_path("Placeholder/Character_idle.png");
    sprite->set_hframes(4);
    sprite->set_position({0, -BODY_SIZE.y / 2});
    auto* hearing = enemy->add_new<Area>("BodyArea");
    hearing->set_collision_layer(0);
    hearing->set_collision_mask(L::bit(L::GUNSHOT_ALERT));
    hearing->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))
        ->set_position({0, -BODY_SIZE.y / 2});
    add_motor_parts(enemy);
    // Its eyes at its chest see the player's side (players and chicks) and its comrades.
    auto* sight = Visual::build(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY));
    sight->set_position({0, -BODY_SIZE.y * 0.6});
    enemy->add_child(sight);
    if (Node* temperature = SceneRegistry::get().instance("Effects/Temperature_System")) enemy->add_child(temperature);
    enemy->add_new<NPC_Equip_Manager>("NPC_Equip_Manager");
    enemy->add_child(NPC_HP::build({0, -BODY_SIZE.y - HP_BAR_LIFT}));
    return enemy;
}

Character_Enemy::Character_Enemy() {
    add_to_group("Character");
    add_to_group("Enemy");
    Enemy_Camp = Array{Variant(int64_t(GameData::Ally))};
}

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
    Current_Health = Health;
    AI = dynamic_cast<game::AI*>(get_node_or_null(AI_Node_Path));
    Equip_Manager = dynamic_cast<NPC_Equip_Manager*>(get_node_or_null("NPC_Equip_Manager"));
    HP_UI = dynamic_cast<NPC_HP*>(get_node_or_null("NPC_HP"));
    if (HP_UI) {
        HP_UI->hide();
        HP_UI->set_HP(Health);
    }
    if (auto* stars = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"))) stars->hide();
}

void Character_Enemy::connect_senses() {
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("BodyArea")))
        area->signal_area_entered.connect(this, [this](Node* a) { on_body_area_entered(a); });
}

// Every enemy counts itself; spawners add nothing.
void Character_Enemy::count_in() {
    Global* global = Global::get();
    if (!global) return;
    ++global->CurrentMap_Enemy_Amount;
    signal_character_dead.connect(global, &Global::enemy_dead);
}

void Character_Enemy::arm() {
    auto* weapons = object_cast<WeaponSystem>(Gun);
    if (!Has_Weapon_System || !weapons) return;
    weapons->Cooldown_fix = Cooldown_fix;
    weapons->BulletDeviation_fix = BulletDeviation_fix;
    if (!Initial_Weapon.empty()) weapons->add_initial_weapon(Initial_Weapon, false, "", 0);
    Aim = {get_global_position().x - REST_AIM_LEFT, gun_height()};
}

void Character_Enemy::_physics_process(double delta) {
    movement();
    AI_Character::_physics_process(delta);
}

// ---- hits ----------------------------------------------------------------------------------

void Character_Enemy::hurt(int Power, Vector2 Direction, int type, double force) {
    if (is_Dead) return;
    // Every hit breaks the ice; the freeze's own lands before the ice is there.
    call_part(Temperature_System, "unfreeze");
    Hurt_Power = Power + Hurt_Fix;
    signal_under_attack.emit(Hurt_Power, Direction, type, force);
    if (!NetWorkManager::is_client()) real_hurt(Hurt_Power, Direction, type, force);
}

bool Character_Enemy::relayed_hit_allowed(int Power, Vector2 Direction, int type, double force) const {
    if (!NetWorkManager::in_peer_call()) return true;
    return NetWorkManager::peer_call_in_scene(this, "real_hurt") &&
           hit_is_sane(Power, Direction, type, force);
}

void Character_Enemy::real_hurt(int Power, Vector2 Direction, int type, double force) {
    if (is_Dead || !relayed_hit_allowed(Power, Direction, type, force)) return;
    Deadimpulse.x = DEAD_IMPULSE_X * Direction.x;
    recoil_force(Direction, force * Force_Strength);
    if (!hit_armour(Power, type)) reduce_health(Power);
}

// A worn flag with no armour on the head is stale: health pays.
bool Character_Enemy::hit_armour(int Power, int type) {
    if ((type != NORMAL_HIT && type != MELEE_HIT) || !is_Armed || !Equip_Manager) return false;
    for (const Variant& v : Equip_Manager->Helmet_Prop_List) {
        auto* item = dynamic_cast<Equipment_Basic*>(v.as_object());
        if (!item || item->Equipment_Type != Equipment_Basic::Armor) continue;
        item->hurt(type == MELEE_HIT ? std::min(1, Power) : Power);
        return true;
    }
    return false;
}

// A worn talisman gives the killing hit back and spends itself.
void Character_Enemy::reduce_health(int Power) {
    Current_Health -= Power;
    Equipment_Basic* talisman = nullptr;
    if (has_Talisman && Equip_Manager)
        for (const Variant& v : Equip_Manager->Prop_List)
            if (auto* item = dynamic_cast<Equipment_Basic*>(v.as_object()); item && item->Prop_Name == "Talisman" && !talisman)
                talisman = item;
    if (Current_Health <= 0 && talisman) {
        Current_Health += Power;
        talisman->hurt(1);
    }
    if (HP_UI) {
        HP_UI->show();
        HP_UI->update_HP(Current_Health);
    }
    if (Current_Health <= 0) Dead();
}

void Character_Enemy::restore_health(int value) {
    Current_Health = std::min(Health, Current_Health + std::max(0, value));
    if (HP_UI) HP_UI->update_HP(Current_Health);
}

void Character_Enemy::Dead() {
    if (is_Dead) return;
    is_Dead = true;
    sleep_for_good();
    if (GameData* data = GameData::get()) {
        data->add_kill_num(1);
        data->add_beast_card_num(Enemy_Level);
    }
    signal_character_dead.emit();
    if (Has_Weapon_System && !NetWorkManager::is_client()) call_part(Gun, "dead");
    if (Equip_Manager) Equip_Manager->throw_all_prop();
    leave_corpse();
    queue_free();
}

// Handed to the scene first, so the corpse's voice waits for its ready.
void Character_Enemy::leave_corpse() {
    auto* corpse = dynamic_cast<DeadBody*>(
        Global::spawn_in_scene(DeadBody_Path, get_global_position(), Deadimpulse, true, this));
    if (!corpse) return;
    corpse->set_deadbody(Deadbody_Tex, Audio_System ? Audio_System->Die_Voice_ID : 0);
}

// ---- marks ---------------------------------------------------------------------------------

void Character_Enemy::show_discover_mark() {
    if (Emoji) Emoji->show_emoji("Question");
}

void Character_Enemy::show_alert_mark() {
    if (Emoji) Emoji->show_emoji("Alert");
}

void Character_Enemy::show_feal_mark() {
    if (Emoji) Emoji->show_emoji("Feal");
}

// ---- hearing -------------------------------------------------------------------------------

void Character_Enemy::discover_gunshots(Vector2 aim_pos) {
    Aim = aim_pos;
    signal_discover_gunshots.emit();
}

void Character_Enemy::on_body_area_entered(Node* area) {
    auto* circle = dynamic_cast<Gunshots_Alert_Area*>(area);
    if (!circle || !circle->is_in_group("Gunshots_Alert_Area") || circle->Owner == get_instance_id()) return;
    discover_gunshots(circle->get_global_position());
}

}  // namespace ff::game

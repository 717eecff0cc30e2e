// The rat's scene "Character/Character_Enemy" and the one spawner recipe
// that every map, spawn point and support script follows.
#include "game/Character/Character_Enemy.h"

#include "engine/core/Log.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Action_Node/Airdrop.h"
#include "game/Character/AI/Action_Node/Climb_Ladder.h"
#include "game/Character/AI/Action_Node/Burn.h"
#include "game/Character/AI/Action_Node/Discover.h"
#include "game/Character/AI/Action_Node/Dizzy.h"
#include "game/Character/AI/Action_Node/Escape.h"
#include "game/Character/AI/Action_Node/Freeze.h"
#include "game/Character/AI/Action_Node/March.h"
#include "game/Character/AI/Action_Node/Move_Keep_Distance.h"
#include "game/Character/AI/Action_Node/Operation.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Basic_Action_Node/Shoot.h"
#include "game/Character/AI/Logic_Node/Parallel.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Character/Ladder_Test.h"
#include "game/Character/Wall_Detecter.h"
#include "game/Dialogue/Enemy_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

namespace L = Collision_Layers;

namespace {
// Offsets count from the enemy's origin with negative y upwards, so the emoji at -88 floats 12
// above the dizzy stars at -76.
constexpr Vector2 GUN_POSITION{0, -36};
constexpr Vector2 EMOJI_POSITION{0, -88};
constexpr Vector2 DIZZY_POSITION{0, -76};
// The feet ray looks one tile down, just ahead of the toes.
constexpr double UNDER_FOOT_LENGTH = 32;
// Only the size of this matters once the enemy turns: turn_to_direction takes its absolute value
// and multiplies it by Direction, giving 20 or -20.
constexpr double FOOT_AHEAD = 20;
constexpr double WALL_REACH = 24;
constexpr double FLASH_SECONDS = 0.1;
constexpr double FADE_SECONDS = 0.5;

// Node and clip names here are a contract. fall_down, invisible_hide and invisible_show look the
// players up by these exact names and do without the fade when the lookup finds nothing, so a
// rename fails silently.
void add_marks(Node* enemy) {
    AI_Character::add_dizzy_stars(enemy, DIZZY_POSITION);
    enemy->add_new<AnimationPlayer>("Blink_AnimationPlayer")
        ->add_animation("blink", fade_animation("Body", FLASH_SECONDS, 0.3, 1));
    enemy->add_new<AnimationPlayer>("Fall_AnimationPlayer")
        ->add_animation("Fall_Down", fade_animation("Body", FADE_SECONDS, 1, 0.6));
    // The two clips mirror each other, 1 to 0 and 0 to 1 over the same half second, so hiding and
    // showing can follow one another on one player.
    auto* invisible = enemy->add_new<AnimationPlayer>("Invisible_AnimationPlayer");
    invisible->add_animation("Invisible", fade_animation("Body", FADE_SECONDS, 1, 0));
    invisible->add_animation("Show", fade_animation("Body", FADE_SECONDS, 0, 1));
    enemy->add_child(Emoji_System::build(EMOJI_POSITION));
    enemy->add_child(Enemy_Dialogue_System::build(EMOJI_POSITION));
}

// cliff_step and turn_to_direction find the foot ray by the name given here. Without it the enemy
// never reports a cliff.
void add_senses(Node* enemy) {
    auto* foot = enemy->add_new<RayCast>("Under_Foot_Detect");
    foot->set_position({FOOT_AHEAD, -2});
    // The ray starts 2 above the origin and runs 32 down, so it ends 30 below the feet. A drop
    // deeper than that counts as a cliff while the enemy stands on the floor.
    foot->cast_to = {0, UNDER_FOOT_LENGTH};
    foot->collision_mask = L::FOOTING_MASK;
    enemy->add_child(Wall_Detecter::build(WALL_REACH, Character_Enemy::BODY_SIZE.y / 2));
    enemy->add_child(Ladder_Test::build(Character_Enemy::BODY_SIZE));
    enemy->add_new<Node2D>("GunPosition")->set_position(GUN_POSITION);
}

// Seconds of the timers: the burn's cooling repeats through the fire, the
// flight and the pause between ladders are one.
constexpr double BURN_COOLING = 2;
// Burn's timer is hung with false and repeats; this one and the ladder pause are hung with true
// and run once per start.
constexpr double FLIGHT = 4;
constexpr double LADDER_PAUSE = 3;
}  // namespace

// Opens the two file-local helpers to code that can reach the class but not this unnamed
// namespace.
void Character_Enemy::add_senses_and_marks(Node* enemy) {
    add_senses(enemy);
    add_marks(enemy);
}

// Keeping range first, so the shot reads this tick's distance.
void Character_Enemy::add_fire_at_range(Node* parent) {
    auto* at_range = hang_node<Parallel>(parent, "Parallel");
    hang_node<Move_Keep_Distance>(at_range, "Move_Keep_Distance");
    hang_node<Shoot>(at_range, "Shoot");
}

// The order of hanging is the order of priority under the selector, so moving a line changes which
// reaction wins when two apply, for instance Airdrop over Dizzy.
void Character_Enemy::add_reactions(Node* root) {
    hang_node<Airdrop>(root, "Airdrop");
    hang_node<Dizzy>(root, "Dizzy");
    hang_node<Freeze>(root, "Freeze");
    hang_timer(hang_node<Burn>(root, "Burn"), BURN_COOLING, false);
    hang_timer(hang_node<Escape>(root, "Escape"), FLIGHT, true);
}

// It answers what befalls it first, then marches where it was sent, fights
// what it has found, takes a ladder it meets, and otherwise patrols.
void Character_Enemy::add_tree(Node* enemy, Fight_Nodes fight_nodes) {
    // The selector is the single child hung on the AI node here; the branches below go under it
    // from most to least urgent, with Patrol last as the fallback.
    auto* root = hang_node<Selector>(enemy->add_new<game::AI>("AI"), "Selector");
    add_reactions(root);
    hang_node<Operation>(root, "Operation");
    hang_node<March>(root, "March");
    auto* fight = hang_node<Sequences>(root, "Sequences");
    hang_node<Discover>(fight, "Discover");
    // The caller's function hangs its attack nodes behind Discover in the same sequence. A null
    // function leaves Discover alone in the fight branch.
    if (fight_nodes) fight_nodes(fight);
    hang_timer(hang_node<Climb_Ladder>(root, "Climb_Ladder"), LADDER_PAUSE, true, "Ladder_Timer");
    hang_node<Patrol>(root, "Patrol");
}

// Fills an enemy the caller has already allocated and hands the same pointer back, so derived
// kinds can pass their own object. The body comes first, since the senses, marks, weapons and tree
// are added to that node.
Character_Enemy* Character_Enemy::build_with_rat_parts(Character_Enemy* enemy, const String& name) {
    build_into(enemy, name);
    add_senses_and_marks(enemy);
    // If the registry yields no weapon system, the enemy is still built, just without one.
    if (auto* weapons = SceneRegistry::get().instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem")) enemy->add_child(weapons);
    add_tree(enemy);
    return enemy;
}

Node* Character_Enemy::build() { return build_as_rat(new Character_Enemy(), "Enemy_Rat"); }

// Adds the rat's own look on top of the shared parts. It must run after build_with_rat_parts,
// because the sprite it repaints is looked up in the finished body.
Character_Enemy* Character_Enemy::build_as_rat(Character_Enemy* enemy, const String& name) {
    build_with_rat_parts(enemy, name);
    // Its own body, so a rat never reads as the commander on screen.
    enemy->Body_Sheet = "Picture/Character/Enemy_rat/Enemy_Rat_Animation_body";
    // Body_Sheet holds only the stem; the idle picture is that stem plus "_idle.png". If the
    // sprite is missing, the stem is still stored.
    if (auto* body = dynamic_cast<Sprite*>(enemy->get_node_or_null("Body/BodySprite")))
        body->set_texture_path(enemy->Body_Sheet + "_idle.png");
    // The rat carries no hand-held prop user.
    enemy->ActiveProp_Upgrade_Available = false;
    return enemy;
}

// ---- the spawner recipe --------------------------------------------------------------

namespace {
// Returns null both when the path gives no scene and when the scene is no enemy. In the second
// case the instance is deleted here, as nobody else owns it yet; deleting null does nothing.
Character_Enemy* make_enemy(const String& path) {
    Node* node = SceneRegistry::get().instance(path);
    auto* enemy = dynamic_cast<Character_Enemy*>(node);
    if (!enemy) {
        log_warning(cat("场景 ", path, " 不是敌人，不生成"));
        delete node;
    }
    return enemy;
}

// The host names it Name + id before telling the clients, so both paths match.
void announce(Character_Enemy* enemy, const String& path, const Array& equipment, Enemy_Entry entry) {
    // Offline, or on a machine that is not the server, the enemy keeps its plain name and no
    // message goes out.
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || !net->is_Server) return;
    const int64_t nid = net->new_nid();
    // A Name of "Rat" with id 7 becomes "Rat7". The id also travels in the message, which lets a
    // client form the same name.
    enemy->set_name(cat(enemy->Name, nid));
    const char* message = entry == Enemy_Entry::Parachute ? "instance_enemy_parachute" : "instance_enemy";
    net->puppet_rpc(net, message, Array{nid, path, equipment, enemy->get_global_position()});
}
}  // namespace

// Creates, places, equips and announces one enemy, in that order. An empty result means a client
// asked, there is no current scene, or the path is not an enemy, so callers must check before
// using the pointer.
Spawned_Enemy spawn_enemy(const String& path, int points, const Array& available, const Array& preferred,
                          Vector2 position, Enemy_Entry entry, Vector2 marching_pos) {
    if (NetWorkManager::is_client()) {
        log_warning(cat("客户端不生成敌人 ", path, "，等主机的消息"));
        return {};
    }
    Global* global = Global::get();
    Node* level = global ? global->get_current_scene() : nullptr;
    Character_Enemy* enemy = level ? make_enemy(path) : nullptr;
    if (!enemy) return {};
    enemy->Equipment_Point = points;
    enemy->Enemy_Available_Props_List = available;
    enemy->Enemy_Preferred_Props_List = preferred;
    // Set before the add: the wake at the end of start-up reads it.
    enemy->Always_Activated = entry == Enemy_Entry::At_Once || entry == Enemy_Entry::Marching;
    // marching_pos is used for this entry alone; with any other it is ignored.
    if (entry == Enemy_Entry::Marching) {
        enemy->Marching_Command = true;
        enemy->Marching_Pos = marching_pos;
    }
    enemy->set_position(position);
    level->add_child(enemy);
    // The first position is local to the level and is in place when the enemy joins the tree; this
    // one corrects it to world space. With a level at (100, 0) and a position of (300, 50), the
    // enemy joins at (400, 50) and is then put at (300, 50).
    enemy->set_global_position(position);
    // Points and both prop lists must be set by now. The returned equipment is kept because the
    // clients are told exactly what was chosen.
    Spawned_Enemy made{enemy, enemy->upgrade_equipment()};
    if (entry == Enemy_Entry::Parachute) enemy->set_parachute();
    // Comes last, as the message needs the chosen equipment and the enemy's current global
    // position.
    announce(enemy, path, made.equipment, entry);
    return made;
}

}  // namespace ff::game

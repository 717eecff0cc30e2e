// The cat's scene: the enemy's parts without a gun, its blade, the reach it
// watches, the swing's effect and animations, and its tree.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/AI/Action_Node/Discover_Melee.h"
#include "game/Character/AI/Action_Node/Melee_Attack.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Character/Enemy/Ninja_Cat/Attack_Area.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

namespace {
namespace L = Collision_Layers;

constexpr const char* SHEET = "Picture/Character/Enemy_Ninja_Cat/Enemy_Ninja_Cat_Animation_body";
constexpr const char* EFFECT_PICTURE = "Picture/Character/Enemy_Ninja_Cat/Attack_Effect.png";
// From the catalogue row "Enemy_Ninja_Cat".
constexpr int HEALTH = 3;
constexpr int LEVEL = 4;
// The toes' ray looks down a tile ahead of it.
constexpr double FOOT_AHEAD = 32;
// The blade sweeps just ahead of its chest; it swings at what is in reach.
constexpr Vector2 BLADE_SIZE{48, 48};
constexpr Vector2 BLADE_AT{28, -36};
constexpr Vector2 REACH_SIZE{64, 56};
constexpr Vector2 REACH_AT{32, -32};
constexpr int WALK_FRAMES = 6;
constexpr double WALK_FRAME_SECONDS = 0.15;
constexpr int SWING_FRAMES = 4;

Node2D* add_area(Node* cat, Area* area, const char* name, Vector2 size, Vector2 at, uint32_t layer) {
    area->set_name(name);
    area->set_collision_layer(layer);
    // It meets everything; the cat tells camps and groups apart.
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size))->set_position(at);
    cat->add_child(area);
    return area;
}

// A swing held on the idle sheet, its method track calling the swing's steps;
// the effect goes with the blade.
AnimationRef swing_animation() {
    auto swing = Character_basics::body_strip_animation("idle", SWING_FRAMES, Ninja_Cat::SWING_SECONDS / SWING_FRAMES,
                                                        false);
    swing->length = Ninja_Cat::SWING_SECONDS;
    const int steps = swing->add_method_track(".");
    swing->insert_method_key(steps, Ninja_Cat::VOICE_AT, "play_attack_voice");
    swing->insert_method_key(steps, Ninja_Cat::BLOCK_AT, "detect_block_begin");
    swing->insert_method_key(steps, Ninja_Cat::HURT_ON_AT, "attack_on");
    swing->insert_method_key(steps, Ninja_Cat::HURT_OFF_AT, "attack_off");
    swing->insert_method_key(steps, Ninja_Cat::SWING_SECONDS, "attack_finish");
    const int effect = swing->add_value_track("Attack_Effect", "visible", Animation::UPDATE_DISCRETE);
    swing->insert_value_key(effect, Ninja_Cat::HURT_OFF_AT, Variant(false));
    return swing;
}

void add_swing_parts(Ninja_Cat* cat) {
    add_area(cat, new Attack_Area(), "Attack_Area", BLADE_SIZE, BLADE_AT, L::bit(L::ATTACK));
    add_area(cat, new Area(), "Attack_Detect_Area", REACH_SIZE, REACH_AT, 0);
    // The arc hangs ahead of a holder at the cat's feet, so the turn mirrors it to the facing.
    auto* effect = cat->add_new<Node2D>("Attack_Effect");
    auto* arc = effect->add_new<Sprite>("Sprite");
    arc->set_texture_path(EFFECT_PICTURE);
    arc->set_position(BLADE_AT);
    effect->hide();
    auto* player = dynamic_cast<AnimationPlayer*>(cat->get_node_or_null("AnimationPlayer"));
    if (!player) return;
    player->add_animation("Walk", Character_basics::body_strip_animation("walk", WALK_FRAMES, WALK_FRAME_SECONDS, true));
    player->add_animation("Attack", swing_animation());
    player->add_animation("Attack 2", swing_animation());
}

// It answers what befalls it, fights what it has found with its blade, and otherwise patrols.
void add_cat_tree(Node* cat) {
    auto* root = hang_node<Selector>(cat->add_new<game::AI>("AI"), "Selector");
    Character_Enemy::add_reactions(root);
    auto* fight = hang_node<Sequences>(root, "Sequences");
    hang_node<Discover_Melee>(fight, "Discover_Melee");
    hang_node<Melee_Attack>(fight, "Melee_Attack");
    hang_node<Patrol>(root, "Patrol");
}
}  // namespace

Node* Ninja_Cat::build() {
    auto* cat = new Ninja_Cat();
    build_into(cat, "Ninja_Cat");
    cat->Health = HEALTH;
    cat->Enemy_Level = LEVEL;
    cat->Body_Sheet = SHEET;
    // No gun to draw, load or light, and no hand for a held prop.
    cat->Weapon_Upgrade_Available = false;
    cat->Warhead_Upgrade_Available = false;
    cat->ActiveProp_Upgrade_Available = false;
    if (auto* body = dynamic_cast<Sprite*>(cat->get_node_or_null("Body/BodySprite")))
        body->set_texture_path(ff::cat(SHEET, "_idle.png"));
    add_senses_and_marks(cat);
    if (auto* foot = dynamic_cast<RayCast*>(cat->get_node_or_null("Under_Foot_Detect")))
        foot->set_position({FOOT_AHEAD, foot->get_position().y});
    add_swing_parts(cat);
    add_cat_tree(cat);
    cat->Network_Control = "Network/Network_Enemy_Cat_Control";
    return cat;
}

}  // namespace ff::game

// The bat's scene: its body, the eight rays, the bite area, the animations
// whose method tracks open and close the bite, and its tree.
#include "game/Character/Enemy/Enemy_Bat.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Action_Node/Burn_Fly.h"
#include "game/Character/AI/Action_Node/Discover_Melee.h"
#include "game/Character/AI/Action_Node/Dizzy.h"
#include "game/Character/AI/Action_Node/Fly_Keep_Distance.h"
#include "game/Character/AI/Action_Node/Freeze.h"
#include "game/Character/AI/Action_Node/Patrol_Fly.h"
#include "game/Character/AI/Action_Node/Sleep.h"
#include "game/Character/AI/Basic_Action_Node/Attack.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Parallel.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Effect.h"
#include "engine/render/Sprite.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Visual.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

namespace {
namespace L = Collision_Layers;
constexpr Vector2 BODY_SIZE{14, 10};
// It hovers a little above and beside what it bites: the jaws reach down and forward.
constexpr Vector2 BITE_SIZE{48, 48};
// The box is centred here, so before any turn it covers -8 to 40 px on both axes, mostly ahead of
// the bat and below it.
constexpr Vector2 BITE_AT{16, 16};
constexpr double RAY_LENGTH = 40;
// The bite's frames: the hurt window opens, closes, and the bite ends.
constexpr double BITE_OPENS = 0.1, BITE_CLOSES = 0.3, BITE_ENDS = 0.5;

// Names and directions come from two maps with the same keys. A direction missing from
// Patrol_Dir_Map makes at throw, so the maps must be changed together.
void add_rays(Node* bat) {
    auto* rays = bat->add_new<Node2D>("Wall_Detect");
    for (const auto& [dir, name] : Fly_Enemy_Basic::Dir_Ray_Names) {
        auto* ray = rays->add_new<RayCast>(name);
        // Normalising first gives diagonal rays the same length as straight ones: (1, 1) would
        // become about (28, 28), not (40, 40).
        ray->cast_to = Fly_Enemy_Basic::Patrol_Dir_Map.at(dir).normalized() * RAY_LENGTH;
        ray->collision_mask = L::bit(L::GROUND);
    }
}

void add_bite_area(Node* bat) {
    auto* area = bat->add_new<Area>("Attack_Area");
    area->set_collision_layer(0);
    // ENEMY is also the bat's own layer, so the area can report the bat itself and its kin.
    // Enemy_Bat::on_body_entered sorts them out.
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::CHICK));
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BITE_SIZE))->set_position(BITE_AT);
}

// Senses smoke and heard shots, which are areas.
void add_body_area(Node* bat) {
    auto* area = bat->add_new<Area>("BodyArea");
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::SMOKE) | L::bit(L::GUNSHOT_ALERT));
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE));
}

void add_animations(Node* bat) {
    auto* player = bat->add_new<AnimationPlayer>("AnimationPlayer");
    // These three have no tracks and move nothing, but the names must exist for play_state to
    // switch to them and away from a bite.
    for (const char* name : {"Idle", "Fly", "dizzy"}) {
        auto anim = std::make_shared<Animation>();
        anim->loop = true;
        player->add_animation(name, anim);
    }
    auto bite = std::make_shared<Animation>();
    bite->length = BITE_ENDS;
    // The keys call methods by the names given in Enemy_Bat::bind, so a rename there must be
    // repeated here, or the bite would never open or never end.
    const int calls = bite->add_method_track(".");
    // The window is open from 0.1 to 0.3 s. These times must stay in order and within the length,
    // with attack_finish last, since it clears the list of bodies already hurt.
    bite->insert_method_key(calls, BITE_OPENS, "attack_hurt_begin");
    bite->insert_method_key(calls, BITE_CLOSES, "attack_hurt_end");
    bite->insert_method_key(calls, BITE_ENDS, "attack_finish");
    player->add_animation("Attack", bite);
}

constexpr const char* BODY_PICTURE = "Picture/Character/Enemy_Bat/Enemy_Bat_Body.png";
constexpr Vector2 DIZZY_AT{0, -16};
constexpr Vector2 HP_AT{0, -14};
constexpr Vector2 MARK_AT{0, -24};
constexpr Color MARK_COLOR = Color::from_rgba8(240, 60, 60);
constexpr double FLASH_SECONDS = 0.1, FADE_SECONDS = 0.5;
// Its prey is close: it bites from above the point its sight aims at.
constexpr int KEEP_NEAREST = 24, KEEP_FARTHEST = 46;

void add_looks(Node* bat) {
    // The fades below address this node as "Body", so its name must not change alone.
    bat->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite")->set_texture_path(BODY_PICTURE);
    AI_Character::add_dizzy_stars(bat, DIZZY_AT);
    bat->add_child(NPC_HP::build(HP_AT));
    auto* mark = bat->add_new<Sprite>("Enemy_Infrared_Mark");
    mark->set_texture_path("Placeholder/Particle.png");
    mark->set_position(MARK_AT);
    mark->set_modulate(MARK_COLOR);
    // The spark is optional: if no scene comes back, the bat is built without it.
    if (Node* spark = SceneRegistry::get().instance("Effects/Electromagnetic02")) bat->add_child(spark);
    // The blink, hide and trample effects have players of their own because one player runs one
    // animation at a time. Sharing the main one would let a blink cut off a bite and its method
    // keys.
    auto* blink = bat->add_new<AnimationPlayer>("Blink_AnimationPlayer");
    blink->add_animation("blink", fade_animation("Body", FLASH_SECONDS, 0.3, 1));
    blink->add_animation("EMP", fade_animation("Body", FADE_SECONDS, 0.5, 1));
    bat->add_new<AnimationPlayer>("Invisible_AnimationPlayer")
        ->add_animation("Hide", fade_animation("Body", FADE_SECONDS, 1, 0));
    bat->add_new<AnimationPlayer>("Trampled_AnimationPlayer")
        ->add_animation("Trampled", fade_animation("Body", FADE_SECONDS, 0.6, 1));
}

// The order of hanging is the order of priority, as a selector tries its children in turn. Sleep
// and the ailments come before the fight, and patrol is what remains when nothing above it
// applies. Within the fight, discovery comes first, then approach and bite side by side.
void add_tree(Node* bat) {
    auto* selector = hang_node<Selector>(bat->add_new<game::AI>("AI"), "Selector");
    hang_node<Sleep>(selector, "Sleep");
    hang_node<Dizzy>(selector, "Dizzy");
    hang_node<Freeze>(selector, "Freeze");
    hang_node<Burn_Fly>(selector, "Burn_Fly");
    auto* fight = hang_node<Sequences>(selector, "Sequences");
    hang_node<Discover_Melee>(fight, "Discover_Melee");
    auto* close_in = hang_node<Parallel>(fight, "Parallel");
    hang_node<Fly_Keep_Distance>(close_in, "Fly_Keep_Distance");
    hang_node<Attack>(close_in, "Attack");
    hang_node<Patrol_Fly>(selector, "Patrol_Fly");
}
}  // namespace

// Only puts the parts together. Enemy_Bat::_ready later finds many of them by name, such as "AI",
// "Attack_Area", "BodyArea" and "CollisionShape2D", and connects their signals.
Node* Enemy_Bat::build() {
    auto* bat = new Enemy_Bat();
    bat->set_name("Enemy_Bat");
    bat->Name = "Enemy_Bat";
    bat->add_to_group("Character");
    bat->add_to_group("Fly_Enemy");
    bat->set_collision_layer(L::bit(L::ENEMY));
    // Only the ground stops the bat. It passes through characters and notices them by its areas
    // and its sight instead.
    bat->set_collision_mask(L::bit(L::GROUND));
    bat->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE));
    add_rays(bat);
    add_bite_area(bat);
    add_body_area(bat);
    add_animations(bat);
    add_looks(bat);
    // ENEMY is in the sight's mask because, once awake, the bat hunts that camp too and not just
    // the players.
    bat->add_child(Visual::build(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY) | L::bit(L::CHICK)));
    bat->Min_Keep_Distance = KEEP_NEAREST;
    bat->Max_Keep_Distance = KEEP_FARTHEST;
    bat->add_new<Sound_Effect>("Sound_Effect");
    bat->add_child(new Sound_Character());
    // Also optional: without this node is_Frozen and in_Burn answer false, and real_hurt skips the
    // thaw.
    if (Node* temperature = SceneRegistry::get().instance("Effects/Temperature_System")) bat->add_child(temperature);
    add_tree(bat);
    return bat;
}

}  // namespace ff::game

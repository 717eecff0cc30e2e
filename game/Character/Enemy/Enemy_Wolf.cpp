#include "game/Character/Enemy/Enemy_Wolf.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Basic_Action_Node/Roll_Dodge.h"
#include "game/Character/AI/Basic_Action_Node/Use_Projectile_Prop.h"
#include "game/Character/AI/Basic_Action_Node/Use_Shield.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Wolf)

namespace {
// Where the hand holds a prop and keeps a spare, from its feet; the pocket
// from the body sprite's middle.
constexpr Vector2 SECONDARY_WEAPON_POSITION{8, -30};
constexpr Vector2 POCKET_POSITION{6, 10};
constexpr double FRAMES_PER_SECOND = 60;
namespace L = Collision_Layers;
// What a roll switches: it leaves the enemy layer for its own, and stops
// meeting the players' bodies and the ladders.
constexpr uint32_t DODGE_LAYER_BITS = L::bit(L::ROLLING_ENEMY) | L::bit(L::ENEMY);
constexpr uint32_t DODGE_MASK_BITS = L::bit(L::PLAYER) | L::bit(L::LADDER) | L::bit(L::NETWORK_PLAYER);

constexpr Enemy_Wolf::Kind WOLF{"Enemy_Wolf", "Picture/Character/Enemy_Wolf/Enemy_Wolf_Animation_body",
                                "Picture/Character/Enemy_Wolf/Enemy_Wolf_hand.png", 4, 3};

// The motor's tumble, played once and ending the roll on its key.
void key_roll_end(Node* wolf) {
    auto* player = dynamic_cast<AnimationPlayer*>(wolf->get_node_or_null("AnimationPlayer"));
    AnimationRef tumble = player ? player->get_animation("Roll") : nullptr;
    if (!tumble) return;
    auto roll = std::make_shared<Animation>(*tumble);
    roll->length = Enemy_Wolf::ROLL_FRAMES / FRAMES_PER_SECOND;
    roll->loop = false;
    roll->insert_method_key(roll->add_method_track("."), Enemy_Wolf::ROLL_END_FRAME / FRAMES_PER_SECOND,
                            "quit_dodge_state");
    player->add_animation("Roll", roll);
}

// A bullet it sees coming meets the shield when one is in hand and ready
// (the shield leaves the bullet detected), else it rolls under it; free of
// bullets it throws what it holds, else keeps its range and fires.
void add_dodge_and_props(Node* fight) {
    auto* choice = hang_node<Selector>(fight, "Selector");
    hang_node<Use_Shield>(choice, "Use_Shield");
    hang_node<Roll_Dodge>(choice, "Roll_Dodge");
    hang_node<Use_Projectile_Prop>(choice, "Use_Projectile_Prop");
    Character_Enemy::add_fire_at_range(choice);
}
}  // namespace

void Enemy_Wolf::bind(ClassInfo& c) {
    using W = Enemy_Wolf;
    c.property("Prop_Equipped", &W::Prop_Equipped);
    c.property("Prop_Type", &W::Prop_Type);
    c.property("in_Prop_Using", &W::in_Prop_Using);
    c.property("Direction_Lock", &W::Direction_Lock);
    c.property("Hand_Sprite_M", &W::Hand_Sprite_M);
    c.method("prop_use_interrupt", &W::prop_use_interrupt, CALL_SCRIPT);
    c.method("roll_dodge", &W::roll_dodge, CALL_SCRIPT);
    // The host's control node relays the roll; clients never start one.
    c.method("real_roll", &W::real_roll, CALL_FROM_HOST);
    c.method("quit_dodge_state", &W::quit_dodge_state, CALL_SCRIPT | CALL_ANIMATION);
    c.signal("cancel_prop_use", &W::signal_cancel_prop_use);
}

Enemy_Wolf::Enemy_Wolf() {
    Has_Prop_System = true;
    Watches_Bullets = Bullet_Watch::Watched_Hostile;
}

Enemy_Wolf* Enemy_Wolf::build_kind(Enemy_Wolf* wolf, const Kind& kind) {
    build_into(wolf, kind.name);
    wolf->Health = kind.health;
    wolf->Enemy_Level = kind.level;
    wolf->Hand_Sprite_M = kind.hand;
    wolf->Body_Sheet = kind.sheet;
    if (auto* body = dynamic_cast<Sprite*>(wolf->get_node_or_null("Body/BodySprite")))
        body->set_texture_path(cat(kind.sheet, "_idle.png"));
    add_senses_and_marks(wolf);
    key_roll_end(wolf);
    wolf->add_new<Node2D>("Secondary_Weapon_Position")->set_position(SECONDARY_WEAPON_POSITION);
    if (Node* holder = wolf->get_node_or_null("Body/BodySprite/equipment"))
        holder->add_new<Node2D>("Pocket_Position")->set_position(POCKET_POSITION);
    auto& scenes = SceneRegistry::get();
    if (Node* hand = scenes.instance("Character/Prop_Use_System")) wolf->add_child(hand);
    if (auto* weapons = scenes.instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem")) wolf->add_child(weapons);
    add_tree(wolf, &add_dodge_and_props);
    wolf->Network_Control = "Network/Network_Enemy_Control";
    return wolf;
}

Node* Enemy_Wolf::build() { return build_kind(new Enemy_Wolf(), WOLF); }

void Enemy_Wolf::_ready() {
    Character_Enemy::_ready();
    Prop_Use_System = dynamic_cast<game::Prop_Use_System*>(get_node_or_null("Prop_Use_System"));
    Pocket_Position = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment/Pocket_Position"));
    signal_character_dead.connect(this, &Enemy_Wolf::prop_use_interrupt);
    // A roll cut short by death must not leave the corpse off its layers.
    signal_character_dead.connect(this, &Enemy_Wolf::quit_dodge_state);
}

void Enemy_Wolf::prop_use_interrupt() {
    if (!in_Prop_Using) return;
    if (Prop_Use_System) Prop_Use_System->interrupt();
    in_Prop_Using = false;
}

void Enemy_Wolf::roll_dodge() {
    if (is_Rolling || in_Dodge_State) return;
    in_Dodge_State = true;
    signal_real_roll.emit();
    set_dodge_looks(true);
    start_roll();
    restart_roll_animation();
}

void Enemy_Wolf::real_roll() { roll_dodge(); }

void Enemy_Wolf::quit_dodge_state() {
    if (!in_Dodge_State) return;
    in_Dodge_State = false;
    if (is_Rolling) stop_roll();
    set_dodge_looks(false);
}

// A roll that follows another at once must hear its end key again.
void Enemy_Wolf::restart_roll_animation() {
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (!player || !player->has_animation("Roll")) return;
    player->stop();
    player->play("Roll");
}

void Enemy_Wolf::set_dodge_looks(bool rolling) {
    call_part(Gun, rolling ? "hide" : "show");
    for (Node* part : {static_cast<Node*>(HandSprite), static_cast<Node*>(Pocket_Position),
                       static_cast<Node*>(Helmet_Position)})
        if (auto* item = dynamic_cast<CanvasItem*>(part)) item->set_visible(!rolling);
    const uint32_t layer = get_collision_layer() & ~DODGE_LAYER_BITS;
    const uint32_t mask = get_collision_mask() & ~DODGE_MASK_BITS;
    if (rolling) {
        saved_layer_bits_ = get_collision_layer() & DODGE_LAYER_BITS;
        saved_mask_bits_ = get_collision_mask() & DODGE_MASK_BITS;
        set_collision_layer(layer | L::bit(L::ROLLING_ENEMY));
        set_collision_mask(mask);
    } else {
        set_collision_layer(layer | saved_layer_bits_);
        set_collision_mask(mask | saved_mask_bits_);
    }
}

}  // namespace ff::game

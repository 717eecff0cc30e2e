#include "game/Character/Enemy/Enemy_Wolf.h"

#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Wolf)

namespace {
// Where the hand holds a prop and keeps a spare, from its feet.
constexpr Vector2 SECONDARY_WEAPON_POSITION{8, -30};
constexpr Vector2 POCKET_POSITION{6, -22};
constexpr Vector2 GUN_POSITION{0, -40};
namespace L = Collision_Layers;
// What a roll switches: it leaves the enemy layer for its own, and stops
// meeting the players' bodies and the ladders.
constexpr uint32_t DODGE_LAYER_BITS = L::bit(L::ROLLING_ENEMY) | L::bit(L::ENEMY);
constexpr uint32_t DODGE_MASK_BITS = L::bit(L::PLAYER) | L::bit(L::LADDER) | L::bit(L::NETWORK_PLAYER);
}  // namespace

void Enemy_Wolf::bind(ClassInfo& c) {
    using W = Enemy_Wolf;
    c.property("Prop_Equipped", &W::Prop_Equipped);
    c.property("Prop_Type", &W::Prop_Type);
    c.property("in_Prop_Using", &W::in_Prop_Using);
    c.method("prop_use_interrupt", &W::prop_use_interrupt, CALL_SCRIPT);
    c.method("roll_dodge", &W::roll_dodge, CALL_SCRIPT);
    c.method("quit_dodge_state", &W::quit_dodge_state, CALL_SCRIPT);
    c.signal("cancel_prop_use", &W::signal_cancel_prop_use);
}

Enemy_Wolf::Enemy_Wolf() { Has_Prop_System = true; }

Node* Enemy_Wolf::build() {
    auto* wolf = build_into(new Enemy_Wolf(), "Enemy_Wolf");
    wolf->add_new<Node2D>("GunPosition")->set_position(GUN_POSITION);
    wolf->add_new<Node2D>("Secondary_Weapon_Position")->set_position(SECONDARY_WEAPON_POSITION);
    wolf->add_new<Node2D>("Pocket_Position")->set_position(POCKET_POSITION);
    auto& scenes = SceneRegistry::get();
    if (Node* hand = scenes.instance("Character/Prop_Use_System")) wolf->add_child(hand);
    if (auto* weapons = scenes.instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem"))
        wolf->add_child(weapons);
    hang_node<Selector>(wolf->add_new<game::AI>("AI"), "Selector");
    return wolf;
}

void Enemy_Wolf::_ready() {
    Character_Enemy::_ready();
    Prop_Use_System = dynamic_cast<game::Prop_Use_System*>(get_node_or_null("Prop_Use_System"));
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
}

void Enemy_Wolf::quit_dodge_state() {
    if (!in_Dodge_State) return;
    in_Dodge_State = false;
    if (is_Rolling) stop_roll();
    set_dodge_looks(false);
}

void Enemy_Wolf::set_dodge_looks(bool rolling) {
    call_part(Gun, rolling ? "hide" : "show");
    for (Node* part : {static_cast<Node*>(HandSprite), get_node_or_null("Pocket_Position"),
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

// Until the wolf's scene has a roll animation to call quit_dodge_state, the
// push's end does.
void Enemy_Wolf::quit_roll_state() { quit_dodge_state(); }

}  // namespace ff::game

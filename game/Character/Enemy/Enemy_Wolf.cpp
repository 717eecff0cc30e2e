#include "game/Character/Enemy/Enemy_Wolf.h"

#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Wolf)

namespace {
// Where the hand holds a prop and keeps a spare, from its feet.
constexpr Vector2 SECONDARY_WEAPON_POSITION{8, -30};
constexpr Vector2 POCKET_POSITION{6, -22};
constexpr Vector2 GUN_POSITION{0, -40};
}  // namespace

void Enemy_Wolf::bind(ClassInfo& c) {
    using W = Enemy_Wolf;
    c.property("Prop_Equipped", &W::Prop_Equipped);
    c.property("Prop_Type", &W::Prop_Type);
    c.property("in_Prop_Using", &W::in_Prop_Using);
    c.method("prop_use_interrupt", &W::prop_use_interrupt, CALL_SCRIPT);
    c.method("roll_dodge", &W::roll_dodge, CALL_SCRIPT);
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
    if (auto* weapons = scenes.instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem")) wolf->add_child(weapons);
    hang_node<Selector>(wolf->add_new<game::AI>("AI"), "Selector");
    return wolf;
}

void Enemy_Wolf::_ready() {
    Character_Enemy::_ready();
    Prop_Use_System = dynamic_cast<game::Prop_Use_System*>(get_node_or_null("Prop_Use_System"));
    signal_character_dead.connect(this, &Enemy_Wolf::prop_use_interrupt);
}

void Enemy_Wolf::prop_use_interrupt() {
    if (!in_Prop_Using) return;
    if (Prop_Use_System) Prop_Use_System->interrupt();
    in_Prop_Using = false;
}

void Enemy_Wolf::roll_dodge() {
    if (is_Rolling) return;
    signal_real_roll.emit();
    start_roll();
}

// Until its roll animation ends the roll, the push's end does.
void Enemy_Wolf::quit_roll_state() { stop_roll(); }

}  // namespace ff::game

/*
 * Takes bullet hits for the parent Shooting_Target and keeps the health and broken flag. damage()
 * reads the parent's type and facing to find hits from behind, then either shakes the picture or
 * breaks the target; the parent calls restore() at each stand-up to make it whole again.
 */
#include "game/Building/Shooting_Target_Node.h"

#include "engine/core/MessageQueue.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Shooting_Target.h"
#include "game/Maps/Global.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shooting_Target_Node)

void Shooting_Target_Node::bind(ClassInfo& c) {
    c.property("Health", &Shooting_Target_Node::Health);
    c.property("Break_Effect", &Shooting_Target_Node::Break_Effect);
    c.method("damage", &Shooting_Target_Node::damage, CALL_SCRIPT);
}

Shooting_Target_Node::Shooting_Target_Node() {
    set_name("Shooting_Target_Node");
    add_to_group("Shooting_Target");
    add_to_group("Wood");
}

void Shooting_Target_Node::_ready() {
    StaticBody::_ready();
    Emoji = dynamic_cast<Emoji_System*>(get_node_or_null("Emoji_System"));
}

Shooting_Target* Shooting_Target_Node::target() const { return dynamic_cast<Shooting_Target*>(get_parent()); }

// Both must be reset: a leftover broken_ would make damage() ignore hits, and leftover Health of 0
// would break the target at any hit.
void Shooting_Target_Node::restore() {
    Health = FULL_HEALTH;
    broken_ = false;
}

// The back is the side it turns away from.
bool Shooting_Target_Node::from_behind(const Shooting_Target& target, Vector2 direction) const {
    if (target.Shooting_Target_Type != 2) return false;
    // Facing left, a shot from the right (x above 0) hits the back. A purely vertical direction, x
    // 0, never does.
    return target.is_Face_Left ? direction.x > 0 : direction.x < 0;
}

// A second bullet of the same frame finds it already breaking.
void Shooting_Target_Node::damage(int Power, Vector2 direction) {
    Shooting_Target* owner = target();
    if (broken_ || !owner) return;
    if (from_behind(*owner, direction)) {
        // With 2 health, a hit of Power 1 from behind breaks the target at once, while from the
        // front it takes two.
        Power += 1;
        if (Emoji) Emoji->show_fight_information("背刺");
        if (owner->in_Mission_Mode) owner->signal_Back_Hit.emit("Shooting_Target_Back_Hit");
    }
    Health -= Power;
    if (Health <= 0) {
        break_target();
        // Skips the shake, which shares a player with the break animation and would replace it.
        return;
    }
    if (auto* look = dynamic_cast<AnimationPlayer*>(owner->get_node_or_null("AnimationPlayer"))) look->play("damage");
}

void Shooting_Target_Node::break_target() {
    broken_ = true;
    if (Shooting_Target* owner = target()) owner->broken();
    Fixture_Parts::set_area_enabled_deferred(this, false);
    // Position and effect name are copied now, so the queued call does not need this node any
    // more.
    const Vector2 at = get_global_position() - Vector2{0, EFFECT_RISE};
    const String effect = Break_Effect;
    MessageQueue::get().push(ObjectId{}, [effect, at] {
        if (Global* global = Global::get()) global->instance_effect(effect, at);
    });
}

}  // namespace ff::game

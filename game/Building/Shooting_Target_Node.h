// Shooting_Target_Node: the body of a Shooting_Target that bullets hit
// (group "Shooting_Target"). It counts hits from behind on a listening target,
// wears down and breaks, leaving wood splinters.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Emoji_System;
class Shooting_Target;

class Shooting_Target_Node : public StaticBody {
    FF_CLASS(Shooting_Target_Node, StaticBody)
public:
    static void bind(ClassInfo& c);

    static constexpr int FULL_HEALTH = 2;
    // The splinters fly from this far above the body.
    static constexpr double EFFECT_RISE = 48;

    Shooting_Target_Node();

    int Health = FULL_HEALTH;
    Emoji_System* Emoji = nullptr;
    String Break_Effect = "Effects/Brick_Wood_Broken";

    // `direction` points from the target toward where the shot came from.
    void damage(int Power, Vector2 direction);
    // Stood up again: whole and hittable.
    void restore();
    bool is_broken() const { return broken_; }

protected:
    void _ready() override;

private:
    Shooting_Target* target() const;
    bool from_behind(const Shooting_Target& target, Vector2 direction) const;
    void break_target();
    bool broken_ = false;
};

}  // namespace ff::game

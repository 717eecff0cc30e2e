/*
 * Starts the wolf's roll once its checks pass, then lets a one-shot timer lower the cooldown flag,
 * with the pause counted from the roll's start.
 */
#include "game/Character/AI/Basic_Action_Node/Roll_Dodge.h"

#include "game/Character/Enemy/Enemy_Wolf.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Roll_Dodge)

void Roll_Dodge::bind(ClassInfo& c) {
    c.property("Cooldown_Time", &Roll_Dodge::Cooldown_Time);
    c.property("in_Coodown", &Roll_Dodge::in_Coodown);
}

void Roll_Dodge::_ready() {
    AI_Node_Basic::_ready();
    timer_ = own_timer("Timer", Cooldown_Time, &Roll_Dodge::on_timeout);
}

// A roll under way holds the tree; the wolf ignores the repeated call.
AI_Node_Basic::States Roll_Dodge::process() {
    auto* w = character_as<Enemy_Wolf>();
    if (!w) return Failure;
    // Tested before the cooldown, whose flag is already up during a roll; the other order would
    // return Failure in mid-roll.
    if (w->is_Rolling) {
        w->roll_dodge();
        return Running;
    }
    if (!w->Bullet_Detected) return Failure;
    if (in_Coodown) {
        w->Bullet_Detected = false;
        return Failure;
    }
    if (w->in_Stiff || !w->on_Floor) return Failure;
    w->roll_dodge();
    timer_->start();
    in_Coodown = true;
    w->Bullet_Detected = false;
    return Running;
}

}  // namespace ff::game

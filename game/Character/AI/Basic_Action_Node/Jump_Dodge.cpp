/*
 * Turns a detected bullet into a jump unless in_Coodown, set with each jump, still stands.
 */
#include "game/Character/AI/Basic_Action_Node/Jump_Dodge.h"

#include "game/Character/Character_Enemy.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Jump_Dodge)

void Jump_Dodge::bind(ClassInfo& c) {
    c.property("Cooldown_Time", &Jump_Dodge::Cooldown_Time);
    c.property("in_Coodown", &Jump_Dodge::in_Coodown);
}

void Jump_Dodge::_ready() {
    AI_Node_Basic::_ready();
    timer_ = own_timer("Timer", Cooldown_Time, &Jump_Dodge::on_timeout);
}

AI_Node_Basic::States Jump_Dodge::process() {
    auto* c = character_as<Character_Enemy>();
    if (!c || !c->Bullet_Detected) return Failure;
    // Used up before the cooldown test, so a bullet seen during the pause is forgotten rather than
    // dodged late.
    c->Bullet_Detected = false;
    if (in_Coodown) return Failure;
    c->jump();
    timer_->start();
    in_Coodown = true;
    return Success;
}

}  // namespace ff::game

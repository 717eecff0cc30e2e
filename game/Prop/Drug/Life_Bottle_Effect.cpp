/*
 * Raises the player's maximum health in a chain of one-shot waits. _ready() counts the missing
 * points and gives the first at once; give_point() gives one more and starts the next, shorter
 * wait until none are left.
 */
#include "game/Prop/Drug/Life_Bottle_Effect.h"

#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Life_Bottle_Effect)

void Life_Bottle_Effect::bind(ClassInfo& c) {
    c.property("Player", &Life_Bottle_Effect::Player);
    c.property("Max_HP", &Life_Bottle_Effect::Max_HP);
    c.property("First_Period", &Life_Bottle_Effect::First_Period);
}

Node* Life_Bottle_Effect::build() { return new Life_Bottle_Effect(); }

Life_Bottle_Effect::Life_Bottle_Effect() { set_name("Life_Bottle_Effect"); }

Character_Player_Basic* Life_Bottle_Effect::player() const { return object_cast<Character_Player_Basic>(Player); }

void Life_Bottle_Effect::_ready() {
    Node::_ready();
    Node* parent = get_parent();
    Player = parent ? parent->get_instance_id() : ObjectId();
    Character_Player_Basic* p = player();
    // Health is the maximum, not the current health. From 27, three points come: at once, after
    // 0.5 seconds and after 0.3 more. At 30 or above there is nothing to give.
    points_left_ = p ? Max_HP - p->Health : 0;
    if (points_left_ <= 0) {
        queue_free();
        return;
    }
    timer_ = add_new<Timer>("Timer", First_Period, true);
    timer_->signal_timeout.connect(this, &Life_Bottle_Effect::give_point);
    period_ = First_Period;
    p->increase_max_health(1);
    if (--points_left_ <= 0)
        queue_free();
    else
        timer_->start(period_);
}

void Life_Bottle_Effect::give_point() {
    if (Character_Player_Basic* p = player()) p->increase_max_health(1);
    // Counts down even when the player is gone, so the node still frees itself.
    if (--points_left_ <= 0) {
        queue_free();
        return;
    }
    // The waits run 0.5, 0.3, 0.18, 0.108 and then stay at 0.1.
    period_ = std::max(period_ * SPEED_UP, MIN_PERIOD);
    timer_->start(period_);
}

}  // namespace ff::game

/*
 * Fear arrives by signal and is passed to Escape::on_fear_of(), the timer's timeout calls
 * Escape::calm(), and process() acts on in_Escape each tick. While that flag is set hold() keeps
 * the turtle shut in; once it is clear, process() calls quit(), which opens the shell and resets
 * the fear.
 */
#include "game/Character/AI/Action_Node/Turtle_Hide.h"

#include "game/Character/AI/Action_Node/Escape.h"
#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Turtle_Hide)

void Turtle_Hide::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Timer", DEFAULT_HIDE_SECONDS, &Turtle_Hide::on_timeout);
}

void Turtle_Hide::initialize() {
    if (auto* turtle = character_as<Enemy_Snapping_Turtle>())
        turtle->signal_increase_feal.connect(this, &Turtle_Hide::on_fear);
}

void Turtle_Hide::on_fear() {
    if (auto* turtle = character_as<Enemy_Snapping_Turtle>()) Escape::on_fear_of(turtle);
}

void Turtle_Hide::on_timeout() {
    if (auto* turtle = character_as<Enemy_Snapping_Turtle>()) Escape::calm(turtle);
}

// Its own quit when the fear is gone leaves the slot with it.
AI_Node_Basic::States Turtle_Hide::process() {
    auto* turtle = character_as<Enemy_Snapping_Turtle>();
    if (!turtle) return Failure;
    if (turtle->in_Escape) return hold(turtle);
    if (holds_slot()) quit();
    return Failure;
}

AI_Node_Basic::States Turtle_Hide::hold(Enemy_Snapping_Turtle* turtle) {
    // The status is shared between reactions: with the slot held it is this node's own, otherwise
    // another's, and this one fails. Later ticks of hiding return here, so the orders below are
    // given on the first tick only.
    if (turtle->in_Special_Status) return holds_slot() ? Running : Failure;
    if (take_slot()) {
        turtle->show_emoji("Feal");
        if (timer_) timer_->start();
        turtle->in_Special_Status = true;
        turtle->turtle_hide();
    }
    turtle->stay();
    turtle->stay_Vertical();
    return Running;
}

void Turtle_Hide::quit() {
    auto* turtle = character_as<Enemy_Snapping_Turtle>();
    if (!turtle) return;
    turtle->exit_turtle_hide();
    turtle->Current_Fear_Level = 0;
    turtle->in_Special_Status = false;
    turtle->in_Escape = false;
}

}  // namespace ff::game

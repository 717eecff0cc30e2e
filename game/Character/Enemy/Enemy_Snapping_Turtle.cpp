#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"

#include "engine/scene/CanvasItem.h"
#include "game/Character/Visual.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Snapping_Turtle)

void Enemy_Snapping_Turtle::bind(ClassInfo& c) {
    using T = Enemy_Snapping_Turtle;
    c.property("in_Turtle_Hide", &T::in_Turtle_Hide);
    c.method("turtle_hide", &T::turtle_hide, CALL_SCRIPT);
    c.method("exit_turtle_hide", &T::exit_turtle_hide, CALL_SCRIPT);
    c.signal("turtle_hide", &T::signal_turtle_hide);
    c.signal("exit_turtle_hide", &T::signal_exit_turtle_hide);
}

void Enemy_Snapping_Turtle::turtle_hide() {
    if (Current_Action == Actions::in_Turtle_Hide) return;
    signal_turtle_hide.emit();
    if (Visual) Visual->is_Disabled = true;
    show_parts(false);
    stay();
    stay_Vertical();
    Current_Action = Actions::in_Turtle_Hide;
    can_Push = true;
    spawn(shut_shell());
}

void Enemy_Snapping_Turtle::exit_turtle_hide() {
    if (!in_Turtle_Hide) return;
    signal_exit_turtle_hide.emit();
    stay();
    stay_Vertical();
    Current_Action = Actions::Normal;
    Friction_strength = NORMAL_FRICTION;
    in_Turtle_Hide = false;
    spawn(open_shell());
}

void Enemy_Snapping_Turtle::show_parts(bool on) {
    for (Node* part : {static_cast<Node*>(HandSprite), get_node_or_null("Pocket_Position"),
                       static_cast<Node*>(Helmet_Position)})
        if (auto* item = dynamic_cast<CanvasItem*>(part)) item->set_visible(on);
    show_gun(on);
}

Task Enemy_Snapping_Turtle::shut_shell() {
    co_await wait(SHELL_CLOSE_SECONDS);
    in_Turtle_Hide = true;
    Friction_strength = SHELL_FRICTION;
}

Task Enemy_Snapping_Turtle::open_shell() {
    co_await wait(SHELL_OPEN_SECONDS);
    if (Visual) Visual->is_Disabled = false;
    show_parts(true);
    can_Push = false;
}

}  // namespace ff::game

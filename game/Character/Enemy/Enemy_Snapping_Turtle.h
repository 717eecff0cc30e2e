// Enemy_Snapping_Turtle: the wolf that withdraws into its shell when afraid
// (scene "Character/Enemy/Enemy_Snapping_Turtle"). The turtle-hide tree node
// calls turtle_hide and exit_turtle_hide; online its control node relays
// the two signals so each client's copy hides and comes out too.
#pragma once

#include "game/Character/Enemy/Enemy_Wolf.h"

namespace ff::game {

class Enemy_Snapping_Turtle : public Enemy_Wolf {
    FF_CLASS(Enemy_Snapping_Turtle, Enemy_Wolf)
public:
    static void bind(ClassInfo& c);

    // The shell slides further than feet; the sight and parts come back only once it is out.
    static constexpr double SHELL_FRICTION = 0.1;
    static constexpr double SHELL_CLOSE_SECONDS = 0.3;
    static constexpr double SHELL_OPEN_SECONDS = 0.5;

    enum class Actions { Normal, in_Turtle_Hide };
    Actions Current_Action = Actions::Normal;
    // The shell is shut (a while after the hiding began).
    bool in_Turtle_Hide = false;

    // Both do nothing when repeated in the same state.
    void turtle_hide();
    void exit_turtle_hide();
    Signal<> signal_turtle_hide;
    Signal<> signal_exit_turtle_hide;

private:
    void show_parts(bool on);
    Task shut_shell();
    Task open_shell();
};

}  // namespace ff::game

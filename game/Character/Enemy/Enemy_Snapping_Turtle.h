// Enemy_Snapping_Turtle: the wolf that withdraws into its shell when afraid
// (scene "Character/Enemy/Enemy_Snapping_Turtle"). The turtle-hide tree node
// calls turtle_hide and exit_turtle_hide; online the host's calls reach each
// client's copy, which hides and comes out too. It walks on its own motor
// (it never jumps or rolls), and its shell answers hits and feet its own
// way: blows from behind, or on the shut shell, lose two points, and who
// lands on the shut shell is hurt instead.
#pragma once

#include "game/Character/Enemy/Enemy_Wolf.h"

namespace ff::game {

class Enemy_Snapping_Turtle : public Enemy_Wolf {
    FF_CLASS(Enemy_Snapping_Turtle, Enemy_Wolf)
public:
    static void bind(ClassInfo& c);
    // The scene: the rat's parts and tree, with Turtle_Hide where the rat flees.
    static Node* build();

    // The shell slides further than feet; the sight and parts come back only once it is out.
    static constexpr double SHELL_FRICTION = 0.1;
    static constexpr double SHELL_CLOSE_SECONDS = 0.3;
    static constexpr double SHELL_OPEN_SECONDS = 0.5;
    // What the shell takes off a blow it meets, never below nothing.
    static constexpr int SHELL_GUARD = 2;
    // Melee on its armour passes at most this.
    static constexpr int MELEE_ON_ARMOUR = 1;
    // A hit hastens its discovery and shortens a daze by these AI ticks.
    static constexpr double DISCOVER_TICKS_PER_HIT = 30;
    static constexpr double DIZZY_TICKS_PER_HIT = 40;
    // What the shut shell gives a character landing on it.
    static constexpr int SHELL_TRAMPLE_POWER = 1;

    enum class Actions { Normal, in_Turtle_Hide };
    Actions Current_Action = Actions::Normal;
    // The shell is shut (a while after the hiding began).
    bool in_Turtle_Hide = false;

    // Both do nothing when repeated in the same state.
    void turtle_hide();
    void exit_turtle_hide();
    Signal<> signal_turtle_hide;
    Signal<> signal_exit_turtle_hide;

    void movement() override;
    void trampled(Node* body) override;
    void hurt_normal(int Power, Vector2 Direction, int type, double force) override;

private:
    void show_parts(bool on);
    Task shut_shell();
    Task open_shell();
    // The motor's steps by what it stands on.
    void shell_step();
    void feet_step();
    void ladder_climb_step();
    void fall_step();
    // The hurt rule's own steps.
    void shell_guard(Vector2 dir);
    void hit_shell_by_type(int Power, int type);
    bool is_burning() const;
};

}  // namespace ff::game

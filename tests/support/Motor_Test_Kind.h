// A walking character for the motor's tests and benches: a kind of the motor
// that only carries out the intents a test sets, calling movement() from its
// physics step as every kind does. Where the motor relies on its kinds it
// answers as they do (it ends its rolls, ends a climb, shows and hides itself
// with the reveal timer), and it counts the protocol calls it gets. A fixture,
// not game code.
#pragma once

#include "game/Character/Character_basics.h"

namespace ff::game::test {

class Motor_Test_Kind : public Character_basics {
    FF_CLASS(Motor_Test_Kind, Character_basics)
public:
    // Characters meet each other on the engine's default layer.
    static constexpr uint32_t CHARACTER_LAYER = 1;

    // A box of `size` standing on its origin, in the group "Character", with
    // the motor's parts on the placeholder figure and no weapon system.
    static Motor_Test_Kind* build(const String& name, Vector2 size = {32, 64});

    bool Moving = true;  // movement() each physics step
    int Dead_Calls = 0;
    int Trampled_Calls = 0;
    ObjectId Trampled_By;

    void quit_roll_state() override { stop_roll(); }
    void quit_on_ladder() override;
    void invisible_hide() override;
    void invisible_show() override;
    // Counted; the node stays, so a test can watch it go on dying.
    void Dead() override { ++Dead_Calls; }
    void trampled(Node* body) override;

protected:
    void _physics_process(double delta) override;
};

}  // namespace ff::game::test

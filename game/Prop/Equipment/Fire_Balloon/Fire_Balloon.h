// Fire_Balloon: worn on the back, it lifts its owner into a slow flight:
// gravity off, a low top speed, climbing, sinking or hovering with the
// vertical intent. The local player switches it with "interact" (on only in
// the air); chicks and the ninja cat open it when they jump, other enemies
// when alerted, and an attacking enemy flies toward its target's height. A
// bullet of another camp pops it; a player's comes back with its backpack
// field's next charge, an AI's after its recharge timer.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Fire_Balloon : public Equipment_Basic {
    FF_CLASS(Fire_Balloon, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Fire_Balloon/Fire_Balloon".
    static Node* build();

    static constexpr uint32_t TURN_ON_SOUND = 3254309151;
    static constexpr uint32_t TURN_OFF_SOUND = 2529771992;
    static constexpr uint32_t POP_EVENT = 4186184571;
    static constexpr double NINJA_FLY_DIS_Y = 20;
    // Vertical speeds the flight eases toward: the slow sink of a hover.
    static constexpr double HOVER_SPEED = 10;
    // The share of the way to the aimed vertical speed taken each step.
    static constexpr double EASING = 0.1;

    Fire_Balloon();

    // The owner's top speed while flying, and its climb and descent, px/s.
    double Max_Speed = 120;
    // An attacking enemy flies to keep its target this far below the balloon.
    double NPC_Fly_Dis_y = 140;
    bool is_Launched = false;
    // True while popped.
    bool is_Dead = false;
    // A melee enemy drops to its target instead of flying down to it.
    bool is_Melee_Enemy = false;

    void activate() override;
    void update_HP() override;
    void switch_();
    void turn_on();
    void trun_on_real();
    void turn_off();
    void turn_off_real();
    void hit();
    bool remote_call_allowed(const String& method, int sender) const override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void _exit_tree() override;

private:
    void fly();
    double enemy_target_speed(Character_basics* o);
    void restore_owner();
    void on_area_entered(Node* area);
    void recharge();
    void refill();
    void show_folded(bool on);
    // A player's balloon is decided on its own machine, an AI's on the host;
    // the other copies follow their messages.
    bool decides_here() const;

    bool flying_ = false;
    // Not till the owner has left the floor does landing fold the balloon.
    bool left_floor_ = false;
};

}  // namespace ff::game

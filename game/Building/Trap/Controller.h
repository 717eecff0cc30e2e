// Controller: the lever of a power network. The player works it through
// "Interactive_Building"; once "go_left" or "go_right" has finished it sends
// the order "on" or "off" out on both of its cables. Unpowered it refuses in
// red and stays where it is; bullets and blasts reach it through "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Controller : public Machine_Basic {
    FF_CLASS(Controller, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Controller".
    static Node* build();

    static constexpr double MOVE_SECONDS = 0.5;

    Controller();

    // The text of the player's tip.
    String Interactive_Project = "K_Use_Controller";
    bool Network_Player_Available = true;
    // Moving between on and off: no input is taken meanwhile.
    bool is_Running = false;

    void interact(Node* body) override;
    void switch_on() override;
    void switch_off() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;

private:
    void move(bool on);
    void moved(bool on);
};

}  // namespace ff::game

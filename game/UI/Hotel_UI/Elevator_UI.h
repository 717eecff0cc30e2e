// Elevator_UI: an elevator's floor menu, a child of the elevator. Its
// buttons, top to bottom: floors 4 to 1, then the exit; floors without an
// elevator in this hotel are not offered and the rider's own floor is
// disabled. The cancel action (while it is the current screen) leaves it.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace ff::game {

class Button_Normal;
class Elevator01;

class Elevator_UI : public Control {
    FF_CLASS(Elevator_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Hotel_UI/Elevator_UI".
    static Node* build();

    static constexpr int FLOORS = 4;

    Elevator_UI();

    // Floors 4 to 1, then the exit.
    std::vector<Button_Normal*> Button_List;

    // Floor `num` disabled, every other offered floor enabled.
    void set_floor(int num);
    // Only floors 1 to `count` are shown.
    void offer_floors(int count);
    void quit();

protected:
    void _ready() override;

private:
    Elevator01* elevator() const;
    void on_floor_pressed(int num);
    void on_exit_pressed();
};

}  // namespace ff::game

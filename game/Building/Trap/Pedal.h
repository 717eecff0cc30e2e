// Pedal: the pressure plate of a power network. The first body to step on
// it sends `Order_Flag`, the last to leave sends its negation. The first
// power pulse arms it for good: unpowered it still clicks, but the dark
// cables drop its orders. Bullets and blasts reach it through "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

#include <vector>

namespace ff::game {

class Pedal : public Machine_Basic {
    FF_CLASS(Pedal, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Pedal".
    static Node* build();

    static constexpr uint32_t TRIGGER_SOUND = 4275968484u;

    Pedal();

    // The order sent when pressed; released sends the other.
    bool Order_Flag = true;
    // The bodies standing on it.
    std::vector<ObjectId> Item_List;

    void trigger();
    void reset();
    void recharge(Node* body) override;
    void switch_on() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
};

}  // namespace ff::game

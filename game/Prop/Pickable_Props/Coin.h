// Coin: money lying in the world (row "R7"), taken on touch (group "Coin")
// through its sensor "Coin_Area". Taken, it sparkles and fades for 0.6 s,
// its shapes off so no second player takes it, then frees itself.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Coin : public Network_Rigidbody {
    FF_CLASS(Coin, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // How long it lies before it can be taken, so a drop is seen first.
    static constexpr double PICK_DELAY = 0.5;
    static constexpr double FADE_SECONDS = 0.6;

    Coin();

    bool can_be_Picked = false;
    int Money_Value = 25;
    // True while the taken coin fades out.
    bool Dead_Countdown = false;

    void dead();

private:
    // The one timer first ends the pick-up delay, later the fade.
    void on_timeout();
};

}  // namespace ff::game

// Bulb_Explosion: the falling chandelier's burst, starting by itself on
// every machine. It has no blast frame: each body is hit as it enters the
// hurt area, until the hurt timer switches the area off; the main timer frees it.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Bulb_Explosion : public Explosion_Basic {
    FF_CLASS(Bulb_Explosion, Explosion_Basic)
public:
    static Node* build();
    Bulb_Explosion();

    void play() override;

protected:
    Bulb_Explosion(const Explosion_Row& row, const char* name);
    // The scene of either bulb: its colour and how many particle sets.
    static void add_bulb_parts(Node* bulb, Color color, int bursts);
    void _ready() override;
    bool collect(Node* body) override;

private:
    void switch_off();
};

}  // namespace ff::game

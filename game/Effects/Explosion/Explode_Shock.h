// Explode_Shock: the shock grenade's blast. Hidden until play(). Each
// character in reach loses one carried item, flung away from the blast,
// then takes a light hit and a long daze; loose bodies are flung, unharmed.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Explode_Shock : public Explosion_Basic {
    FF_CLASS(Explode_Shock, Explosion_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Explode_Shock();

    double Dizzy_Time = 3.5;

protected:
    void _ready() override;
    void hit_character(Node* character, Vector2 d) override;
    void start_extras() override;

private:
    void knock_out_item(Node* character) const;
    void knock_from_backpack(Node* player, Vector2 a) const;
    void knock_from_equipment(Node* character, Vector2 a) const;
};

}  // namespace ff::game

// Parachute_Player: the canopy the player comes back into the field under
// (scene "Character/Parachute_Player"), hung by its revival. The player
// drifts down slowly with a lowered top speed and gets both back on release.
#pragma once

#include "game/Character/Parachute_Basic.h"

namespace ff::game {

class Parachute_Player : public Parachute_Basic {
    FF_CLASS(Parachute_Player, Parachute_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double DESCENT_SPEED = 140;
    // The player's top speed while hanging.
    static constexpr double HANGING_MAX_SPEED = 120;
    static constexpr double RAY_LENGTH = 64;

    Parachute_Player();

    void set_player(Node* player);

protected:
    void move_goods(Node* goods, double delta) override;
    void give_back(Node* goods) override;
    const char* release_line() const override;
    bool may_release() const override;
};

}  // namespace ff::game

// Explode_Ice: the ice grenade's and the ice rocket's burst, starting by
// itself: it chills every character and whatever burns, pushes loose bodies
// and leaves one ice cube where it burst.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Explode_Ice : public Explosion_Basic {
    FF_CLASS(Explode_Ice, Explosion_Basic)
public:
    static Node* build();
    Explode_Ice();

    static constexpr int CHILL = 10;
    static constexpr const char* CUBE_PATH = "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube";

protected:
    void collect_area(Node* area) override;
    void start_extras() override;
};

}  // namespace ff::game

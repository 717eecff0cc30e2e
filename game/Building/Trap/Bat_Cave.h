// Bat_Cave: a cave in the rock sealed by a stone brick. Once the brick is
// broken, six to nine bats fly out one release period apart. A cave whose
// map goes away with it releases none. Only the host or an offline game
// releases; clients make the host's bats.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Bat_Cave : public Node2D {
    FF_CLASS(Bat_Cave, Node2D)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Bat_Cave": the cave picture, the release "Timer" and
    // the sealing "Brick_Stone01" in its mouth.
    static Node* build();

    static constexpr double RELEASE_PERIOD = 0.5;
    static constexpr int FEWEST_BATS = 6;
    static constexpr int MORE_BATS_AT_MOST = 3;
    // Bats come out within this of the cave's middle on each axis.
    static constexpr double SPREAD = 30;
    static constexpr Vector2 SIZE{48, 48};

    Bat_Cave();

    // Drawn when ready: bats still to come.
    int Bat_Num = FEWEST_BATS;
    String Bat = "Character/Enemy/Enemy_Bat";

    void release_bat();
    void instance_bat(int64_t nid, Vector2 pos);

protected:
    void _ready() override;

private:
    void on_brick_gone();
    void start_release();
    bool host_bat_fits(int64_t nid, Vector2 pos);
    int released_ = 0;
};

}  // namespace ff::game

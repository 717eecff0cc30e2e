// Factory_Defense_Maps_1: the factory defense mission. It is the jungle defense map
// with a second spawn point on each side, which a wave takes half the time,
// and its own paratrooper drop points.
#pragma once

#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"

namespace ff::game {

class Factory_Defense_Maps_1 : public Jungle_Defense_Maps_1 {
    FF_CLASS(Factory_Defense_Maps_1, Jungle_Defense_Maps_1)
public:
    static void bind(ClassInfo&) {}
    // "Maps/Map_Factory/Factory_Defense_Maps/Factory_Defense_Maps_1".
    static Node* build();

    Factory_Defense_Maps_1();

    ObjectId Enemy_Generate_Pos_L_2;
    ObjectId Enemy_Generate_Pos_R_2;

protected:
    void _ready() override;
    Enemy_Generate_Pos* wave_point(bool left) override;
    Vector2 drop_point(bool left) const override;
    bool restart_on_wait_time() const override { return true; }
};

}  // namespace ff::game

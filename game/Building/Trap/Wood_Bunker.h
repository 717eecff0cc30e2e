// Wood_Bunker: the wooden bunker (scene "Building/Trap/Wood_Bunker"), the
// map's Bunker in wood: it takes heat through its temperature node and,
// once alight, burns itself down a point a tick.
#pragma once

#include "game/Building/Trap/Bunker.h"

namespace ff::game {

class Wood_Bunker : public Bunker {
    FF_CLASS(Wood_Bunker, Bunker)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Wood_Bunker();

    void increase_temperature(int value);
    void reduce_temperature(int value);
};

}  // namespace ff::game

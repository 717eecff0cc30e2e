// Map_Stone_Giant_01: the relic brick. Opening the relic box starts a short
// delay and then the collapse: each tick breaks the next stone of the first
// row and the stone under it in the second, until the first row runs out.
#pragma once

#include "game/Maps/Map_Brick.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Map_Stone_Giant_01 : public Map_Brick {
    FF_CLASS(Map_Stone_Giant_01, Map_Brick)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01".
    static Node* build();

    // How long the relic shakes before the stones start to fall.
    static constexpr double COLLAPSE_DELAY = 2.0;
    static constexpr double STONE_PERIOD = 0.3;

    Map_Stone_Giant_01();

    // Ticks of the collapse so far.
    int Collapse_Tick = 0;
    // The stones of "Stone_Fall_1" and "Stone_Fall_2", taken when ready.
    Array Stone_Row_1;
    Array Stone_Row_2;

    void _on_Treasure_Box_LightGiant_Open_Box();
    void _on_Timer_timeout();
    void _on_Collapse_Timer_timeout();

protected:
    void _ready() override;

private:
    Timer* timer(const char* name) const;
};

}  // namespace ff::game

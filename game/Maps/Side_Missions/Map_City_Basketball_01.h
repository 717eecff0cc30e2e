// Map_City_Basketball_01: the basketball ground of the city's side game. A
// ball through the left hoop scores for Red, through the right for Blue.
#pragma once

#include "game/Maps/Side_Missions/Ball_Game_Basic.h"

namespace ff::game {

class Map_City_Basketball_01 : public Ball_Game_Basic {
    FF_CLASS(Map_City_Basketball_01, Ball_Game_Basic)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    Map_City_Basketball_01();

protected:
    void connect_goals() override;
};

}  // namespace ff::game

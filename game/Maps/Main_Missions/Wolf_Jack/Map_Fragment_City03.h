// Map_Fragment_City03: the city's map-fragment brick. Its file desk holds the map
// fragment, and the waiting helicopter only takes off with a player who carries
// one: Global's player_in_boarding_area asks this brick when one boards.
#pragma once

#include "game/Maps/Map_Brick.h"

namespace ff::game {

class Map_Fragment_City03 : public Map_Brick {
    FF_CLASS(Map_Fragment_City03, Map_Brick)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Main_Missions/Wolf_Jack/Map_Piece_City03".
    static Node* build();

    static constexpr double NO_FRAGMENT_SECONDS = 3;
    static constexpr const char* FILE_DESK = "Environment/File_Deak01";

    Map_Fragment_City03();

    void _on_player_in_boarding_area(Node* helicopter);

protected:
    void _ready() override;
};

}  // namespace ff::game

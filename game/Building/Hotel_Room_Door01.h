// Hotel_Room_Door01: a guest room's door. The player who rented it enters
// here: the character vanishes into the room, heals a little and the hotel
// takes the checkpoint (online once every player is in). Anyone else is
// told the room is not theirs, or that they have no key yet.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;
class Hotel;

class Hotel_Room_Door01 : public Node2D {
    FF_CLASS(Hotel_Room_Door01, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Hotel_Room_Door01".
    static Node* build();

    static constexpr Vector2 SIZE{64, 112};
    static constexpr int ROOM_HEAL = 5;

    Hotel_Room_Door01();

    int Room_Number = 1;
    // Online: the renting player's number; 0 nobody.
    int Player_Num = 0;
    String Interactive_Project = "K_Enter_Room";
    bool Network_Player_Available = true;
    ::ff::game::Hotel* Hotel = nullptr;

    void set_number(int num);
    void interact(Node* who);
    void save_hotel(Character_Player_Basic* player);
};

}  // namespace ff::game

// Hotel: the hotel of a hotel or safe-house end piece, the mission's
// checkpoint between rooms. It numbers its elevators and room doors, lends
// itself to its receptionist and doors, rents the rooms (one list of rooms
// per hotel, decided by the host online), gathers the players who entered
// their rooms before the checkpoint is taken, and may place a black marketer
// in its bar. The exit (Next_Map_Area) stands under it and reads
// has_Ordered_Room.
#pragma once

#include <vector>

#include "engine/core/Variant.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;
class Elevator01;
class Hotel_Bar;
class Hotel_Reception;
class NetWorkManager;
class Hotel_Room_Door01;

class Hotel : public Node2D {
    FF_CLASS(Hotel, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Hotel": three floors with an elevator each, the
    // reception and five rooms on the ground floor, the bar on the second.
    static Node* build();

    static constexpr int ROOM_COUNT = 5;
    static constexpr int FLOOR_COUNT = 3;
    static constexpr double FLOOR_HEIGHT = 320;
    static constexpr int ROOM_PRICE = 50;
    // The receptionist's x in the building: maps place the hotel by it.
    static constexpr double RECEPTION_X = 300;
    static constexpr double BLACK_MARKETER_SECONDS = 20;
    // Draws 0 to 9; this or less places him.
    static constexpr int BLACK_MARKETER_CHANCE = 5;
    static constexpr uint32_t DOORBELL_SOUND = 2069109732u;
    static constexpr const char* BLACK_MARKETER_SCENE = "Character/NPC/NPC_Black_Marketer";
    static constexpr const char* BLACK_MARKETER_PLACE = "Floor2_Bar/Black_Marketer_Position";

    Hotel();

    bool Room_Service_Disabled = false;
    bool Generate_Black_Marketer = true;
    // False: only a room leads on.
    bool Next_Room_Available = true;
    // False: the courier's parcel has already left.
    bool WhiteStork_Available = true;
    Hotel_Reception* Reception = nullptr;
    ::ff::game::Hotel_Bar* Bar = nullptr;
    std::vector<Elevator01*> Elevator_Array;
    std::vector<Hotel_Room_Door01*> Room_Array;
    // A player has ordered a room: the squad stays, the exit waits.
    bool has_Ordered_Room = false;
    // Offline: the rented room.
    int Player_Room_Num = 1;
    // Online: the rooms of players 1, 2, ... as this machine knows them.
    Array Room_List;
    // Online, on the host: the players already in their rooms.
    std::vector<ObjectId> Network_Ready_Player_List;
    bool Black_Marketer_Generated = false;

    void set_elevator_floor();
    void set_room_number();
    // The room price for this game: per player online.
    int room_price() const;
    void order_room();
    // A list of rooms, one per player in player order: a client's request
    // on the host (the first valid one wins), the host's word on a client.
    void order_room_network(const Array& list);
    // The player entered its room; online the host waits for everyone.
    void enter_room(Character_Player_Basic* player);
    void generate_black_marketer();
    void _on_Black_Marketer_Timer_timeout();
    void _on_Doorbell_Area_body_entered(Node* body);

    // Whether `list` holds one distinct room 1 to 5 per player of this game.
    static bool room_list_fits(const Array& list, int players);

protected:
    void _ready() override;

private:
    void apply_room_list(const Array& list);
    Array draw_room_list(int players) const;
    static std::vector<int> player_numbers(const NetWorkManager& net);
    void test_all_in_rooms();
    void on_player_left(int player_num);
    int announced_room_ = 0;
};

}  // namespace ff::game

// Helicopter: the squad's transport. Parked at the base, interacting with it
// opens the mission board, whose confirm calls ready_to_mission(). In a first
// room's start map it drops the squad in: Map_Start calls enter_map() when
// the level starts, and the players stand hidden at its jump marker until
// the room is ready.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Helicopter : public Node2D {
    FF_CLASS(Helicopter, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Helicopter".
    static Node* build();

    Helicopter();

    // Where it stands: parked at the base, dropping the squad into a first
    // room, or waiting at a map's end to take the squad home.
    enum Modes { Base, Enter_Map, Leave_Map };
    Modes Mode = Base;
    // Whether the squad may board it.
    bool is_Available = true;
    // It carries the teaching mission's new player.
    bool is_Teach_Mission = false;
    // The interaction tip.
    String Interactive_Project = "K_IP_Start_Mission";
    // The board is open; it clears this as it confirms or closes, so the
    // next interaction opens a new one.
    bool UI_is_Showed = false;
    String Mission_Board_Path = "UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI";

    // The interaction protocol of buildings: at the base, opens the board.
    void interact(Node* player);
    // A mission was confirmed: boarding starts.
    void ready_to_mission();

    // Host or offline: hides the players at the jump marker and puts them
    // down there once the start map reports map_ready.
    void enter_map();

protected:
    void _ready() override;

private:
    void open_board(Node* player);
    void drop_players();
    Vector2 jump_position() const;
};

}  // namespace ff::game

// Next_Map_Area: the exit of an end piece. Offline an interaction goes to the
// next room; online the host's interaction shows the ready panel, and the
// squad goes on once every player stands in the exit area. A hotel with an
// ordered room keeps it shut. Players find it in "Interactive_Building".
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Hotel;

class Next_Map_Area : public Node2D {
    FF_CLASS(Next_Map_Area, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Next_Map_Area();

    static constexpr Vector2 AREA_SIZE{256, 256};

    // The text of the player's "E" tip.
    String Interactive_Project = "K_Go_Straight_to_Next_Map";
    bool Network_Player_Available = true;
    // Players standing in the exit area.
    Array Player_List;
    // Under a hotel, which it asks about ordered rooms.
    bool in_Hotel = true;
    ::ff::game::Hotel* Hotel = nullptr;
    bool is_Wait_for_Ready = false;
    bool is_Ready = false;
    bool is_Going_Next_Room = false;
    int Player_Ready_Num = 0;

    void interact(Node* player);
    void show_get_ready_anim();
    void hide_ready_anim();
    void go_next_room();
    void set_disabled();
    void _on_Next_Map_Area_body_entered(Node* body);
    void _on_Next_Map_Area_body_exited(Node* body);

protected:
    void _ready() override;

private:
    void show_count();
    // While waiting, on the host: every player inside goes on.
    void check_ready();
};

}  // namespace ff::game

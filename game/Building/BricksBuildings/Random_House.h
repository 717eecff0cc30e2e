// Random_House: a house placeholder in a map brick. At the room's step 5 it
// becomes one house of its size, drawn on the host, and hands the house's
// spawn, treasure and intelligence markers to its brick (Map_Node) so the
// same room uses them. Map_Start counts it and emits the roll signal.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Random_House : public Node2D {
    FF_CLASS(Random_House, Node2D)
public:
    static void bind(ClassInfo& c);
    // A placeholder of `size` with its three footprint markers.
    static Node* build();

    Random_House();

    enum House_Sizes { S, M, L };

    // The brick that owns it, a path from this node.
    String Map_Node = "..";
    House_Sizes House_Size = S;
    // The house hands its treasure markers to the brick.
    bool Generate_Treasure = true;
    // In a safe house: the small houses that are safe houses themselves are left out.
    bool Safe_House = false;
    Array House_List_S;
    Array House_List_M;
    Array House_List_L;

    void generate_house();
    void generate_house_index(int index);

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    const Array& house_list() const;
    void make(int index);
    // The start map it counted itself into.
    ObjectId counted_into_;
    bool made_ = false;
};

}  // namespace ff::game

// Vending_Machine01: the soda machine of the base and the hotels. For Price
// coins it drops one Prop_Index pick-up out of its slot, then cools down.
// Online the host drops every bottle and names it; a client pays on its own
// machine and asks the host, which drops only for a client standing at the
// machine whose own cooldown has ended.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;

class Vending_Machine01 : public Node2D {
    FF_CLASS(Vending_Machine01, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Vending_Machine01".
    static Node* build();

    static constexpr Vector2 SIZE{70, 130};
    static constexpr double COOLDOWN_SECONDS = 3;
    // Where the bottle leaves the slot, and how hard it is pushed out.
    static constexpr double DROP_RISE = 70;
    static constexpr double DROP_IMPULSE = 350;
    static constexpr Vector2 DROP_DIRECTION{-0.2, -1};
    // A client's character on the host may lag behind where its machine has it.
    static constexpr double CLIENT_REACH = 128;

    Vending_Machine01();

    String Interactive_Project = "K_IP_Buy_Drink";
    String Prop_Index = "R10";
    int Price = 10;
    bool Network_Player_Available = true;

    void interact(Node* body);
    // Drops the prop: here offline, on the host for everyone online.
    void create_battle();
    // The host's bottle on a client, under the host's id.
    void create_battle_net(int64_t nid);
    void _on_Cooldown_Timer_timeout();

protected:
    void _ready() override;

private:
    Node* drop(int64_t nid);
    void start_cooldown();
    // A client's request on the host: its character is here and its cooldown over.
    bool client_may_buy(int sender);
};

}  // namespace ff::game

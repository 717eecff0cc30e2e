// NPC_Building_Basic: a shop building of the base with its shopkeeper inside.
// A new game finds it closed; the player buys it open once with coins and it
// stays open, because the open state is a saved flag of GameData. While it is
// closed its shopkeeper cannot be talked to. The teaching mission switches
// is_Available and, in mission mode, waits for the purchase.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class NPC_basic;

class NPC_Building_Basic : public Node2D {
    FF_CLASS(NPC_Building_Basic, Node2D)
public:
    static void bind(ClassInfo& c);

    enum NPC { PigSally, Victor, Ed };

    static constexpr Vector2 SIZE{360, 260};

    // The interaction tip: the building's unlock key.
    String Interactive_Project;
    // Only the host's own player may buy a building.
    bool Network_Player_Available = false;
    // Scene data: whose shop it is and where the shopkeeper stands.
    NPC NPC_Name = PigSally;
    String NPC_Path;
    int Unlock_Price = 500;
    // The open state as detect_unlock_state last read it.
    bool is_Unlocked = false;
    // May be bought now; the teaching mission switches it.
    bool is_Available = true;
    // A mission step waits for this building to be bought.
    bool in_Mission_Mode = false;

    // Reads the open state from the saved flags (the shared table online) and shows it.
    void detect_unlock_state();
    void open();
    void close();
    // The player's request to buy.
    void interact(Node* player);
    // Pays and opens.
    void unlock();

    Signal<String> signal_mission_objective_completed;

protected:
    void _ready() override;
    // The building's body, its purchase area and its shopkeeper.
    static void dress(NPC_Building_Basic* building, Color colour, NPC_basic* shopkeeper);
    virtual void open_for_business() {}

private:
    NPC_basic* shopkeeper() const;
    bool* saved_flag() const;
    const char* net_key() const;
};

}  // namespace ff::game

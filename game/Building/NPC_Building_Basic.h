// NPC_Building_Basic: a shop building of the base with its shopkeeper inside.
// A new game finds it closed: a faint outline with a tip showing its price,
// its shopkeeper hidden and silent. The player buys it open once with coins
// and it stays open, because the open state is a saved flag of GameData (the
// shared table online, where only the host's player buys and the clients
// follow). The teaching mission switches is_Available and, in mission mode,
// waits for the purchase.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class NPC_basic;

class NPC_Building_Basic : public Node2D {
    FF_CLASS(NPC_Building_Basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // The snack shop's scene: this script alone, Ed inside.
    static Node* build_snack_shop();

    enum NPC { PigSally, Victor, Ed };

    static constexpr Vector2 SIZE{360, 260};
    static constexpr uint32_t SHOPKEEPER_UNLOCKED_SOUND = 983678381u;
    static constexpr uint32_t BUILDING_OPENED_SOUND = 150229324u;
    static constexpr double CLOSED_OPACITY = 0.2;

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
    virtual void close();
    // The player's request to buy.
    void interact(Node* player);
    // Pays and opens: offline or on the host.
    void unlock();
    // The host's purchase on a client: the same opening, unpaid.
    void puppet_unlock();
    void show_light();
    void play_dust();

    Signal<String> signal_mission_objective_completed;

protected:
    void _ready() override;
    // The building's pictures, tip, purchase area, animations, dust and its shopkeeper.
    static void dress(NPC_Building_Basic* building, Color colour, NPC_basic* shopkeeper);
    virtual void open_for_business() {}
    // The tip's price label shows Unlock_Price.
    void show_price();
    AnimationPlayer* animation() const;
    // One of the scene's pictures or panels; null when the scene lacks it.
    CanvasItem* part(const char* path) const;

private:
    NPC_basic* shopkeeper() const;
    bool* saved_flag() const;
    const char* net_key() const;
    void show_tip(bool shown);
    void show_contact_notice() const;
    // From the payment to the open shop: "Unlock" plays in between.
    Task open_after_unlock(bool paid);
    void on_area_body_entered(Node* body);
    void on_area_body_exited(Node* body);
};

}  // namespace ff::game

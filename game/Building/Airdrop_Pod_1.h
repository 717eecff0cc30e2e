// Airdrop_Pod_1: the drop pod (scene "Building/Airdrop_Pod_1") that the
// squad skill sends with a chick soldier and the clone assist with a dead
// player. It falls by the crushers' fall, hurting only characters of other
// camps, lands with a shock, opens after its open timer and lets its
// passenger out at "Character_Position2D". A pod that falls out of the map
// still delivers, then removes itself. Online, its landing and opening are
// its owner's word: a host's pod tells the clients, a client's pod asks the
// host, which takes it only from that owner and tells every client.
#pragma once

#include "game/Building/Trap/Crusher_Basic.h"

namespace ff::game {

class Airdrop_Pod_1 : public Crusher_Basic {
    FF_CLASS(Airdrop_Pod_1, Crusher_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    static constexpr const char* SCENE = "Building/Airdrop_Pod_1";

    static constexpr double OPEN_SECONDS = 1;
    static constexpr double REMOVE_SECONDS = 3;
    static constexpr double LANDING_TRAUMA = 0.6;
    static constexpr uint32_t START_SOUND = 1821595597u;
    static constexpr uint32_t REVIVE_SOUND = 1821595598u;
    static constexpr uint32_t LANDING_SOUND = 3720531243u;
    static constexpr int BRICK_POWER = 100;

    Airdrop_Pod_1();

    int Camp = 0;  // GameData::Ally
    // The player whose skill sent it; 0 until set: the local player's, when ready.
    int Owner_Player = 0;
    // "Weapon", "BackPack_01", "BackPack_02", "BackPack_03": the chick's loadout.
    Dictionary Equipment_List;
    // The squad slot whose skill sent the pod; the ejected chick takes it.
    int Troop_Num = -1;
    bool Player_Revive_Mode = false;
    ObjectId Player;
    bool Has_Eject = false;
    Signal<> signal_eject;

    void set_chick(const Dictionary& equipment_list);
    void set_player_revive(Node* player);
    void eject_character();

protected:
    void _ready() override;
    String base_name() const override { return "Airdrop_Pod"; }
    bool hurts(const Node* character) const override;
    int brick_power() const override { return BRICK_POWER; }
    double landing_trauma() const override { return LANDING_TRAUMA; }
    uint32_t landing_sound() const override { return LANDING_SOUND; }
    bool landing_allowed(Vector2 pos) override;
    void landed() override;
    void below_map(bool touched) override;

private:
    bool owner_word(const char* what, const Array& args);
    void deliver_chick();
    void bring_back_player();
    Vector2 passenger_spot() const;

    bool fell_out_ = false;
};

}  // namespace ff::game

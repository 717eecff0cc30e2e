// Express_Carton: a parcel carton at the base, one per parcel record. Broken,
// it leaves the goods for the player it was sent to; a carton of player 1's
// own parcels clears its record, so the parcel is not delivered again. The base map loads it with set_goods.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Express_Carton : public Network_Rigidbody {
    FF_CLASS(Express_Carton, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{48, 40};

    Express_Carton();

    int Health = 2;
    bool Has_Goods = false;
    String Goods_Index = "R0";
    int Goods_HP = 1;
    // Who may take the goods; its mark shows it for players 2 to 4.
    int Pickable_Player = 1;
    // The parcel's number in the game state's parcel list.
    int Delivery_Num = 0;
    bool is_Dead = false;

    void set_goods(const String& prop_index, int prop_hp, int pickable_player, int delivery_num);
    void damage(int power) override;
    void dead();
    void generate_goods();
    void increase_temperature(int value);
    void reduce_temperature(int value);

protected:
    void _ready() override;

private:
    void show_mark();
    void unpacked();
    // Whether this machine keeps the carton's parcel record.
    bool keeps_record() const;
    void clear_record();
    // Loaded from a parcel record by set_goods.
    bool has_record_ = false;
};

}  // namespace ff::game

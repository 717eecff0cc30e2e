// Storage_Box: a searchable container of the mission rooms. It draws what it
// holds once, a frame after it is ready (offline or on the host): loot from
// its weighted pool, or the one intelligence item a map brick hides in it
// when it makes the box the room's intelligence spot. The player offers its
// tip through "Interactive_Building"; a search throws the loot out as
// pick-ups, with one more coin per rum drink of the searcher.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Storage_Box : public Node2D {
    FF_CLASS(Storage_Box, Node2D)
public:
    static void bind(ClassInfo& c);
    // The container scenes "Building/Furniture/…" built on it.
    static Node* build_named(const String& name);
    // The box's parts into `box`, named `name`, showing its picture.
    static Storage_Box* build_into(Storage_Box* box, const String& name);
    // Every "Building/Furniture/…" container scene, with its loot counts.
    static void register_scenes();

    static constexpr Vector2 SIZE{64, 48};
    static constexpr uint32_t SEARCH_SOUND = 4183431116u;

    Storage_Box();

    enum Intelligence_Types { Normal, Key, Main };

    String Interactive_Project = "K_Search";
    bool Network_Player_Available = true;
    ObjectId Player;
    // True on the host once it has drawn: every item it throws is announced.
    bool is_Network_Mode = false;
    // Holds one intelligence item instead of loot.
    bool has_Intelligence = false;
    Intelligence_Types Intelligence_Type = Normal;
    bool Has_been_Plundered = false;
    // Draws from the pool.
    int Treasure_Num = 1;
    // The weighted pool, and what the box will give (prop indexes).
    Array Treasure_List;
    Array Current_Treasure_List;

    // The loot ids, and their weights in the pool (set per scene).
    const String Coin = "R7";
    const String Ammo = "R8";
    const String Magazine = "R9";
    const String Blood_Bottle = "R10";
    const String Energy_Drink = "S1";
    const String Herb = "R2";
    const String Helmet = "W10";
    const String Grenade = "W7";
    const String Potato_Chips = "S3";
    const String Shit = "N4";
    const String Intelligence = "R4";
    const String Key_Intelligence = "R5";
    const String Main_Intelligence = "R6";
    int Coin_Num = 1;
    int Ammo_Num = 1;
    int Magazine_Num = 0;
    int Blood_Bottle_Num = 1;
    int Energy_Drink_Num = 1;
    int Herb_Num = 0;
    int Helmet_Num = 0;
    int Grenade_Num = 0;
    int Potato_Chips_Num = 0;
    int Shit_Num = 0;

    void select_treasure();
    void interact(Node* body);

protected:
    void _ready() override;

private:
    Task draw_next_frame();
    void fill_pool();
    void create_loot();
    // Drawn already (a map brick made it the intelligence spot first).
    bool drawn_ = false;
};

}  // namespace ff::game

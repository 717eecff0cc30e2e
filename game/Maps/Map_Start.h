// Map_Start: the root script of every mission start map, the scene Global
// loads for each room. create_level() assembles the room one step a frame
// (bricks, end piece, enemies, treasure) and emits map_ready, which Global's
// Map_Ready answers. It draws the room's enemy kinds and the props they may
// carry from the card (Current_Intelligence) and Threat_level of Global; the
// bricks and spawners read the members below.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_Brick;

class Map_Start : public Node2D {
    FF_CLASS(Map_Start, Node2D)
public:
    static void bind(ClassInfo& c);

    // The scenes "Maps/Map_Start" and its numbered forms.
    static Node* build();
    // Registers the start maps, bricks, end pieces and backgrounds.
    static void register_scenes();
    // Every start map's own pieces: the start segment and "BeginningPosition".
    static void add_start_segment(Map_Start* map);

    Map_Start();

    static constexpr double BRICK_WIDTH = 2560;
    static constexpr Vector2 FIRST_BRICK{1280, 0};
    static constexpr Vector2 HOTEL_FIRST_BRICK{2560, 0};

    enum Map_Types { Jungle, Factory, Mountain, City };

    // Opens a room after a hotel or safe house.
    bool is_Hotel_Start = false;
    Map_Types Map_Type = Jungle;
    // The assembly machine's step, 0 to 8.
    int Current_Step = 0;
    // Branch points of the room's bricks still to resolve.
    int All_Map_Branch_Num = 0;
    // Random-content placeholders still in the room.
    int All_Random_House_Num = 0;
    // Online host: bricks that have had their enemies set.
    int Room_Has_Set_Enemy_Num = 0;
    // An online client has built its bricks from the host's list.
    bool Map_Has_Created = false;
    // Where the next brick goes.
    Vector2 Generate_position = FIRST_BRICK;
    int Current_Map_Brick_Quantity = 0;
    // The room's bricks, left to right.
    Array Map_Bricks_Current_Room;
    // The room ends in a hotel or safe house.
    bool has_Hotel = false;
    Array Treasure_pos_List;
    // The room's enemy menu, read by later spawners.
    Array Map_Enemy_Generate_List;

    Signal<> signal_set_Map_Branch;
    Signal<> signal_Random_House_generate;
    Signal<> signal_map_ready;

    // The boss, defense and football maps assemble otherwise.
    virtual void create_level();
    virtual void create_level_in_step();
    virtual void set_map();
    void set_player();
    void create_map();
    void create_level_net(const Array& map_array);
    void create_map_array();
    void create_end_map();
    void set_Map_Branch_complete();
    void random_house_complete();
    void create_treasure();
    void start_snowstorm();
    void alert(double x_pos);

    enum Enemy_Generation_Strategys { Single, Strong, Balance };

    // The kinds the threat level has unlocked (rows of All_Enemy_Data).
    Array Unlocked_Enemy_List;
    // The room's kinds: the card's, or at most three unlocked ones.
    Array Available_Enemy_List;
    // How the bricks weight their kinds; Balance is never drawn.
    Enemy_Generation_Strategys Enemy_Generation_Strategy = Single;
    // Every prop (an All_Props row) an enemy of this room may carry.
    Array Enemy_Available_Props_List;
    // The combat feature's props among those, which enemies take first.
    Array Enemy_Preferred_Props_List;
    // A row of All_Enemy_Combat_Features.
    Dictionary Current_Combat_Features;

    void choose_enemy();
    // The enemy menu the bricks and the defense maps share. The pool: the
    // first three kinds (one kind twice), weighted by the strategy.
    static Array weighted_enemy_pool(const Array& available, Enemy_Generation_Strategys strategy);
    // Up to `number` records drawn from `pool`, then Elite equipment, then
    // repeats of drawn records while `budget` lasts; spends `budget`.
    static Array draw_enemy_menu(const Array& pool, int number, int& budget);
    // The boss map opens every tier in its own version.
    virtual void set_enemy_available_prop_list();

protected:
    void _ready() override;
    void _process(double delta) override;
    // Opens the first `tiers` tiers and prefers the feature's open props.
    void open_enemy_props(int64_t tiers);
    // The card's kinds that the catalogue knows, in the card's order; unknown names are logged and skipped.
    Array card_enemies() const;
    // The online host's wait for every client's ready report; true (and
    // the list cleared) once all are in, always true offline.
    bool clients_ready(bool clear = true) const;
    void report_ready_to_host();

private:
    void set_trap_room();
    void set_room_enemies();
    void add_scene(const String& path, Vector2 at, const String& name = String());
    bool valid_net_bricks(const Array& map_array) const;
    Array unlocked_enemies() const;
    Dictionary card_combat_feature() const;
};

}  // namespace ff::game

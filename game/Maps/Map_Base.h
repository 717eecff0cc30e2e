// Map_Base: the base, where every game starts and every mission returns.
// It keeps the level-scene contract: "BeginningPosition", create_level() and
// the signal map_ready. It also unpacks the ordered parcels into cartons,
// stores what the players bring home, and on its timer drops the scrapped
// props from the backpacks. Global's scene flow and GameData's loader call it.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;

class Map_Base : public Node2D {
    FF_CLASS(Map_Base, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Map_Base".
    static Node* build();

    static constexpr int MAP_LENGTH = 6272;
    static constexpr uint32_t BASE_AMBIENCE = 4059359267u;
    // How often the players' carried resources are stored and scrap dropped.
    static constexpr double STORE_PERIOD = 2.0;
    // Where the first carton lands, and how the cartons walk from there.
    static constexpr Vector2 CARTON_START{3536, -336};
    static constexpr double CARTON_STEP = 34;
    static constexpr int CARTONS_PER_ROW = 6;
    // The most one tally key may carry: anything above is a peer's nonsense.
    static constexpr int64_t TALLY_MAX = 99999;
    static constexpr int64_t CARTON_HP_MAX = 9999;

    Map_Base();

    // The random houses of a room count themselves here; the base never reads it.
    int All_Random_House_Num = 0;

    void create_level();
    // After a load: the shops read their unlock state again.
    void detect_NPC_unlock_state();

    void create_delivery_prop();
    void generate_express_carton(const String& prop_index, int prop_hp, int pickable_player, int delivery_num,
                                 Vector2 pos);
    // The host's carton on a client, under the host's id.
    void generate_express_carton_net(int64_t nid, const String& prop_index, int prop_hp, int pickable_player,
                                     int delivery_num, Vector2 pos);

    void on_player_enter_store_resources_area(Node* body);
    void store_player_resources();
    void store_resources(Character_Player_Basic* player);
    void update_resources(const Dictionary& tally);
    // The host's tally for the client whose player it is.
    void update_resources_net(int player_num, const Dictionary& tally);
    void remove_scrapped_prop();
    void _on_Store_Resources_Timer_timeout();

    Signal<> signal_map_ready;

protected:
    void _ready() override;

private:
    Task emit_ready_next_frame();
    void free_squad();
    void show_players();
    // One parcel list's cartons, the walk going on from `pos` and `count`.
    void deliver_list(const Array& list, int pickable_player, Vector2& pos, int& count);
    bool level_created_ = false;
};

}  // namespace ff::game

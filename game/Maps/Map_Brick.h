// Map_Brick: the root of every map brick, a 2560 px stretch of level that
// Map_Start lays three to a room. It turns its markers into content: it
// resolves its branch points, hides the intelligence of an intelligence brick,
// spends its enemy budget into the room's menu and spawn points, relays
// alarms to its reinforcement doors and can become the trap room. Map_Start
// counts its branch points and calls set_map_branch (by signal), set_as_trap,
// set_enemy and alert; random houses and the treasure step read its lists.
//
// Scene layout (each optional): "Map_Branch" holding the branch points, each
// holding its hidden alternatives; "Enemies_Birth_Position",
// "Treasure_Position", "Reinforce_Location_List" and "Intelligence_Position"
// holding markers of that kind; an alternative may hold the first two.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

#include <map>

namespace ff::game {

class Map_Start;
class Paratrooper_Support_Func;
class Trap_Map_Door;

class Map_Brick : public Node2D {
    FF_CLASS(Map_Brick, Node2D)
public:
    static void bind(ClassInfo& c);
    // A brick scene: floor, spawn and treasure markers, and `branches` branch
    // points of two alternatives, each with a spawn and a treasure marker.
    // `into` is the brick to fill, a new Map_Brick when null.
    static Node* build_layout(int branches, Map_Brick* into = nullptr);
    // The same with an "Intelligence_Position" of two storage boxes.
    static Node* build_intelligence_layout(int branches);
    // The placeholder bricks of every catalogue path and the special bricks.
    static void register_scenes();

    static constexpr double WIDTH = 2560;
    static constexpr double TRAP_DROP_Y = -2100;
    static constexpr double TRAP_DROP_FAR = 2000;
    static constexpr double TRAP_DROP_NEAR = 128;
    static constexpr int TRAP_DROP_SIZE = 4;
    static constexpr int TRAP_DROPS = 3;
    static constexpr double TRAP_DROP_SPACING = 4.0;
    static constexpr double TRAP_ALERT_DELAY = 1.5;

    Map_Brick();

    // The last brick of an intelligence-gathering mission.
    bool Map_Intelligence = false;
    // Spawns its own enemies; only such a brick can become the trap room.
    bool Generate_Enemy = true;

    // The parent start map, taken when ready.
    ::ff::game::Map_Start* Map_Start = nullptr;
    // 10 + 5 per threat level, fixed when ready; set_enemy spends it.
    int Enemy_Strength_Point = 0;
    // First a draw in 14..23, finally the length of the generate list.
    int Enemy_Number = 0;
    // Enemy rows, repeated by weight.
    Array Enemy_Pool;
    // The brick's menu entries; one entry may stand more than once.
    Array Enemy_Generate_List;
    enum Enemy_Equipment_Upgrade_Strategys { Elite, Balance };
    Enemy_Equipment_Upgrade_Strategys Enemy_Equipment_Upgrade_Strategy = Elite;
    // Spawn points placed so far.
    int Generation_Num = 0;
    // Free spawn markers; the brick's own kept apart for reuse.
    Array Enemy_BirthPoint_List;
    Array Original_Enemy_BirthPoint_List;
    Array Treasure_pos_List;
    Array Intelligence_Pos_List;
    Array Reinforce_Location_List;
    // What the brick's spawn points made.
    Array Enemy_List;
    bool is_Trap = false;
    bool Trap_has_Triggered = false;
    Trap_Map_Door* TrapMap_Door = nullptr;
    Paratrooper_Support_Func* Paratrooper_Support = nullptr;
    const Array WolfJack_Text_List{"K_WolfJack_InTrap_0", "K_WolfJack_InTrap_1", "K_WolfJack_InTrap_2"};

    int branch_count() const;
    void set_map_branch();
    void set_map_branch_index(int branch_index, int index);
    // The host's word that a discarded alternative (a path inside the brick) goes.
    void free_map_branch(const String& path);
    void get_nodes_to_be_managed();
    void set_enemy();
    void choose_strategy();
    void create_enemy_generate_list();
    void create_enemy();
    void alert();
    void set_as_trap();
    void set_as_trap_real(Vector2 pos);
    void trigger_trap();
    void generate_paratrooper();

    // How many alerts reached this brick; read by the alarm's tests.
    int Alert_Count = 0;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    Node* branch_point(int64_t m) const;
    void take_markers(Node* holder, const char* group, Array& into) const;
    void place_intelligence();
    // The spawn marker for the next spawn point; null, logged, when none is left.
    Node2D* next_birth_point();
    Task trap_later();
    Task paratroopers_later();
    // Branch point to the name of its kept alternative.
    std::map<int64_t, String> branches_set_;
    bool trap_real_set_ = false;
};

}  // namespace ff::game

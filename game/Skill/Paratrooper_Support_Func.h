// Paratrooper_Support_Func: drops a group of enemy paratroopers, one per
// physics frame, in a staircase from a given point. The trap room, the alarm
// tower, the boss and the boss and defense maps call it; every enemy comes
// from the spawner recipe with an entry of the room's enemy menu.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Paratrooper_Support_Func : public Node2D {
    FF_CLASS(Paratrooper_Support_Func, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Skill/Paratrooper_Support_Func".
    static Node* build();

    // Each paratrooper lands one step right of and above the one before.
    static constexpr Vector2 STAIR_STEP{128, -64};

    Paratrooper_Support_Func();

    // The entries drawn from: the room's menu itself, or a caller's own.
    Array Map_Enemy_Generate_List;
    // The current scene, taken at the first call.
    ObjectId Map_Start;
    // Paratroopers still to drop, and where the next one lands.
    int Generate_Amount = 0;
    Vector2 Generate_Pos;
    Array Enemy_List;
    Array Enemy_Available_Props_List;
    Array Enemy_Preferred_Props_List;
    // Dropped enemies wake for good and march to Marching_Pos.
    bool Marching_Command = false;
    Vector2 Marching_Pos;

    void call_paratrooper_support(Vector2 pos, int num);
    void call_paratrooper_support_2(Vector2 pos, int num, const Array& enemy_list, const Array& a_prop_list,
                                    const Array& p_prop_list);

protected:
    void _physics_process(double delta) override;

private:
    bool in_mission_map() const;
    void start_drop(Vector2 pos, int num);
    void drop_one();
};

}  // namespace ff::game

// Treasure_Box_Basic: the base of the treasure boxes of kinds 1 to 4 and of the
// equipment box. The player offers its tip through "Interactive_Building"
// and opens it with the interact action; it then throws its loot up, one
// pick-up a frame. Its loot is drawn 3 s after set-up, by the host or
// offline; a client's items come from the host's instance_node messages.
// Map assembly places it and, in trap rooms, calls set_trap.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/physics/StaticBody.h"

namespace ff::game {

class Treasure_Box_Basic : public StaticBody {
    FF_CLASS(Treasure_Box_Basic, StaticBody)
public:
    static void bind(ClassInfo& c);
    // The base's parts on `box`, named `name`: its two picture sets after its
    // name under "Picture/Prop/Treasure_Box/", the four pictures, the sensor, the lid's
    // animation "open" and the groups.
    static Treasure_Box_Basic* build_into(Treasure_Box_Basic* box, const String& name);

    static constexpr double DRAW_DELAY = 3;
    static constexpr const char* SHINING = "Effects/Treasure_Box_Shining";
    static constexpr Vector2 SIZE{48, 36};

    Treasure_Box_Basic();

    ObjectId Player;
    bool is_Open = false;
    // True on the host once it spills, so every item is announced.
    bool is_Network_Mode = false;
    bool Network_Player_Available = true;
    bool is_Trap = false;
    String Interactive_Project = "K_Treasure_Box";
    // 1 to 3; raised by the mission's threat level as the box enters.
    int Grade = 1;
    int64_t Sound_ID = 2260354485;
    int Treasure_Num = 1;
    int Treasure_Num_created = 0;
    // Set 1 dresses grade 1, set 2 grades 2 and 3.
    String Close_b_1_tex, Close_t_1_tex, Open_t_1_tex;
    String Close_b_2_tex, Close_t_2_tex, Open_t_2_tex;
    const String Coin = "R7";
    const String Gem01 = "R3";
    const String Alloy = "R0";
    const String Chip = "R1";
    const String Herb = "R2";
    const String TNT = "W15";
    // The kind's pool, repeats as weights; the drawn list, in spill order.
    Array Treasure_Array;
    Array Current_Treasure_Array;

    void interact(Node* player);
    virtual void set_grade(int grade);
    virtual void set_treasure();
    void set_current_treasure();
    void puppet_set_treasure(int treasure_num, const Array& treasure_list);
    void open_up();
    void set_trap();
    void generate_TNT();

    Signal<> signal_open_box;

protected:
    void _ready() override;
    void _process(double delta) override;
    // The pictures of `grade`; grade 3 also shines.
    void dress(int grade);
    // The host's or offline draw, without waiting.
    void fill_and_draw();

private:
    Task draw_later(double seconds);
};

}  // namespace ff::game

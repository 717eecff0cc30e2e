// Treasure_Generate_Pos: a treasure marker in a brick or a house. The room's
// treasure step (Map_Start::create_treasure) puts one treasure box, hostage
// cage or explosives storage under it; the host's choice reaches the clients
// as the same call on the same marker.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Treasure_Generate_Pos : public Node2D {
    FF_CLASS(Treasure_Generate_Pos, Node2D)
public:
    static void bind(ClassInfo& c);
    // A marker named `name` with its editor mark.
    static Node* build_named(const String& name);

    Treasure_Generate_Pos();

    static constexpr int FIRST_BOX = 1;
    static constexpr int LAST_BOX = 5;
    // By box type 1 to 5: coins and gems, alloy, chips, herbs, the threat-level box.
    const Array Treasure_Box_List{"Prop/Treasure_Box/Treasure_Box_01", "Prop/Treasure_Box/Treasure_Box_02",
                                  "Prop/Treasure_Box/Treasure_Box_03", "Prop/Treasure_Box/Treasure_Box_04",
                                  "Prop/Treasure_Box/Treasure_Box_05"};
    const String Cage_Hostage = "Building/Cage_Hostage";
    const String Explosives_Storage = "Building/Trap/Explosives_Storage";

    void set_treasure_box(int type);
    void set_cage_hostage();
    void set_explosives_storage();

    // Something was placed here; read by tests and the treasure step.
    bool has_content() const { return placed_; }

private:
    // Whether this call may place: once, and on a client only as the host's word.
    bool may_place(const char* method, const Array& args);
    void place(const String& path);
    bool placed_ = false;
};

}  // namespace ff::game

// Equipment_Treasure_Box: the box among the random storage furniture. It
// holds one of 17 items of equipment and thrown props, each as likely,
// whatever the threat level; its pictures never change with its grade.
#pragma once

#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"

namespace ff::game {

class Equipment_Treasure_Box : public Treasure_Box_Basic {
    FF_CLASS(Equipment_Treasure_Box, Treasure_Box_Basic)
public:
    static Node* build();
    // Its draw only: no pictures, no shining.
    void set_grade(int grade) override;
    void set_treasure() override;
};

}  // namespace ff::game

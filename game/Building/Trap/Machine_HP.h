// Machine_HP: the small hit-point bar over a machine or fixture. Hidden
// until the first hit; each hit shows it afresh and fades it out. The
// machines, the generator and the fixtures that take hits read it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Machine_HP : public Node2D {
    FF_CLASS(Machine_HP, Node2D)
public:
    static void bind(ClassInfo& c);
    // The bar "HP_Bar" `width` wide, centred on the node, and its "show".
    static Machine_HP* build(double width = 48);

    static constexpr double SHOW_SECONDS = 1.5;

    Machine_HP();

    void set_HP(double max_value);
    void reduce_HP(double value);

protected:
    void _ready() override;
};

}  // namespace ff::game

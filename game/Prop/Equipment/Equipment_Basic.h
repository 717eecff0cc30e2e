// Equipment_Basic: the base of the items a character wears. The player's
// backpack field holds the item's charges; an Armor item takes its wearer's
// normal and melee hits through hurt().
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Equipment_Basic : public Node2D {
    FF_CLASS(Equipment_Basic, Node2D)
public:
    static void bind(ClassInfo& c);

    enum Equipment_Types { Armor, Normal, Other };

    Equipment_Basic();

    Equipment_Types Equipment_Type = Normal;
    String Prop_Name;
    String Prop_Data_Index;
    int Prop_HP = 0;

    // A hit of `power` on the item; the kinds spend their charges.
    virtual void hurt(int power);
};

}  // namespace ff::game

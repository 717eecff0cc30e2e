// Backpack_Field: one cell of the player's backpack. It remembers the prop it
// holds by catalogue row and charges, and the worn item the prop became.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff::game {

class Backpack_Field : public Control {
    FF_CLASS(Backpack_Field, Control)
public:
    static void bind(ClassInfo& c);

    Backpack_Field();

    // True while the field holds a prop.
    bool Status = false;
    String Prop_Name;
    // The prop's row of All_Props; "" when empty.
    String Prop_Data_Index;
    int Prop_HP = 0;
    // The row's full charge: the hand's gauge is drawn against it.
    int Prop_Max_HP = 0;
    // True while the field's prop is in the hand's use: a blast cannot knock it out.
    bool is_Using = false;
    // The worn item the prop is, when it is one; its charges live here.
    ObjectId Equipment_node;

    void set_prop(const String& index, const String& name, int hp);
    // Empty again; a worn item of the field is taken off through the backpack.
    void clear_field();

    // After every change of the charges the backpack makes.
    Signal<> signal_update_prop_HP;
};

}  // namespace ff::game

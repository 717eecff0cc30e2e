// Quick_Item_Menu: the ring of ten quick fields over the local player, open
// while the quick-menu control is held; the switch controls step through it.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Quick_Item_Menu : public Control {
    FF_CLASS(Quick_Item_Menu, Control)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr int FIELD_COUNT = 10;

    Quick_Item_Menu();

    int Current_Field = 0;

    void Show_menu();
    void Hide_menu();
    // The previous or next field, wrapping round the ring.
    void up();
    void down();

protected:
    void _ready() override;

private:
    void select(int field);
};

}  // namespace ff::game

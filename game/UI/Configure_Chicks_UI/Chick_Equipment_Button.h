// Chick_Equipment_Button: one slot of the loadout editor (delivery, weapon
// or a backpack prop). It shows the prop's icon and keeps the catalogue row,
// index, name and plain catalogue price; an emptied slot keeps the index
// and name of its last prop so the preview can take that prop off. A press
// opens the editor's prop list for the slot.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class TextureRect;
}

namespace ff::game {

class Chick_Equipment_Button : public Control {
    FF_CLASS(Chick_Equipment_Button, Control)
public:
    static void bind(ClassInfo& c);
    static Chick_Equipment_Button* make(const String& name, const String& title);

    static constexpr Vector2 SIZE{96, 112};
    static constexpr double GROW_SECONDS = 0.2;
    static constexpr double GROWN_SCALE = 1.5;

    Chick_Equipment_Button();

    Dictionary Prop_Information;
    String Prop_Index;
    String Prop_Name;
    // The catalogue's price, without the day's factor; 0 while empty.
    int Prop_Price = 0;
    bool is_Empty = true;

    void set_button(const Dictionary& row);
    void cancel_equipment();

    Signal<> signal_pressed;

protected:
    void _ready() override;

private:
    void mouse_entered();
    void mouse_exited();
    void grow_icon(double to);
    TextureRect* icon() const;
};

}  // namespace ff::game

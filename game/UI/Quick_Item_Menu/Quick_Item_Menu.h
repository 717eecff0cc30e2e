// Quick_Item_Menu: the ring of ten quick fields over the local player, open
// while the quick-menu control is held. Fields 0 to 8 mirror backpack fields
// 1 to 9, field 9 empties the hand; letting go equips the selected prop.
// The player's control opens, closes and steps it; the options screen picks
// stepping by wheel or pointing with the aim.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Character_Player_Control;
class Quick_Item_Menu_Field;
class BackpackUI;

class Quick_Item_Menu : public Control {
    FF_CLASS(Quick_Item_Menu, Control)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr int FIELD_COUNT = 10;
    static constexpr int CANCEL_FIELD = FIELD_COUNT - 1;
    // Played on every change of the selection.
    static constexpr uint32_t SELECT_SOUND = 1377553814;
    // The aim pointer reaches from the ring's centre just past the ring.
    static constexpr Vector2 RING_CENTRE{0, -40};
    static constexpr double RING_RADIUS = 90;

    Quick_Item_Menu();

    // Kept between openings: the next release acts on it again.
    int Selected_Field_Num = CANCEL_FIELD;
    bool is_showed = false;
    // Rebuilt once per opening.
    bool is_updated = false;

    void Show_menu();
    void Hide_menu();
    // The previous or next selectable field, wrapping; wheel mode only.
    void up();
    void down();
    // A client's character asks the host instead.
    void equip_prop(int field_num);
    void equip_prop_real(int field_num);

    Quick_Item_Menu_Field* field(int n) const;
    // Plays the ring's "Show" on every opening.
    AnimationPlayer* animation() const;
    Quick_Item_Menu_Field* Selected_Field() const { return field(Selected_Field_Num); }
    // The first field the pointer from the ring's centre toward `aim` (in the
    // menu's coordinates) touches through an open catch area; -1 for none.
    int field_under_pointer(Vector2 aim) const;

    // A client's character's release on a field: the host equips it.
    Signal<int> signal_try_equip_prop;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_Player_Control* owner() const;
    BackpackUI* backpack() const;
    void rebuild();
    void step(int by);
    void select_field(int n);
    void set_pointer(bool on);
};

}  // namespace ff::game

// Quick_Item_Menu_Field: one field of the quick item ring. Fields 0 to 8
// copy backpack fields 1 to 9 on every opening; the cancel field empties the
// hand. The menu reads `is_Available` and the catch area to pick a field.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class TextureRect;
}  // namespace ff

namespace ff::game {

class Backpack_Field;

class Quick_Item_Menu_Field : public Control {
    FF_CLASS(Quick_Item_Menu_Field, Control)
public:
    static void bind(ClassInfo& c);
    static Quick_Item_Menu_Field* build(const String& name, Vector2 at, bool cancel);

    static constexpr Vector2 SIZE{40, 40};
    static constexpr double ICON_SCALE = 2;
    static constexpr double ICON_GROWN = 2.5;
    static constexpr double ICON_TWEEN_SECONDS = 0.2;
    // The highlight lights up as the field is selected.
    static constexpr double SHOW_SECONDS = 0.2;

    Quick_Item_Menu_Field();

    bool is_Cancel_Field = false;
    // "Lock" until the first rebuild, then "Empty" or "Full".
    String Status = "Lock";
    bool is_Available = true;
    String Prop_Name;
    String Prop_Data_Index;
    String Prop_Type;
    String Prop_Icon;
    String Prop_Path;
    int Prop_HP = 0;
    int Prop_Max_HP = 1;
    bool is_Using = false;
    // The pointer may catch the field; the cancel field's stays on.
    bool Catch_Area_On = false;

    // Empty again, before the backpack is copied in.
    void clear();
    // The backpack field's prop copied in; an empty field leaves this one empty.
    void copy_from(const Backpack_Field& field);
    // Availability, readout and catch area follow Status and Prop_Type.
    void set_prop();
    void select();
    void cancel_select();

    TextureRect* icon() const;
    // Plays "show" on every selection.
    AnimationPlayer* animation() const;

private:
    void set_available(bool on);
    void scale_icon(double to);
};

}  // namespace ff::game

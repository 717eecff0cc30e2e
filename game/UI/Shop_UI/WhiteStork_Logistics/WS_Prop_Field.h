// WS_Prop_Field: one cell of the logistics window, in its backpack grid or in
// its shipping list. It shows a prop's icon and points, lights up under the
// pointer and, after a rest there, asks the window to describe its prop; a
// press on a full cell asks the window to move its prop to the other grid.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class GridContainer;
class TextureRect;
}  // namespace ff

namespace ff::game {

class WS_Prop_Field : public Control {
    FF_CLASS(WS_Prop_Field, Control)
public:
    static void bind(ClassInfo& c);
    // An empty cell of `mode` named `name`.
    static WS_Prop_Field* make(const String& name, int mode);
    // A grid `name` at `at` of `count` empty cells "<prefix><n>", `columns` wide.
    static GridContainer* add_grid(Control& parent, const char* name, Vector2 at, int columns, const char* prefix,
                                   int mode, int count);

    enum Modes { Backpack = 0, Shipping = 1 };

    static constexpr Vector2 SIZE{80, 80};
    static constexpr double ICON_GROWN = 1.2;
    static constexpr double ICON_TWEEN_SECONDS = 0.2;
    // How long the pointer rests on a full cell before its tooltip shows.
    static constexpr double DESCRIPTION_DELAY = 0.5;

    WS_Prop_Field();

    int Mode = Backpack;
    String Status = "Empty";
    // For a shipping cell: the backpack slot (0 to 8) its prop came from.
    int Backpack_Num = 0;
    String Prop_Data_Index;
    int Prop_HP = 0;
    String Prop_Name;
    String Prop_Type;
    int Prop_Max_HP = 0;
    String Prop_Icon;
    String Prop_Path;
    String Prop_Pick_Path;
    // The window the cell belongs to: it describes the cell's prop by name.
    ObjectId Shop_UI;

    bool is_full() const { return Status == "Full"; }
    // The catalogue row `index` with `points`; an unknown row leaves the cell empty.
    void set_prop(const String& index, int points);
    void set_empty();
    void scale_prop(double scale);

    // A press on a full cell.
    Signal<WS_Prop_Field*> signal_pressed;

    void _on_Button_pressed();
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
    void _on_Des_Timer_timeout();

protected:
    void _ready() override;

private:
    TextureRect* icon() const;
    void show_points();
};

}  // namespace ff::game

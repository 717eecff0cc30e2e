// DLC_Line: one content pack on the options screen: its name and a switch.
// The switch writes "Enable" of the pack's entry in Global's DLC_List, which
// the intelligence screen's draw honours; the flag is not saved.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class CheckBox;
}

namespace ff::game {

class DLC_Line : public Control {
    FF_CLASS(DLC_Line, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/DLC_Line".
    static Node* build();

    static constexpr Vector2 SIZE{420, 30};

    DLC_Line();

    // The pack's name, its key in DLC_List.
    String DLC_name;

    void set_dlc(const String& name_text, bool flag);

    CheckBox* get_switch() const;

protected:
    void _ready() override;

private:
    void on_toggled(bool on);
};

}  // namespace ff::game

// Threat_Level_Bar_UI: one map area's row on the threat-level screen: its
// name, its level as the screen works on it (a label and a progress bar) and
// the raise and lower buttons, which ask the screen while the bar is active.
// Only confirm writes the level back to GameData.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Threat_Level_Bar_UI : public Control {
    FF_CLASS(Threat_Level_Bar_UI, Control)
public:
    static void bind(ClassInfo& c);

    enum Areas { Jungle, Factory, Mountains, City };

    // The bar of `area`, as the screen's row holds it.
    static Threat_Level_Bar_UI* build(Areas area);

    static constexpr Vector2 SIZE{150, 330};

    Threat_Level_Bar_UI();

    // The area this bar reads and writes.
    Areas Map_Area = Jungle;
    int Current_Threat_Level = 0;
    // The two buttons react only while a mode is chosen.
    bool is_Activated = false;
    // The screen, set by the screen.
    ObjectId Threat_Level_UI;

    void set_threat_level();
    void update_threat_level_label();
    void activate();
    void deactivate();
    void confirm();

protected:
    void _ready() override;

private:
    void on_raise_pressed();
    void on_lower_pressed();
};

}  // namespace ff::game

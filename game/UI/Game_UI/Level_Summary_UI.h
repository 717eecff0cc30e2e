// Level_Summary_UI: the mission-end report. The evacuation helicopter adds it
// under Global's interface root and fills it; closing it is what finishes
// the mission (Global's mission_accomplished), once, even while the
// helicopter is still boarding.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Level_Summary_UI : public Control {
    FF_CLASS(Level_Summary_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Level_Summary_UI".
    static Node* build();

    Level_Summary_UI();

    // Closing happened: a second press or call finds it set.
    bool has_Quit = false;

    void set_summary_information();
    void quit();

protected:
    void _ready() override;
};

}  // namespace ff::game

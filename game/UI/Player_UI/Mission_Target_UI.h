// Mission_Target_UI: the list of mission targets on the player's display.
// A scripted mission adds a line per target and keeps it; the runner hides
// that line once the target is met.
#pragma once

#include "engine/ui/BoxContainer.h"

namespace ff::game {

class Mission_Target_Reminder;

class Mission_Target_UI : public VBoxContainer {
    FF_CLASS(Mission_Target_UI, VBoxContainer)
public:
    static void bind(ClassInfo& c);

    Mission_Target_UI();

    // Where the lines come from.
    String Reminder_Scene = "UI/Player_UI/Mission_Target_Reminder";

    // Adds a line at the end of the list; null when its scene is missing.
    Mission_Target_Reminder* display_mission_target(const String& text);
    void clear_mission_target();
};

}  // namespace ff::game

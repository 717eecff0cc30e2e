/*
 * Adds reminder lines, made from a registered scene, as children of the list and hides them
 * together on request. Each line frees itself after its fade, so the list keeps no pointers of its
 * own.
 */
#include "game/UI/Player_UI/Mission_Target_UI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"

#include <vector>

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Target_UI)

void Mission_Target_UI::bind(ClassInfo& c) {
    c.method("display_mission_target", &Mission_Target_UI::display_mission_target, CALL_SCRIPT);
    c.method("clear_mission_target", &Mission_Target_UI::clear_mission_target, CALL_SCRIPT);
}

Mission_Target_UI::Mission_Target_UI() {
    set_name("Mission_Target_UI");
    set_mouse_filter(MOUSE_FILTER_IGNORE);
}

Mission_Target_Reminder* Mission_Target_UI::display_mission_target(const String& text) {
    auto* line = SceneRegistry::get().instance_as<Mission_Target_Reminder>(Reminder_Scene);
    if (!line) {
        log_warning(cat("任务目标无法显示：", text));
        return nullptr;
    }
    add_child(line);
    // The text follows add_child because the line finds its label in _ready; before that, set_text
    // would drop the text.
    line->set_text(text);
    return line;
}

void Mission_Target_UI::clear_mission_target() {
    const std::vector<Node*> lines = get_children();
    for (Node* node : lines)
        if (auto* line = dynamic_cast<Mission_Target_Reminder*>(node)) line->hide_mission_target();
}

}  // namespace ff::game

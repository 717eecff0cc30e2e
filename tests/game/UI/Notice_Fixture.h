// Whether a player's notice stack shows a notice: its first text and panel colour.
#pragma once

#include "engine/ui/Label.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"

namespace ff::game::test {

inline bool shows_notice(const Notification_S_UI& stack, const String& key, const String& color_word) {
    Color color;
    if (!notification_color(color_word, color)) return false;
    for (Notification_S_Component* n : stack.live_notices())
        if (n->Notice_Ladel_1->get_text() == key && n->get_panel_color() == color) return true;
    return false;
}

}  // namespace ff::game::test

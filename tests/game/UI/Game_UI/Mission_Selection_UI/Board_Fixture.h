// The mission board as the base's helicopter opens it under the local
// player, for the offline and the online tests.
#pragma once

#include "game/Building/Helicopter.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"

namespace ff::game::test {

inline Helicopter* base_helicopter() {
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    return scene ? dynamic_cast<Helicopter*>(scene->get_node_or_null("Building/Helicopter")) : nullptr;
}

inline Mission_Selection_UI* board_of(Node* player) {
    Node* board = player ? player->get_node_or_null("UI/Mission_Selection_UI") : nullptr;
    return board && !board->is_queued_for_deletion() ? dynamic_cast<Mission_Selection_UI*>(board) : nullptr;
}

// Enough frames for a Button_Normal's "Pressed" to play out.
inline constexpr int BUTTON_FRAMES = 12;

}  // namespace ff::game::test

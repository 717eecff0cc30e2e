// What the bark tests read of a bubble: the key its label holds while it
// shows, so a test names lines by key whatever the language.
#pragma once

#include "engine/ui/Label.h"
#include "game/Dialogue/Dialog_Box.h"

namespace ff::game::test {

inline String key_shown(const Dialog_Box* box) {
    const auto* label = box ? box->get_node_as<Label>("Label") : nullptr;
    return label && box->is_visible() ? label->get_text() : String();
}

}  // namespace ff::game::test

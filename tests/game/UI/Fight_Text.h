// The floating fight text a carrier's bubble left in the map last, while it
// still floats; "" once it has gone or when none was spawned.
#pragma once

#include "engine/scene/Node.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/Fight_Information.h"

namespace ff::game::test {

inline String fight_text(const Node* carrier) {
    const auto* emoji = carrier ? dynamic_cast<const Emoji_System*>(carrier->get_node_or_null("Emoji_System")) : nullptr;
    const auto* info = emoji ? object_cast<Fight_Information>(emoji->Last_Fight_Information) : nullptr;
    return info && !info->is_queued_for_deletion() && info->is_visible() ? info->text() : String();
}

}  // namespace ff::game::test

// Guard_Parts: what the base's and the hotels' bystanders share. They are
// not talked to, but they watch for the player, speak through a bubble and
// notice when the camera brings them into view or loses them.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Animation.h"

namespace ff {
class Area;
class Node;
class Node2D;
class VisibilityNotifier2D;
}  // namespace ff

namespace ff::game {

class NPC_Dialogue_System;

namespace Guard_Parts {

// The bubble "NPC_Dialogue_System" over a figure `height` px tall.
NPC_Dialogue_System* add_bubble(Node2D* owner, double height);
// "Detection_Area": `size`, standing on the owner's feet, felt by this
// machine's player.
Area* add_detection_area(Node2D* owner, Vector2 size);
// "VisibilityNotifier2D" around a figure of `size` standing on the feet.
VisibilityNotifier2D* add_screen_notifier(Node2D* owner, Vector2 size);
// A body of the group "Player": this machine's player.
bool is_player(const Node* body);
// A looping sway of `target`: tipped `angle` radians to each side and
// bobbing, once every `seconds`.
AnimationRef sway_animation(const String& target, double seconds, double angle);

}  // namespace Guard_Parts
}  // namespace ff::game

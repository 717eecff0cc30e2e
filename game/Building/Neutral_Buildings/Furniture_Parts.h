// Furniture_Parts: what the small map furniture (plants, the bonfire, the
// doors, ropes and boards) shares in its scenes and scripts: a picture, an
// object's temperature node, a shape switched at the end of the frame, and
// the online rule for the few items the host decides.
#pragma once

#include "engine/core/Variant.h"

namespace ff {
class Area;
class Node;
class Sprite;
}  // namespace ff

namespace ff::game::Furniture_Parts {

// A centred sprite named `name` showing `picture`.
Sprite* add_sprite(Node* owner, const String& name, const String& picture, Vector2 at = {});
// The object's temperature node; a plant's never freezes.
void add_temperature(Node* owner, bool plant);
// An area that meets nothing but `mask`, a box of `size` centred at `at`.
Area* add_area(Node* owner, const String& name, Vector2 size, uint32_t mask, Vector2 at = {});
// The shape at `path` under `owner` on or off at the end of the frame: the
// change may come from inside a physics step.
void set_shape_later(Node* owner, const String& path, bool on);
// The layers of every walking character's body.
uint32_t character_layers();
// Whether this machine changes a host-decided item now: offline yes; the
// host yes, telling the clients `method` with `args` first; a client only
// while running the host's message (the receiver is host-only).
bool host_decides(Node* item, const char* method, const Array& args);
// A map brick's furniture from the layout file at `game_path` under
// `parent`: rows of "scene", "name", "position" and values to set, a value
// of a child named by its path ("PinJoint2D/node_b"). Bad rows are logged
// and skipped.
void lay_furniture(Node* parent, const String& game_path);

}  // namespace ff::game::Furniture_Parts

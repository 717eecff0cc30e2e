// Cable_Parts: what every part of the power network shares: the rays its
// builder lays from content/Building/Trap/Cable_Rays.json, the one-time
// neighbour test, the calls to neighbours kept by id and the power colours.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RayCast.h"
#include "engine/scene/Animation.h"

namespace ff {
class CollisionObject;
}

namespace ff::game::Cable_Parts {

inline constexpr const char* FILE = "Building/Trap/Cable_Rays.json";
inline constexpr Color POWERED{1, 1, 1, 1};
inline constexpr Color UNPOWERED = Color::from_rgba8(166, 166, 166, 255);

// The ray tip of ray `index` (from 0) of `part` in the data file; a part
// or ray the file lacks gets a short ray to the right, and a log line.
Vector2 cast_of(const String& part, int index);
// Adds "RayCast_<index + 1>" for every ray of `part`, enabled.
void add_rays(Node* owner, const String& part, int count);
// The body in group "Cable" the ray meets now, cast at once: a part ready
// on this frame has not had a physics step to cast its rays yet.
ObjectId neighbour_of(RayCast* ray);
RayCast* ray(Node* owner, int number);
// Calls `method` on the neighbour `id`; false when it is gone.
bool send(ObjectId id, const char* method, const Array& args = Array());
// The machine's own tint: the night colour when the map is at night.
void night_tint(Node* owner, const char* sprite = "Sprite");
// The white hit flash of a part's "Sprite", off at start.
void flash_off(Node* owner);
// The power colour of a part's "Sprite".
void show_power(Node* owner, bool powered);

// Sprite (a sheet of `frames` cells), a 30 px square shape and the blink
// player "Blink" with "damage" and "dead".
void add_body_parts(CollisionObject* part, const String& picture, int frames);
// A red flash of "Sprite"'s `property` fading back to white: the hit blinks.
AnimationRef blink(const char* property, double seconds);
// Plays `animation` of the child player `player` from its start.
void replay(Node* owner, const char* player, const char* animation);
// A short flash of `sprite`, for the power and order animations.
AnimationRef pulse(const String& sprite, double seconds);
// Whether an operation the host decides goes on: online the host sends
// `method` [args] to the clients unless `depth` says it is a step of an
// operation already sent; a client goes on only with the host's message.
// Offline it goes on. The network runs on every machine, so a client's own
// pulses and hits are refused without a log line.
bool host_decides(Node* self, int depth, const char* method, const Array& args);
// A peer's hit is an integer of 1..1000 on a node of the current scene; this
// machine's own calls always pass. Logged and false otherwise.
bool relayed_power_allowed(Node* target, int Power, const char* what);
// The collision shape off at the end of the frame: a break mid-step waits.
void disable_shape(Node* part);
// The "Interactive_Area" the player's body area meets to offer its owner.
void add_interactive_area(Node* owner, Vector2 size);
// The collision shape of the child area `area` on or off at the end of the
// frame: the player's sensor and the area pass never see it change mid-step.
void set_area_enabled(Node* owner, const char* area, bool on);
// Blinks `animation` of "Blink" and frees the part when the blink ends.
void free_after_blink(Node* part, const char* animation = "dead");

// Instances the parts a network layout under content/ lists into `parent`:
// each its "scene", "name", "position" and any by-name values ("type",
// "Connected_Cable_1", ...). A bad row is logged and skipped.
void lay_network(Node* parent, const String& game_path);

}  // namespace ff::game::Cable_Parts

// Treasure_Box_Parts: what every treasure box shares, whatever body it is
// built on: its sensor "Treasure_Box_Area", the loot draw, the opener's rum
// coins and the throw of one item into the air above it.
#pragma once

#include "engine/core/Variant.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node2D.h"

#include <initializer_list>

namespace ff::game::Treasure_Box_Parts {

// Items leave this far above the box, thrown this hard.
inline constexpr double THROW_ABOVE = 40;
inline constexpr double THROW_IMPULSE = 400;
inline constexpr double TNT_IMPULSE = 450;
// A host's loot list is never longer: the largest box gives 20, plus rum coins.
inline constexpr int MAX_TREASURE = 64;
inline constexpr const char* COIN = "R7";

// What every box is: named `name`, in the groups "Interactive_Building" and
// "Treasure_Box", with its sensor around `size` and an "AnimationPlayer"
// holding its opening as `open`.
void add_box_parts(Node* box, const String& name, Vector2 size, const String& open, AnimationRef animation);
// Centred pictures, each `name` drawn from "<prefix><name>.png".
void add_pictures(Node* box, const String& prefix, std::initializer_list<const char*> names);
// The sensor the player's body area meets, a direct child of `box` (the
// player reads the area's parent), on the prop layer.
void add_area(Node* box, Vector2 size);
// Off at the end of the physics step: an opened box offers no tip.
void switch_off_area(Node* box);
// `count` entries of `pool` drawn with replacement (repeats are weights),
// appended to `list`. An empty pool draws nothing and says so.
void draw(const Array& pool, int count, Array& list, const Node* box);
// One coin per rum drink in effect on `opener`, appended; how many.
int add_rum_coins(const Node* opener, Array& list);
// The pick-up of catalogue row `index` thrown up from above `box` at most
// about 27 degrees off the vertical; online named and announced by
// instance_node. A row without a pick-up is logged and nothing is thrown.
void throw_item(Node2D* box, const String& index, bool network_mode);
// The scene at `path` thrown straight up from above `box` with `impulse`,
// named `name` unless that is empty; null, logged, when it cannot be made.
Node* throw_up(Node2D* box, const String& path, double impulse, const String& name = String());
// A trap's lit TNT bag, the pick-up of row `index`, as "Trap_TNT".
void throw_trap_TNT(Node2D* box, const String& index);
// The next item of `list` while `created` is below `num`, one per call; an
// entry not drawn yet is waited for. True once all are out.
bool spill_step(Node2D* box, const Array& list, int num, int& created, bool network_mode);
// A host's loot: a count in [0, MAX_TREASURE] and catalogue rows with a
// pick-up. Logged when it is not.
bool valid_loot(int num, const Array& list, const Node* box);
// Whether this machine decides loot: offline or the host.
bool decides();
// The mission's threat level; 0 without Global.
int threat_level();
// The interface sound `id`, when the audio service runs.
void play_sound(uint32_t id);
// The animation `name` on the box's "AnimationPlayer".
void play(Node* box, const String& name);

}  // namespace ff::game::Treasure_Box_Parts

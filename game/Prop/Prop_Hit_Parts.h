// Prop_Hit_Parts: what the breakable loose props (crates, barrels, cartons)
// share: their scene parts, the online rule for a hit, and the hand-over of
// heat and cold to their temperature node.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

#include <functional>

namespace ff::game::Prop_Hit_Parts {

// A breakable prop's scene: the loose body's parts, the groups "Prop" and
// "Combustible" and `material`, an object's temperature node, the landing
// sensor, and an "AnimationPlayer" with "Hurt" and `break_animation`.
void add_breakable_parts(Network_Rigidbody* body, const String& picture, Vector2 size, const String& material,
                         const String& break_animation);
// Whether this machine applies a hit of `power` now. Online the host applies
// it and tells the clients; a client applies only the host's message, since
// its own landings and fires would count the same hit twice.
bool take_hit(Network_Rigidbody* body, int power);
// A wooden prop's hit: ignored once breaking; worn down by `power`, it
// breaks (`dead`) at 0 or below and otherwise plays "Hurt".
void wear(Network_Rigidbody* body, bool is_dead, int& health, int power, const std::function<void()>& dead);
// A wooden prop's break, once: "break" and the splinters where it stands.
void splinter(Network_Rigidbody* body, bool& is_dead);
// The body's contacts handed to its landing sensor, which decides on dust
// and damage.
void connect_landing(Network_Rigidbody* body);
// A character that a prop falls or flies into: hurt by `power` along the line
// from `from` to its body, type 0 and force 1, and stunned for `stun` s.
void knock(Node* body, Vector2 from, int power, double stun);
// Plays `name` on the body's "AnimationPlayer", if it has one.
void play(Node* body, const String& name);
// `call` once the body's "AnimationPlayer" ends `name`.
void on_animation_end(Node* body, const String& name, std::function<void()> call);

}  // namespace ff::game::Prop_Hit_Parts

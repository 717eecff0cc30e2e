// Fixture_Parts: the parts the ball fixtures and the ball grounds build their
// scenes from, and the deferred switch of an area's shapes that a body may
// trip inside a physics step.
#pragma once

#include "engine/physics/Area.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Sprite;
class StaticBody;
}

namespace ff::game {
class Character_Player_Basic;
}

namespace ff::game::Fixture_Parts {

// A placeholder picture: a coloured box centred on `at`.
Node2D* add_box(Node* owner, const String& name, Vector2 size, Color color, Vector2 at = {});
// A ground-layer body with one rectangle, drawn as a box: floors, walls, barriers.
StaticBody* add_block(Node* owner, const String& name, Vector2 size, Vector2 centre, Color colour);
// A placeholder picture by its game path, centred on `at`.
Sprite* add_picture(Node* owner, const String& name, const String& path, Vector2 at = {});
// An area centred on `at` with one rectangle "CollisionShape2D", on no layer.
Area* add_area(Node* owner, const String& name, Vector2 size, Vector2 at, uint32_t mask);
// The interaction area of an "Interactive_Building": the player's body area finds it.
Area* add_interaction_area(Node* owner, Vector2 size, Vector2 at = {});
// At the end of the frame, the area's shape on or off.
void set_area_enabled_deferred(Node* area, bool enabled);
// The same at once, where no physics step can be running.
void set_area_enabled(Node* area, bool enabled);
// The user's screen `scene` as its display opened it; null without a display.
// A live screen of another kind is shown instead: the caller's cast fails then.
Node* open_user_screen(Character_Player_Basic& user, const char* scene);
// Over another machine's player using a building here: the busy sign.
void show_busy_sign(Character_Player_Basic& user);
// `who` takes a free building of one user (its `available` flag and `user`
// id) and is held still, disabled, its camera held; a busy one tells this
// machine's player in red. False when busy.
bool take_building(Character_Player_Basic& who, bool& available, ObjectId& user);
// The building's user let go and the building free; false when refused: a
// peer may free only its own player's use.
bool free_building(const char* what, bool& available, ObjectId& user);
// A short nudge of `target`'s scale, for fixtures whose animation only says "it happened".
AnimationRef pulse_animation(const String& target, double length);

}  // namespace ff::game::Fixture_Parts

/*
 * Makes a plain node that carries only its name and class registration.
 */
#include "game/Environment/WorldEnvironment.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(WorldEnvironment)

Node* WorldEnvironment::build() { return new WorldEnvironment(); }

WorldEnvironment::WorldEnvironment() : Node("WorldEnvironment") {}

}  // namespace ff::game

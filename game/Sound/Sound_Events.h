// Sound_Events: how maps and fixtures reach the sound middleware by event id.
// Without a middleware in the tree (a bare test tree) nothing sounds.
#pragma once

#include "engine/scene/Node2D.h"

#include <cstdint>

namespace ff::game {

// Registers `node` under its name at its 2D position, so its sounds play there.
void register_sound_object(Node2D* node);
void post_sound(uint32_t id, Object* target);

}  // namespace ff::game

// The game's start: its scenes in the registry and its four singletons in
// the tree, in the order their start-ups rely on.
#pragma once

#include "engine/core/Variant.h"

namespace ff {
class SceneTree;
}

namespace ff::game {

inline constexpr const char* MAIN_SCENE = "UI/MainMenu";

// Every scene of the game under its path; calling it again changes nothing.
void register_scenes();

// Builds Global, GameData, SoundUi and NetWorkManager first, then adds them
// to the tree in that order, so each start-up finds the others built. The
// main scene comes after, as the current scene.
void add_singletons(SceneTree& tree);

}  // namespace ff::game

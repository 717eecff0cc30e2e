// Default_Input_Map: the game's actions and their default bindings, over the
// engine's own "ui_*" ones. The table in the .cpp is the one copy; the
// content file, when there is one, replaces the actions it names (in the
// input map's settings form), so content can change a default without a
// build. Global::load_game_set puts the player's saved keys over both.
#pragma once

namespace ff {
class InputMap;
}

namespace ff::game {

inline constexpr const char* DEFAULT_INPUT_MAP_FILE = "input/Default_Input_Map.json";

// Drops every action, then adds the engine's defaults, the game's table and
// what the content file changes. A missing or damaged file logs one line
// and leaves the table's bindings; a bad entry costs only its own action.
void load_default_input_map(InputMap& map);

}  // namespace ff::game

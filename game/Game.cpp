/*
 * Creates the four singletons in one pass and registers them in a second; merging the passes would
 * let an early start-up run before later nodes exist.
 */
#include "game/Game.h"

#include "engine/scene/SceneTree.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

void add_singletons(SceneTree& tree) {
    auto* global = new Global();
    auto* game_data = new GameData();
    auto* sound_ui = new SoundUi();
    auto* network = new NetWorkManager();
    tree.add_autoload(global);
    tree.add_autoload(game_data);
    tree.add_autoload(sound_ui);
    tree.add_autoload(network);
}

}  // namespace ff::game

/*
 * Starts the headless game in SetUp and gives tests references to its singletons. The
 * before_singletons hook runs after the translation tables load but before add_singletons, so an
 * override can still place files for them. The accessors dereference get(), so SetUp must have run
 * first.
 */
#include "tests/game/GameFixture.h"

#include "engine/audio/AudioEvents.h"
#include "engine/io/TranslationServer.h"
#include "engine/platform/App.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game::test {

void GameFixture::SetUp() {
    Headless::SetUp();
    register_scenes();
    AudioEvents::install(tree());
    TranslationServer::get().load_content_tables();
    TranslationServer::get().set_locale("zh");
    before_singletons();
    add_singletons(tree());
    if (start_with_main_menu()) start_main_scene(tree(), MAIN_SCENE);
}

Global& GameFixture::global() { return *Global::get(); }
GameData& GameFixture::game_data() { return *GameData::get(); }
SoundUi& GameFixture::sound_ui() { return *SoundUi::get(); }
NetWorkManager& GameFixture::network() { return *NetWorkManager::get(); }

}  // namespace ff::game::test

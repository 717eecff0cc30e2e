// The game started the way the app starts it, headless: the game's scenes in
// the registry, the sound middleware and the translation tables, the four
// singletons, then (unless a test asks otherwise) the main menu.
#pragma once

#include "tests/support/Headless.h"

namespace ff::game {
class Global;
class GameData;
class SoundUi;
class NetWorkManager;
}  // namespace ff::game

namespace ff::game::test {

class GameFixture : public ff::test::Headless {
protected:
    void SetUp() override;
    // Whether SetUp starts the main menu after the singletons.
    virtual bool start_with_main_menu() const { return true; }
    // Runs before the singletons start: files they read, providers they look for.
    virtual void before_singletons() {}

    Global& global();
    GameData& game_data();
    SoundUi& sound_ui();
    NetWorkManager& network();
};

}  // namespace ff::game::test

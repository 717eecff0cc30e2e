// A game at the base with its player, the way a loaded game starts, and the
// tools the save and load tests share: the save folder, the player's
// backpack and guns, and a load played to its end.
#pragma once

#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ff::game::test {

class SaveTest : public GameFixture {
public:
    // Public, so the checks of a table of cases can reach them.
    using GameFixture::log;
    GameData& data() { return game_data(); }
    Character_Player_Control* player() { return global().get_player(); }
    BackpackUI* backpack() { return object_cast<BackpackUI>(player()->Backpack); }
    WeaponSystem* weapons() { return object_cast<WeaponSystem>(player()->Gun); }
    Backpack_Field* field(int n) { return backpack()->fields().at(size_t(n)); }

protected:
    // New-game values, then the base and a new player, settled.
    void start_at_base() {
        data().initialize_game_data();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return player() != nullptr && backpack() && weapons(); }, 10));
        run_frames(2);
    }
    // The sundries the saves name are the catalogue's own.
    void register_sundries() {
        for (const char* id : {"S0", "S1", "S2", "S3", "S4"})
            ASSERT_TRUE(data().Mission_Data->All_Intelligence_Data.has(id)) << id;
    }
    std::filesystem::path save_file(const std::string& name) { return user_dir() / "saves" / name; }
    std::string file_bytes(const std::string& name) {
        std::ifstream in(save_file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_file(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(user_dir() / "saves");
        std::ofstream(save_file(name), std::ios::binary) << bytes;
    }
    // Steps until the loader is done; each step takes one frame.
    void finish_load() { ASSERT_TRUE(run_until([&] { return data().Load_Step == 6; }, 12)); }
    // The road of the load screen: the main menu is the current scene.
    void to_main_menu() {
        global().back_to_mainmenu();
        ASSERT_TRUE(run_until([&] { return player() == nullptr && global().get_current_scene() &&
                                           global().get_current_scene()->get_name() == "MainMenu"; }, 10));
    }
    void load(const Dictionary& record) {
        to_main_menu();
        data().load_game(record);
        finish_load();
        ASSERT_NE(player(), nullptr);
    }
    size_t notice_count() { return player()->UI->Notification_S_UI->live_notices().size(); }
};

}  // namespace ff::game::test

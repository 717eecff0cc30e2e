// A save file of arbitrary bytes through the save list's reader and the six
// loading steps, at the base with a live player. It must never crash, hang
// or throw, and every load must reach load_game_complete.
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct World {
    std::unique_ptr<ff::SceneTree> tree = std::make_unique<ff::SceneTree>();
    int completed = 0;

    World() {
        char user_dir[] = "/tmp/ff_fuzz_user_XXXXXX";
        if (mkdtemp(user_dir)) setenv("FEATHERFRONT_USER_DIR", user_dir, 1);
        ff::game::register_scenes();
        ff::game::add_singletons(*tree);
        frames(2);
        ff::game::Global::get()->Start_Game();
        frames(3);
        ff::game::GameData::get()->signal_load_game_complete.connect([this] { ++completed; });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree->iteration(FRAME);
    }
};

World& world() {
    static World w;
    return w;
}

// The next input finds room in the backpack again.
void empty_backpack() {
    ff::game::Character_Player_Control* player = ff::game::Global::get()->get_player();
    auto* backpack = player ? ff::object_cast<ff::game::BackpackUI>(player->Backpack) : nullptr;
    if (!backpack) return;
    for (ff::game::Backpack_Field* f : backpack->fields()) f->clear_field();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ff::LogCapture quiet;
    World& w = world();
    ff::game::GameData* game_data = ff::game::GameData::get();
    const ff::Result<ff::fs::path> folder = ff::user_path("saves");
    if (!folder.ok() || !ff::make_dirs(folder.value).ok()) __builtin_trap();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!ff::write_file_atomic(folder.value / "f", bytes).ok()) __builtin_trap();

    const ff::Dictionary record = game_data->read_save_file("f");
    const int before = w.completed;
    game_data->load_save_data(record);
    w.frames(8);
    if (game_data->Load_Step != 6 || w.completed != before + 1) __builtin_trap();
    empty_backpack();
    return 0;
}

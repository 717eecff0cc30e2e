// Save games at the base with a full record: nine backpack fields, three
// guns, eight loadouts, a day of news and pending parcels.
//   BM_Save_Build_And_Write   the record built from the live state and written atomically
//   BM_Save_Read_And_Load     the file read, checked and loaded in its six steps
// Goal for each: at most 5 ms, well inside one frame.
#include "bench/budget.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace ff;
using game::GameData;

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* PROPS[] = {"R3", "R0", "R0", "S1", "S2", "W7", "W8", "L4", "R2"};

struct Base {
    LogCapture quiet;
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    GameData* data = nullptr;
    game::Character_Player_Control* player = nullptr;
    char user_dir[32] = "/tmp/ff_bench_user_XXXXXX";

    Base() {
        // A bench must not read or write the player's own saves.
        if (mkdtemp(user_dir)) setenv("FEATHERFRONT_USER_DIR", user_dir, 1);
        game::register_scenes();
        game::add_singletons(*tree);
        frames(2);
        data = GameData::get();
        data->initialize_game_data();
        game::Global::get()->Start_Game();
        frames(3);
        player = game::Global::get()->get_player();
        if (!player) return;
        for (int slot = 1; slot <= 3; ++slot)
            object_cast<game::WeaponSystem>(player->Gun)->add_initial_weapon_in_slot(slot == 2 ? "W2" : "W1", true, "AP_Warhead", 60, slot);
        fill_backpack();
        for (int i = 0; i < 7; ++i) data->new_chick_skill();
        for (int i = 0; i < 6; ++i) data->add_delivery_prop("W7", 2);
        data->generate_news();
        data->new_save("Bench");
    }
    ~Base() {
        tree.reset();
        std::error_code ignored;
        std::filesystem::remove_all(user_dir, ignored);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree->iteration(FRAME);
    }
    void fill_backpack() {
        auto* backpack = object_cast<game::BackpackUI>(player->Backpack);
        for (game::Backpack_Field* f : backpack->fields()) f->clear_field();
        for (const char* index : PROPS) backpack->restore_saved_prop(index, 3);
    }
};

void BM_Save_Build_And_Write(benchmark::State& state) {
    Base base;
    if (!base.player) {
        state.SkipWithError("no player at the base");
        return;
    }
    for (auto _ : state) base.data->save_game();
    bench::set_budget_counter(state);
}
BENCHMARK(BM_Save_Build_And_Write)->Unit(benchmark::kMicrosecond);

void BM_Save_Read_And_Load(benchmark::State& state) {
    Base base;
    if (!base.player) {
        state.SkipWithError("no player at the base");
        return;
    }
    for (auto _ : state) {
        const Dictionary record = base.data->read_save_file("Bench");
        base.data->load_save_data(record);
        for (int step = 0; step < 6; ++step) base.data->load_save();
        // The next load finds the backpack as the save left it.
        state.PauseTiming();
        base.fill_backpack();
        base.frames(1);
        state.ResumeTiming();
    }
    bench::set_budget_counter(state);
}
BENCHMARK(BM_Save_Read_And_Load)->Unit(benchmark::kMicrosecond);

}  // namespace

// The audio service's start-up, on SDL's dummy driver so every sound is
// decoded to the mixer's format as in the game:
//   BM_SoundUi_Create  SoundUi made with all its placeholder streams loaded: at most 300 ms
#include "bench/budget.h"

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStream.h"
#include "game/Sound/Sound_UI.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace ff;

void BM_SoundUi_Create(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioServer::get().open();
    size_t streams = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_audio_stream_cache();  // each start-up reads and decodes every file
        state.ResumeTiming();
        auto sound = std::make_unique<game::SoundUi>();
        streams = sound->UI_Sound_Map.size() + sound->AMB_Map.size() + sound->BGM_Map.size();
        for (const auto& [id, variants] : sound->Character_Sound_Map) streams += variants.size();
        for (const auto& [id, variants] : sound->Effect_Sound_Map) streams += variants.size();
        benchmark::DoNotOptimize(sound.get());
    }
    state.counters["streams"] = double(streams);
    bench::set_budget_counter(state);
    AudioServer::get().close();
}
BENCHMARK(BM_SoundUi_Create)->Unit(benchmark::kMillisecond);

}  // namespace

// Audio speed goals, on SDL's dummy driver so the mixer's own thread runs:
//   BM_Audio_Frame_64Positional  a frame with 64 positional sounds following a moving camera:
//                                at most 0.2 ms
//   BM_Audio_PostAndStop         an event posted on a registered object, then stopped: at most 20 us
#include "bench/budget.h"

#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Fnv.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Node2D.h"
#include "tests/engine/audio/WaveFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace ff;

constexpr double FRAME = 1.0 / 60.0;

// A content folder with one looping tone and a one-event table, and the mixer open.
class AudioBench {
public:
    AudioBench() {
        dir_ = std::filesystem::temp_directory_path() / "featherfront-audio-bench";
        test::write_wave(dir_ / "Sound/tone.wav", 1.0);
        std::ofstream(dir_ / "Sound/Sound_Events.json")
            << R"({"events": [{"id": 556613458, "name": "play_sfx_bdaction_throw_general",)"
            << R"( "files": ["Sound/tone.wav"]}]})";
        setenv("FEATHERFRONT_CONTENT_DIR", dir_.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioServer::get().open();
    }
    ~AudioBench() {
        AudioServer::get().close();
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

void BM_Audio_Frame_64Positional(benchmark::State& state) {
    AudioBench audio;
    {
        SceneTree tree;
        auto* cam = tree.get_root()->add_new<Camera2D>("Cam");
        cam->make_current();
        const AudioStreamRef tone = load_audio_stream("Sound/tone.wav", true);
        for (int i = 0; i < 64; ++i) {
            auto* p = tree.get_root()->add_new<AudioStreamPlayer2D>("P");
            p->set_stream(tone);
            p->set_position({i * 40.0, (i % 8) * 90.0});
            p->play();
        }
        double x = 0;
        for (auto _ : state) {
            cam->set_position({x += 3, 360});
            tree.iteration(FRAME);
        }
        state.counters["channels"] = AudioServer::get().channels_in_use();
        bench::set_budget_counter(state);
    }
}
BENCHMARK(BM_Audio_Frame_64Positional)->Unit(benchmark::kMicrosecond);

void BM_Audio_PostAndStop(benchmark::State& state) {
    AudioBench audio;
    {
        SceneTree tree;
        AudioEvents* events = AudioEvents::install(tree);
        auto* owner = tree.get_root()->add_new<Node2D>("Owner");
        events->register_game_object(owner, "Owner");
        events->set_2d_position(owner, Transform2D::from(0, {200, 300}));
        for (auto _ : state) {
            events->post_event(556613458, owner);
            events->post_event(SOUND_ID_STOP, owner);
            tree.iteration(FRAME);  // frees the stopped voice
        }
        bench::set_budget_counter(state);
    }
}
BENCHMARK(BM_Audio_PostAndStop)->Unit(benchmark::kMicrosecond);

}  // namespace

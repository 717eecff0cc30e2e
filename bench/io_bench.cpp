// The value codec on a save-sized record: encode to text and decode it back.
#include "bench/budget.h"

#include "engine/core/Log.h"
#include "engine/io/VariantJson.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times one encode and one decode per iteration of a record built once, before timing starts.
// save_like() fills nested lists, adding one card() per round, until the encoded text reaches the
// requested size; the benchmark then turns that record into text and hands the text straight to
// the decoder.
ff::Dictionary card(int i) {
    // For i = 7: Mission_Type 3, Total_Map_Length 8, Min_Threat_Level 1.5, is_Night false, Spawn
    // (224, -64.5).
    return ff::Dictionary{{"Index", ff::cat("I", i)},        {"Title", ff::cat("K_Intelligence_Title_", i)},
                          {"Mission_Type", i % 4},           {"Map_Area", "Jungle"},
                          {"Total_Map_Length", 6 + i % 5},   {"Min_Threat_Level", 1.5 * (i % 3)},
                          {"Enemy_List", ff::Array{"E0", "E1", "E3"}},
                          {"Map_Path_List", ff::Array{"Maps/Jungle/Room_01", "Maps/Jungle/Room_02"}},
                          {"is_Night", i % 2 == 0},          {"Threat_Level", 3},
                          {"Spawn", ff::Vector2(32.0 * i, -64.5)},
                          {"Mission_Introduction", "丛林深处发现了敌人的补给站，摧毁它。"}};
}

// Shaped like the game's save record, grown until its text is about `bytes` long.
ff::Dictionary save_like(size_t bytes) {
    ff::Dictionary save{{"Name", "存档一"},
                        {"Date", ff::Dictionary{{"year", 2026}, {"month", 3}, {"day", 14}, {"hour", 20}}},
                        {"Money", 123456},
                        {"Bar_VIP", true}};
    ff::Array unlocks, news, cards, props;
    // The four lists go in empty and are filled below through their local names. The size test
    // encodes save, so the loop can end only if those later pushes show through it; lists held as
    // separate copies would keep the text short forever.
    save.set("Weapon_Shop_Unlock_Weapon_Array", unlocks);
    save.set("Today_NEWS_List", news);
    save.set("Intelligence_Unlocked_List", cards);
    save.set("Locker_Prop_List", props);
    // Tested before each round, so the text can overshoot by up to one round: 30 small entries and
    // a card.
    for (int i = 0; ff::variant_to_json(save).value.size() < bytes; ++i) {
        for (int k = 0; k < 10; ++k) {
            unlocks.push_back(ff::cat("W", i * 10 + k));
            props.push_back(ff::Dictionary{{"Prop_Index", ff::cat("S", k)}, {"Prop_HP", 0.25 * k}});
            news.push_back(ff::Dictionary{{"News_Index", i * 10 + k}, {"Price_Fix", 1.0 + 0.01 * k}});
        }
        cards.push_back(card(i));
    }
    return save;
}

void BM_Save_Encode_Decode_200KB(benchmark::State& state) {
    const ff::Variant save = save_like(200 * 1024);
    const size_t size = ff::variant_to_json(save).value.size();
    for (auto _ : state) {
        ff::Result<std::string> text = ff::variant_to_json(save);
        ff::Result<ff::Variant> back = ff::variant_from_json(text.value, "bench");
        benchmark::DoNotOptimize(back.value);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * size));
    state.counters["bytes"] = double(size);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Save_Encode_Decode_200KB)->Unit(benchmark::kMillisecond);

}  // namespace

// Interface widgets drawn: a menu screen of buttons and labels, and a
// dialogue label typing out one more character each frame (each step draws
// a new picture of the line being typed). A chat console of 100 lines taking
// one more, and a click into a long chat line, which places the caret.
#include "bench/budget.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneTree.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>

namespace {

// Rows are 56 pixels apart, so the last buttons span y 652 to 700 and all twelve rows fit the 720
// pixel height.
constexpr int ROWS = 12;

void BM_Widget_Menu_Draw(benchmark::State& state) {
    ff::SceneTree tree;
    auto renderer = ff::Renderer::create_headless();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    auto* layer = tree.get_root()->add_new<ff::CanvasLayer>("UI");
    for (int i = 0; i < ROWS; ++i) {
        auto* label = layer->add_new<ff::Label>(ff::cat("L", i));
        label->set_text(ff::cat("存档 ", i + 1, "：丛林 第三区 已用时 12:34"));
        label->set_position({80, 40.0 + i * 56});
        // Each row gets two buttons, at x 800 and 980, which leaves a 20 pixel gap between them.
        for (int j = 0; j < 2; ++j) {
            auto* b = layer->add_new<ff::Button>(ff::cat("B", i, "_", j));
            b->set_text(j ? "删除" : "读取");
            b->set_rect(ff::Rect2(800 + j * 180, 36.0 + i * 56, 160, 48));
        }
    }
    // An untimed first draw keeps one-off preparation of the texts out of the measured frames.
    renderer->draw(tree);
    for (auto _ : state) renderer->draw(tree);
    // One label and two buttons per row make 36 widgets per iteration.
    state.SetItemsProcessed(state.iterations() * ROWS * 3);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Widget_Menu_Draw)->Unit(benchmark::kMicrosecond);

void BM_Widget_Typewriter_Step(benchmark::State& state) {
    ff::SceneTree tree;
    auto renderer = ff::Renderer::create_headless();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    auto* label = tree.get_root()->add_new<ff::Label>("Dialogue");
    label->set_autowrap(true);
    label->set_rect(ff::Rect2(100, 500, 1080, 160));
    label->set_text("指挥官：丛林深处发现了敌人的补给站。带上你的小队，从北面的山路绕过去，"
                    "摧毁它然后立刻返回基地，别让他们发现你们的直升机。记住，弹药有限，省着点用。");
    // Read after set_text, since it bounds the typing loop below.
    const int total = label->get_total_character_count();
    int shown = 0;
    for (auto _ : state) {
        label->set_visible_characters(shown);
        renderer->draw(tree);
        // Counts from 0 to total inclusive, then starts over: a total of 3 would give 0, 1, 2, 3,
        // 0. The fully shown line is thus drawn once per cycle.
        shown = shown < total ? shown + 1 : 0;
    }
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Widget_Typewriter_Step)->Unit(benchmark::kMicrosecond);

// Drives the input path alone: no renderer is created, so nothing is drawn.
void BM_Widget_LineEdit_Click_2000(benchmark::State& state) {
    ff::SceneTree tree;
    auto* edit = tree.get_root()->add_new<ff::LineEdit>("Chat");
    edit->set_rect(ff::Rect2(100, 600, 1080, 40));
    ff::String line;
    // Eight characters per repeat, mixing wide and narrow glyphs, give a line of 1600 characters.
    for (int i = 0; i < 200; ++i) line += "你好 world";
    edit->set_text(line);
    ff::Gui& gui = ff::Gui::get(tree);
    int i = 0;
    for (auto _ : state) {
        // The x position stays within 110 to 1109 and y is 620, so each click lands inside the
        // edit's rectangle. The step of 97 shares no factor with 1000, so 1000 clicks pass before
        // a position repeats.
        gui.gui_input(ff::InputEventMouseButton(ff::MOUSE_BUTTON_LEFT, true, {110.0 + (i * 97) % 1000, 620}));
        // The release at the same point completes the click, so the next press does not arrive
        // with the button still held.
        gui.gui_input(ff::InputEventMouseButton(ff::MOUSE_BUTTON_LEFT, false, {110.0 + (i * 97) % 1000, 620}));
        ++i;
    }
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Widget_LineEdit_Click_2000)->Unit(benchmark::kMicrosecond);

// The log starts empty, so the first hundred iterations run on a shorter log than the later ones,
// which work at the line limit.
void BM_Widget_Chat_Append_100(benchmark::State& state) {
    ff::SceneTree tree;
    auto* chat = tree.get_root()->add_new<ff::RichTextLabel>("Chat");
    chat->set_rect(ff::Rect2(20, 400, 500, 300));
    chat->set_max_lines(100);
    chat->set_scroll_following(true);
    int i = 0;
    for (auto _ : state) {
        // The player number cycles from 1 to 4, so i = 5 gives 2. The trailing newline ends each
        // message's line.
        chat->append_text(ff::cat("[color=yellow]玩家", i % 4 + 1, "[/color]：第 ", i, " 条消息，集合！\n"));
        // Querying the count after each append puts any work it triggers inside the timed step.
        benchmark::DoNotOptimize(chat->get_line_count());
        ++i;
    }
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Widget_Chat_Append_100)->Unit(benchmark::kMicrosecond);

}  // namespace

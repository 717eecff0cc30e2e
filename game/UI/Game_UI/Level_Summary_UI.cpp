#include "game/UI/Game_UI/Level_Summary_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Level_Summary_UI)

namespace {
constexpr Color BOARD_COLOR = Color::from_rgba8(46, 40, 30, 230);
constexpr Vector2 CLOSE_SIZE{200, 48};
}  // namespace

void Level_Summary_UI::bind(ClassInfo& c) {
    c.property("has_Quit", &Level_Summary_UI::has_Quit);
    c.method("set_summary_information", &Level_Summary_UI::set_summary_information, CALL_SCRIPT);
    c.method("quit", &Level_Summary_UI::quit, CALL_SCRIPT);
}

Node* Level_Summary_UI::build() {
    auto* ui = new Level_Summary_UI();
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* board = ui->add_new<ColorRect>("Board", "Board", BOARD_COLOR);
    board->set_anchors_and_margins_preset(PRESET_FULL_RECT, 80);
    auto* close = ui->add_new<Button>("Close_Button");
    close->set_text("K_BACK_TO_BASE");
    close->set_anchors_and_margins_preset(PRESET_CENTER);
    close->set_size(CLOSE_SIZE);
    close->set_position(close->get_position() - CLOSE_SIZE / 2);
    return ui;
}

Level_Summary_UI::Level_Summary_UI() { set_name("Level_Summary_UI"); }

void Level_Summary_UI::_ready() {
    Control::_ready();
    if (auto* close = dynamic_cast<Button*>(get_node_or_null("Close_Button")))
        close->signal_pressed.connect(this, &Level_Summary_UI::quit);
}

// The resources and coins it lists come with the report's own screen.
void Level_Summary_UI::set_summary_information() { log_info("显示关卡总结"); }

void Level_Summary_UI::quit() {
    if (has_Quit) return;
    has_Quit = true;
    if (Global* global = Global::get()) global->mission_accomplished();
    queue_free();
}

}  // namespace ff::game

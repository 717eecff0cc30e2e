#include "game/UI/GameUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(GameUI)

namespace {
// Above the head-up display, so menus and the chat cover the field.
constexpr int GAME_UI_LAYER = 10;
}  // namespace

void GameUI::bind(ClassInfo&) {}

Node* GameUI::build() {
    auto* ui = new GameUI();
    ui->set_name("GameUI");
    return ui;
}

GameUI::GameUI() : CanvasLayer(GAME_UI_LAYER) {}

}  // namespace ff::game

#include "game/UI/GameUI.h"

#include "engine/scene/SceneRegistry.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"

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
    if (Node* chat = SceneRegistry::get().instance("UI/Multiplayer_UI/Chat_Console")) ui->add_child(chat);
    return ui;
}

GameUI::GameUI() : CanvasLayer(GAME_UI_LAYER) {}

void GameUI::_ready() {
    CanvasLayer::_ready();
    Chat_Console = dynamic_cast<::ff::game::Chat_Console*>(get_node_or_null("Chat_Console"));
}

}  // namespace ff::game

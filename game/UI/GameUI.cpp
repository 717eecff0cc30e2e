/*
 * Builds the interface root with its pause menu, game-over screen, chat and cursor, and passes
 * pause, resume and game-over requests on to them. Pausing opens the menu and holds the local
 * gun's fire; continuing unpauses the tree at once, but a task clears isPaused and frees the gun
 * only after a short wait. The screens are found by node name in _ready(), so their pointers are
 * null before that and are tested at each use.
 */
#include "game/UI/GameUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "game/UI/PauseMenu.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(GameUI)

namespace {
// Above the head-up display, so menus and the chat cover the field.
constexpr int GAME_UI_LAYER = 10;

// A scene the registry cannot make is left out, and the rest of the interface is still built.
void add_scene(Node* parent, const String& path) {
    if (Node* node = SceneRegistry::get().instance(path)) parent->add_child(node);
}
}  // namespace

void GameUI::bind(ClassInfo& c) {
    c.property("isPaused", &GameUI::isPaused);
    c.method("Pause", &GameUI::Pause, CALL_SCRIPT);
    c.method("continue_game", &GameUI::continue_game, CALL_SCRIPT);
    c.method("Game_Over", &GameUI::Game_Over, CALL_SCRIPT);
    c.method("Game_Over_real", &GameUI::Game_Over_real, CALL_SCRIPT);
    c.method("hide_all", &GameUI::hide_all, CALL_SCRIPT);
}

Node* GameUI::build() {
    auto* ui = new GameUI();
    ui->set_name("GameUI");
    ui->add_child(PauseMenu::build());
    ui->add_child(GameOverMenu::build());
    add_scene(ui, "UI/Multiplayer_UI/Chat_Console");
    add_scene(ui, "UI/Custom_Cursor");
    return ui;
}

GameUI::GameUI() : CanvasLayer(GAME_UI_LAYER) {}

void GameUI::_ready() {
    CanvasLayer::_ready();
    Chat_Console = dynamic_cast<::ff::game::Chat_Console*>(get_node_or_null("Chat_Console"));
    PauseMenu = dynamic_cast<::ff::game::PauseMenu*>(get_node_or_null("PauseMenu"));
    GameOverMenu = dynamic_cast<::ff::game::GameOverMenu*>(get_node_or_null("GameOverMenu"));
}

void GameUI::Pause() {
    // isPaused stays set through the grace after continuing, so a pause asked for within that 0.1
    // second is ignored.
    if (isPaused || !PauseMenu) return;
    PauseMenu->Pause();
    hold_fire(true);
}

// Online the game runs on under the menu: the local gun must not fire from it.
void GameUI::hold_fire(bool on) {
    const Global* global = Global::get();
    const Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (auto* gun = player ? object_cast<WeaponSystem>(player->Gun) : nullptr) gun->Ceasefire = on;
}

void GameUI::continue_game() {
    log_info("解除暂停");
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    if (PauseMenu) PauseMenu->hide_UI();
    // isPaused and the gun's Ceasefire outlast the menu, so the press that closes it does not also
    // fire a shot.
    spawn(end_pause_later());
}

void GameUI::Game_Over() {
    const Global* global = Global::get();
    // Without a Global the screen opens as if revival were refused.
    if (GameOverMenu) GameOverMenu->open(global ? global->No_Revive : true);
}

void GameUI::Game_Over_real() {
    if (GameOverMenu) GameOverMenu->open(true);
}

void GameUI::hide_all() {
    if (GameOverMenu) GameOverMenu->close();
    if (PauseMenu) PauseMenu->hide_UI();
    if (Chat_Console) Chat_Console->hide_chat();
    const SceneTree* tree = get_tree();
    // Either sign of a pause is enough, since the tree's pause and isPaused can differ: during the
    // grace the tree already runs while isPaused is still set.
    if (isPaused || (tree && tree->is_paused())) continue_game();
}

Task GameUI::end_pause_later() {
    co_await wait(CONTINUE_GRACE_SECONDS);
    isPaused = false;
    hold_fire(false);
}

}  // namespace ff::game

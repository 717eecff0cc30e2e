/*
 * Forwards a press to the menu's new_game(); without a menu nothing happens.
 */
#include "game/UI/New_Game.h"

#include "game/UI/MainMenu.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(New_Game)

New_Game::New_Game() { set_name("New_Game"); }

void New_Game::on_pressed() {
    if (MainMenu* menu = get_menu()) menu->new_game();
}

}  // namespace ff::game

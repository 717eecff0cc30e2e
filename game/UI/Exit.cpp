/*
 * Hands the item's press to MainMenu::Exit; without a menu nothing happens.
 */
#include "game/UI/Exit.h"

#include "game/UI/MainMenu.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Exit)

Exit::Exit() { set_name("Exit"); }

void Exit::on_pressed() {
    if (MainMenu* menu = get_menu()) menu->Exit();
}

}  // namespace ff::game

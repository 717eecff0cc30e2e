/*
 * Passes a press on to the nearest MainMenu above the item; without one, nothing happens.
 */
#include "game/UI/Multiplayer_Button.h"

#include "game/UI/MainMenu.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Multiplayer_Button)

Multiplayer_Button::Multiplayer_Button() { set_name("Multiplayer_Button"); }

void Multiplayer_Button::on_pressed() {
    if (MainMenu* menu = get_menu()) menu->show_Multiplayer_UI();
}

}  // namespace ff::game

/*
 * A press asks the title menu for its handbook screen; with no menu found, nothing happens.
 */
#include "game/UI/Handbook_UI_Button.h"

#include "game/UI/MainMenu.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Handbook_UI_Button)

Handbook_UI_Button::Handbook_UI_Button() { set_name("Handbook_UI_Button"); }

void Handbook_UI_Button::on_pressed() {
    if (MainMenu* menu = get_menu()) menu->show_Handbook_UI();
}

}  // namespace ff::game

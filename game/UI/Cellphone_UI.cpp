/*
 * Opens the option screen through the menu and holds back hover changes, their sounds and further
 * presses while is_Showed is set.
 */
#include "game/UI/Cellphone_UI.h"

#include "game/Sound/Sound_UI.h"
#include "game/UI/MainMenu.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cellphone_UI)

Cellphone_UI::Cellphone_UI() { set_name("Cellphone_UI"); }

void Cellphone_UI::bind(ClassInfo& c) {
    c.property("is_Showed", &Cellphone_UI::is_Showed);
    c.method("quit", &Cellphone_UI::quit, CALL_SCRIPT);
}

void Cellphone_UI::on_pressed() {
    if (is_Showed) return;
    MainMenu* menu = get_menu();
    if (!menu) return;
    // Its light goes out first: hover does nothing while the screen is up.
    hover_off();
    // Set before the call, so hover calls made while the screen opens are already ignored.
    is_Showed = true;
    menu->show_option_UI();
}

void Cellphone_UI::quit() {
    if (MainMenu* menu = get_menu()) menu->hide_optione_UI();
}

void Cellphone_UI::hover() {
    // is_hovering is tested before the sound, so a repeated call stays silent instead of replaying
    // it.
    if (is_Showed || !is_available() || is_hovering()) return;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(HOVER_SOUND);
    MainMenu_Item::hover();
}

void Cellphone_UI::hover_off() {
    if (is_Showed || !is_hovering()) return;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(HOVER_OFF_SOUND);
    MainMenu_Item::hover_off();
}

}  // namespace ff::game

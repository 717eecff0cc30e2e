#include "game/UI/Cellphone_UI.h"

#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cellphone_UI)

Cellphone_UI::Cellphone_UI() { set_name("Cellphone_UI"); }

void Cellphone_UI::bind(ClassInfo& c) { c.property("is_Showed", &Cellphone_UI::is_Showed); }

void Cellphone_UI::hover() {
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

// Cellphone_UI: the title screen's options item, drawn as a cellphone. Its hover
// sounds stay quiet while the option screen it opened is showing.
#pragma once

#include "game/UI/MainMenu_Item.h"

#include <cstdint>

namespace ff::game {

class Cellphone_UI : public MainMenu_Item {
    FF_CLASS(Cellphone_UI, MainMenu_Item)
public:
    Cellphone_UI();

    static void bind(ClassInfo& c);

    static constexpr uint32_t HOVER_SOUND = 3262308242u;
    static constexpr uint32_t HOVER_OFF_SOUND = 1772188976u;

    // The option screen was opened from this item and is still showing.
    bool is_Showed = false;

    void hover() override;
    void hover_off() override;
    // Hides the option screen it opened, through the menu.
    void quit();

protected:
    void on_pressed() override;
};

}  // namespace ff::game

// Letter_Button_UI: the title screen's letter item. It opens the menu's
// Letter; its envelope can flash to draw the eye ("Letter_Flashing"), and
// hovering it stops that and sets the envelope upright in full colour.
#pragma once

#include "game/UI/MainMenu_Item.h"

namespace ff::game {

class Letter_Button_UI : public MainMenu_Item {
    FF_CLASS(Letter_Button_UI, MainMenu_Item)
public:
    static void bind(ClassInfo& c);
    // Adds the envelope and its flashing to an item already built.
    static void build_envelope(Letter_Button_UI& item);

    static constexpr const char* ENVELOPE_PICTURE = "Picture/UI/MainMenu/Letter.png";
    static constexpr double FLASH_SECONDS = 0.8;

    Letter_Button_UI();

    void hover() override;
    void flashing();
    // The menu's letter hides.
    void quit();

protected:
    void _ready() override;
    void on_pressed() override;

private:
    AnimationPlayer* flashing_ = nullptr;
};

}  // namespace ff::game

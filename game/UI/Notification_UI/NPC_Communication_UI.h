// NPC_Communication_UI: the player's radio, a panel at the left of the screen
// where a character's portrait, name and line show for a while. Global's
// mission life and the trap room call show_NPC_dialog on the player's copy.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Label;
class TextureRect;
class Timer;
}  // namespace ff

namespace ff::game {

class NPC_Communication_UI : public Control {
    FF_CLASS(NPC_Communication_UI, Control)
public:
    static void bind(ClassInfo& c);

    // Long enough to read a line of the radio.
    static constexpr double SHOW_SECONDS = 4.0;

    NPC_Communication_UI();

    // The line on the radio: name and text translation keys, a portrait path.
    String Current_Name;
    String Current_Icon;
    String Current_Text;

    void show_NPC_dialog(const String& name_key, const String& icon_path, const String& text_key);

protected:
    void _ready() override;

private:
    Label* name_ = nullptr;
    Label* text_ = nullptr;
    TextureRect* icon_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace ff::game

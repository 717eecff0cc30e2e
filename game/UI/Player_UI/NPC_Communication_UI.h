// NPC_Communication_UI: the player's radio, a panel at the left of the screen
// where a character's portrait, name and line show for a while. Global's
// mission life, the base's deliveries and the trap room call show_NPC_dialog
// on the display's copy; the main menu invites through show_invite_tip.
#pragma once

#include "engine/ui/Control.h"
#include "game/UI/Fade_Animation.h"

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
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr const char* ADJUTANT_ICON = "Picture/Character/ChickAdjutant/ChickAdjutant_Icon.png";

    NPC_Communication_UI();

    // The line on the radio: name and text translation keys, a portrait path.
    String Current_Name;
    String Current_Icon;
    String Current_Text;

    // A new line while one shows replaces it and starts its time afresh.
    void show_NPC_dialog(const String& name_key, const String& icon_path, const String& text_key);
    void show_invite_tip();

protected:
    void _ready() override;

private:
    void on_timeout();

    Label* name_ = nullptr;
    Label* text_ = nullptr;
    TextureRect* icon_ = nullptr;
    Timer* timer_ = nullptr;
    Backwards_Closer closer_;
};

}  // namespace ff::game

// Notification_UI: the large notice with an icon in the middle of the top of
// the screen, for news that changes the game (threat levels, the market).
// It sits under the player's "UI" beside the short-notice stack; a new notice
// replaces the one showing.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

namespace ff {
class Label;
class TextureRect;
class Timer;
}  // namespace ff

namespace ff::game {

class Notification_UI : public Control {
    FF_CLASS(Notification_UI, Control)
public:
    static void bind(ClassInfo& c);

    // Long enough to read two lines.
    static constexpr double SHOW_SECONDS = 3.0;

    Notification_UI();

    // The notice on screen: note_1 a translation key, note_2 any text, icon a
    // picture path ("" for none). Particles are not made yet; show_effect is kept.
    String Current_Note_1;
    String Current_Note_2;
    String Current_Icon;
    bool Current_Show_Effect = false;

    void show_notification(const String& note_1, const String& note_2, const String& icon, bool show_effect);
    void show_notification_delay(const String& note_1, const String& note_2, const String& icon, bool show_effect,
                                 double wait_time);

protected:
    void _ready() override;

private:
    Task show_later(String note_1, String note_2, String icon, bool show_effect, double wait_time);

    Label* note_1_ = nullptr;
    Label* note_2_ = nullptr;
    TextureRect* icon_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace ff::game

// Notification_UI: the large notice with an icon in the middle of the top of
// the screen, for news that changes the game (intelligence, artifacts, threat
// levels). The display holds it; a new notice replaces the one showing, and
// an artifact's notice bursts its particles while it comes in.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class CPUParticles;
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
    static constexpr double FADE_SECONDS = 0.3;

    Notification_UI();

    // The notice on screen: note_1 a translation key, note_2 any text, icon a
    // picture path ("" for none), and whether it bursts its particles.
    String Current_Note_1;
    String Current_Note_2;
    String Current_Icon;
    bool Current_Show_Effect = false;

    void show_notification(const String& note_1, const String& note_2, const String& icon, bool show_effect);
    // One timer for every delayed notice: a later one restarts it and replaces the earlier.
    void show_notification_delay(const String& note_1, const String& note_2, const String& icon, bool show_effect,
                                 double wait_time);
    // Called by "show" as the notice comes in.
    void show_effect();

    CPUParticles* particles() const { return particles_; }

protected:
    void _ready() override;

private:
    struct Pending {
        String note_1, note_2, icon;
        bool show_effect = false;
    };
    void on_delay_timeout();

    Label* note_1_ = nullptr;
    Label* note_2_ = nullptr;
    TextureRect* icon_ = nullptr;
    Timer* timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    CPUParticles* particles_ = nullptr;
    Pending pending_;
};

}  // namespace ff::game

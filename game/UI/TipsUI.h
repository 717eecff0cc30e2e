// TipsUI: the head-up display's tips. The normal tip names the interact key
// and what it does at the offer the player stands at ("E  Open"); a touch
// player taps it to act. The urgent tip above it is the fire alert, shown
// once per burn until the player stops burning.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
class Button;
}  // namespace ff

namespace ff::game {

class TipsUI : public Control {
    FF_CLASS(TipsUI, Control)
public:
    static void bind(ClassInfo& c);

    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr double ALERT_SECONDS = 0.3;
    static constexpr double PULSE_SECONDS = 0.8;
    static constexpr const char* FIRE_TIP = "K_Roll_to_put_out_Fire";

    TipsUI();

    // Set while the fire alert shows; the next alert waits for hide_urgent_tips.
    bool Urgent_Tip_has_Showed = false;

    // `Key` is the caller's key name, shown only when "interact" has no binding;
    // `Message` a translation key.
    void show_tips(const String& Key, const String& Message);
    void hide_tips();
    void show_fire_tips();
    void hide_urgent_tips();

    String shown_key() const;
    String shown_message() const;
    bool is_tip_shown() const;
    bool is_urgent_tip_shown() const;

protected:
    void _ready() override;

private:
    void on_tip_animation_finished(const String& name);
    void on_alert_finished(const String& name);
    void on_interact_button();

    Control* tip_ = nullptr;
    Control* urgent_ = nullptr;
    Label* key_label_ = nullptr;
    Label* message_label_ = nullptr;
    Label* urgent_label_ = nullptr;
    Label* urgent_key_label_ = nullptr;
    Button* interact_button_ = nullptr;
    AnimationPlayer* tip_animation_ = nullptr;
    AnimationPlayer* urgent_animation_ = nullptr;
};

}  // namespace ff::game

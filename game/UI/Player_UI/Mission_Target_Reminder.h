// Mission_Target_Reminder: one line of the mission target list. The mission
// keeps the line it showed last; the runner hides it when the target is met.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
}  // namespace ff

namespace ff::game {

class Mission_Target_Reminder : public Control {
    FF_CLASS(Mission_Target_Reminder, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Player_UI/Mission_Target_Reminder".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.3;
    static constexpr Vector2 SIZE{320, 28};

    Mission_Target_Reminder();

    void set_text(const String& text);
    // Fades the line out and frees it when the fade ends.
    void hide_mission_target();

    String get_text() const;

protected:
    void _ready() override;

private:
    void on_animation_finished();

    Label* label_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    bool hiding_ = false;
};

}  // namespace ff::game

// Task_Info_Label: one trait of a mission (its combat feature, night, no-fly
// zone, no hotel) on the mission board's and the intelligence screens' detail
// panels. A short title; resting the pointer on it opens the pop-up Task_Info
// with the trait's description.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Task_Info;

class Task_Info_Label : public Control {
    FF_CLASS(Task_Info_Label, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Intelligence_UI/Task_Info_Label".
    static Node* build();

    static constexpr Vector2 SIZE{220, 28};
    // How long the pointer rests before the pop-up opens.
    static constexpr double HOVER_SECONDS = 0.4;

    Task_Info_Label();

    // The description the pop-up shows.
    String Infor;

    void set_label(const String& title, const String& infor);
    void show_info();
    void hide_info();
    String title() const;
    Task_Info* info_popup() const;

protected:
    void _ready() override;

private:
    void pointer_entered();
    void pointer_exited();
    Timer* timer() const;
};

}  // namespace ff::game

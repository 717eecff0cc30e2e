// Skill_Button_I: a category button of the skill pages' page I (the weapon
// shop's, Victor's and Ed's airdrops and the chick squad). It is the common
// button with a delayed entrance, so the four come in one after another.
#pragma once

#include "game/UI/Button_Normal.h"

namespace ff::game {

class Skill_Button_I : public Button_Normal {
    FF_CLASS(Skill_Button_I, Button_Normal)
public:
    static void bind(ClassInfo& c);
    // The button named `name` with the caption `text_1`.
    static Skill_Button_I* make(const String& name, const String& text_1);

    static constexpr double SHOW_SECONDS = 0.2;

    Skill_Button_I();

    // Transparent now; after `time` seconds "Show" plays and it shows.
    void show_button(double time);

protected:
    void _ready() override;

private:
    void on_delay_end();
    void on_show_finished(const String& animation);
};

}  // namespace ff::game

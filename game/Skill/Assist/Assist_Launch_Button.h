// Assist_Launch_Button: the page-II button of an assist bought at the base
// (scene "Skill/Assist/Assist_Launch_Button"), first on its category's page.
// It holds the assist's availability row itself, so the charge a launch
// spends is what the save and the next opening see. A press asks the
// launcher under Global for the assist; none while no charge is left.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Assist_Launch_Button : public Control {
    FF_CLASS(Assist_Launch_Button, Control)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{300, 56};

    Assist_Launch_Button();

    // The availability row, shared with GameData.
    Dictionary Assist_inform;
    String Assist_Index;
    // Charges left, as last read from the row.
    int Amount = 0;
    ObjectId Skill_System;
    bool is_Disabled = true;

    void set_skill(const Dictionary& inform);
    // Reads the charges again after a launch.
    void update();
    void pressed();
    void joypad_pressed();
    void hover();
    void hover_off();

protected:
    void _ready() override;
};

}  // namespace ff::game

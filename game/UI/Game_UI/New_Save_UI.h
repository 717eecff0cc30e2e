// New_Save_UI: the dialog where the player names the first save, once, at
// the end of the teaching mission. PlayerUI::new_save makes it; it pauses
// the game and keeps working under the pause until a name is accepted,
// then gives the player back its control.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class LineEdit;
}

namespace ff::game {

class PlayerUI;

class New_Save_UI : public Control {
    FF_CLASS(New_Save_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/New_Save_UI".
    static Node* build();

    New_Save_UI();

    // The display that asked for the dialog; its player waits disabled.
    PlayerUI* Player_UI = nullptr;

    // Takes the typed name: silent when empty, the tip for a name that cannot
    // be a save, the save written and the dialog gone for a good one.
    void confirm();

protected:
    void _ready() override;

private:
    void show_error(bool on);
    void finish();
    LineEdit* name_edit() const;

    // A name was taken: a second confirm in the same frame writes nothing more.
    bool named_ = false;
};

}  // namespace ff::game

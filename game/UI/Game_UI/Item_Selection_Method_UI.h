// Item_Selection_Method_UI: a modal pop-up that asks how the quick item menu
// picks: with the mouse wheel or by aiming. It pauses the game while it is up
// and registers with open_UI; the confirm button closes it. The game shows it
// nowhere yet; the teaching mission may.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Item_Selection_Method_UI : public Control {
    FF_CLASS(Item_Selection_Method_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Item_Selection_Method_UI".
    static Node* build();

    Item_Selection_Method_UI();

    void on_button_1_pressed();
    void on_button_2_pressed();
    void quit();

    bool is_highlighted(int button) const;

protected:
    void _ready() override;

private:
    void set_highlights(bool wheel);
};

}  // namespace ff::game

// Alcohol_Button: one drink's card in the bar screen's grid: its name,
// price (the bartender's Discount applied) and picture. Hovering shows its
// description in the screen's tooltip; a press pays and orders the drink,
// or does nothing without the coins.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff::game {

class Alcohol_Button : public Control {
    FF_CLASS(Alcohol_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Hotel_UI/Alcohol_Button".
    static Node* build();

    static constexpr Vector2 SIZE{150, 170};
    static constexpr double PRESS_SECONDS = 0.2;

    Alcohol_Button();

    String Prop_Name;
    int Prop_Price = 0;
    String Prop_Des;
    // The bar screen that made it.
    ObjectId Bar_UI;

    // A row of the drinks list, priced at `discount`.
    void set_good(const Dictionary& data, double discount);
    void buy();

    Signal<String, String> signal_show_description;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
};

}  // namespace ff::game

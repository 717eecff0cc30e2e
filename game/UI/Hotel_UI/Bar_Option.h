// Bar_Option: the bar screen, the bartender's shop screen. It opens on the
// drinks grid (one card per drink of the menu); while a drink is served a
// lock layer covers it and it slides away, and it comes back after the
// after-drink talk. It does not take the cancel action (the talk does);
// only its close button leaves the bar.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace ff::game {

class Alcohol_Button;
class Bar_Dialogue_Options_Button;
class Hotel_Bar;

class Bar_Option : public Control {
    FF_CLASS(Bar_Option, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Hotel_UI/Bar_Option".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr int GRID_COLUMNS = 5;

    Bar_Option();

    // Set by whoever opens it.
    ObjectId Player;
    // The bartender, taken from the player's partner.
    ObjectId Shopkeeper;
    std::vector<Alcohol_Button*> Alcohol_Buttons;

    void create_alcohol_goods();
    void show_description_UI(const String& title, const String& des);
    void drink(const String& name);
    void finish_drink();
    void open_alcohol_showcase();
    void back();
    void quit();
    bool is_locked() const;
    Hotel_Bar* shopkeeper() const;

protected:
    void _ready() override;
};

}  // namespace ff::game

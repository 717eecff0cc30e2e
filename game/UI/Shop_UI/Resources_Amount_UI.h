// Resources_Amount_UI: the HUD's panel of the player's coins, alloy, chips,
// herbs and diamonds, shown while a shop window is open.
#pragma once

#include "engine/ui/Control.h"

#include <array>

namespace ff::game {

class Resources_Amount_UI : public Control {
    FF_CLASS(Resources_Amount_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The node "Resources_UI" holding the panel "Resources_Amount_UI", hidden.
    static Control* build();

    // The rows top to bottom: the label's name and its icon.
    struct Row {
        const char* label;
        const char* icon;
    };
    static constexpr std::array<Row, 5> ROWS = {{{"Money_Label", "Picture/UI/UI_Coin.png"},
                                                 {"Alloy_Label", "Picture/UI/Alloy_UI.png"},
                                                 {"Chip_Label", "Picture/UI/Chip_UI.png"},
                                                 {"Herb_Label", "Picture/Props/Resources/Herb.png"},
                                                 {"Diamond_Label", "Picture/Props/Resources/Gem01.png"}}};

    Resources_Amount_UI();

    void update_resources_amount();
    // A row's shown text, for the shops and checks.
    String shown(const char* label) const;
};

}  // namespace ff::game

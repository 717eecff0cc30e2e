// Threat_Level_Button: one of the threat-level screen's two mode buttons
// (spreading fake news, a network attack). It shows what its mode does (two
// small bars: levels removed, points gained) and its price in chips, lights
// its title under the pointer and sets the screen's mode when pressed.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Threat_Level_Button : public Control {
    FF_CLASS(Threat_Level_Button, Control)
public:
    static void bind(ClassInfo& c);

    enum Adjustment_Modes { Spread_Fake_News, Network_Attacks };

    static Threat_Level_Button* build(Adjustment_Modes mode);

    static constexpr Vector2 SIZE{300, 150};
    static constexpr const char* HOVER_PICTURE = "Picture/UI/Shop_UI/WeaponShop_Button_Tex_hover.png";
    static constexpr const char* NORMAL_PICTURE = "Picture/UI/Shop_UI/WeaponShop_Button_Tex_normal.png";

    Threat_Level_Button();

    // The mode this button chooses.
    Adjustment_Modes Adjustment_Mode = Spread_Fake_News;
    // The screen, set by the screen.
    ObjectId Threat_Level_UI;

protected:
    void _ready() override;

private:
    void on_pressed();
    void set_title_picture(const char* picture);
};

}  // namespace ff::game

// Threat_Level_UI: the command-post menu's threat-level screen. The player
// lowers the four map areas' threat levels by spreading fake news (an area
// 2 down for 3 points that must go back onto areas, one level a point) or by
// a network attack (4 down for one chip). The work is on the bars' copies;
// confirm with no points left writes levels and chips to GameData.
#pragma once

#include "engine/ui/Control.h"
#include "game/UI/Fade_Animation.h"

#include <vector>

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Threat_Level_Bar_UI;

class Threat_Level_UI : public Control {
    FF_CLASS(Threat_Level_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The child "Threat_Level_UI" of the command-post menu.
    static Threat_Level_UI* build();

    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr double ALERT_SECONDS = 0.3;

    Threat_Level_UI();

    enum Adjustment_Modes { Spread_Fake_News, Network_Attacks };

    Adjustment_Modes Adjustment_Mode = Spread_Fake_News;
    // One fake-news step: points gained, levels removed.
    int Increase_Amount = 3;
    int Reduce_Amount = 2;
    // Levels one network attack removes.
    int Reduce_Amount_Chip = 4;
    // The chips as this screen counts them: taken once, when it is made.
    int Remain_Chips = 0;
    // Points still to hand out; the points bar only shows them.
    int Remain_Points = 0;
    std::vector<ObjectId> Threat_Level_Bar_List;
    // The menu to come back to.
    ObjectId Command_Post_UI;

    void show_UI();
    void hide_UI();
    // 0 none chosen, 1 fake news, 2 network attack.
    void set_mode(int mode);
    void reduce_threat_level(Threat_Level_Bar_UI* bar);
    void increase_threat_level(Threat_Level_Bar_UI* bar);
    void _on_Confirm_Button_pressed();
    void _on_Exit_Button_pressed();

    std::vector<Threat_Level_Bar_UI*> bars() const;
    AnimationPlayer* chip_animation() const;
    AnimationPlayer* animation() const;

protected:
    void _ready() override;

private:
    void update_points();
    void update_chips();
    void back_to_menu();

    Backwards_Closer closer_;
};

}  // namespace ff::game

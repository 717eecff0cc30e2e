// Command_Post_Option: the command-post menu. Two options open the
// intelligence screen and the threat-level screen (its child); on a client
// of an online game it shows instead the host's chosen mission in a
// view-mode board. The building opens it through the HUD's show_shop_UI;
// the screens it opens come back through back_to_UI.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Dialogue_Options_Button;
class Mission_Selection_UI;
class Threat_Level_UI;

class Command_Post_Option : public Control {
    FF_CLASS(Command_Post_Option, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Command_Post_UI/Command_Post_Option".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr const char* INTELLIGENCE_SCENE = "UI/Intelligence_UI/Intelligence_UI";

    Command_Post_Option();

    // Set by whoever opens the menu.
    ObjectId Player;
    ObjectId Command_Post;
    // The intelligence option, then the threat-level option.
    std::vector<ObjectId> Button_List;
    // The option under the controller's hover.
    int Current_Button_Num = 0;

    void back_to_UI();
    void quit();
    void _on_Button_pressed();
    void joypad_up();
    void joypad_down();
    void joypad_pressed();

    std::vector<Dialogue_Options_Button*> options() const;
    ::ff::game::Threat_Level_UI* threat_level_UI() const;
    Mission_Selection_UI* board() const;

protected:
    void _ready() override;

private:
    Task connect_pad_next_frame();
    void open_intelligence();
    void open_threat_level();
    void show_menu();
    void hide_menu();
    void move_hover(int step);

    // False while one of its screens is open: the pad leaves the hidden options alone.
    bool menu_shown_ = true;
};

}  // namespace ff::game

// GameOverMenu: the screen of a defeat, under the interface root, shown
// again at every death. It offers, as the situation allows, the rebirth
// (once per mission; inside a mission paid for by a rewarded advert), the
// clone assist bought at the base, the last checkpoint, the base and the
// main menu. Online it counts down before the rebirth, and the host tells
// everyone when all players are dead. GameUI sets No_Revive before showing it.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Button_Normal;

class GameOverMenu : public Control {
    FF_CLASS(GameOverMenu, Control)
public:
    static void bind(ClassInfo& c);
    // Built by the interface root as its child "GameOverMenu".
    static Node* build();

    static constexpr int COUNTDOWN_STEPS = 10;
    static constexpr double COUNTDOWN_PERIOD = 1;
    static constexpr double SHOW_SECONDS = 0.3;

    GameOverMenu();

    // The online countdown runs for this showing.
    bool in_Rebirth_Countdown = false;
    // Steps left before the online rebirth; back to COUNTDOWN_STEPS when it ends.
    int Countdown = COUNTDOWN_STEPS;
    // Online, every player is dead.
    bool All_Player_Dead = false;
    // This showing refuses revival.
    bool No_Revive = false;
    // What the controller walks, in the list's order.
    std::vector<Button_Normal*> Button_List;
    int Current_Button_Num = 0;

    void show_UI();
    // Shows the screen for a death with `no_revive` as No_Revive.
    void open(bool no_revive);
    // Hides the screen and lets go of the controller and the advert.
    void close();
    void set_no_rebirth();
    void disconnect_joypad_action();

    void rebirth();
    void rebirth_real();
    void launch_clone_assist();
    void all_player_dead();
    void continue_rebirth_countdown();
    void load_last_checkpoint();
    void back_to_base();
    void back_to_mainmenu();
    void countdown_tick();

    void action_up();
    void action_down();
    void action_interact();

    Button_Normal* button(const char* name) const;

protected:
    void _ready() override;

private:
    void set_situation();
    void set_clone_button();
    void start_countdown();
    void take_out(Button_Normal* button);
    void connect_joypad_action();
    void move_highlight(int step);
};

}  // namespace ff::game

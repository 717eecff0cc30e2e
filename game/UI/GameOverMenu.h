// GameOverMenu: the screen of a defeat, under the interface root. It offers a
// rebirth (once per mission, and inside a mission only for a rewarded
// advert), the last checkpoint, the return to the base and the main menu;
// each button asks Global. The interface root shows it with No_Revive.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Button;
}

namespace ff::game {

class GameOverMenu : public Control {
    FF_CLASS(GameOverMenu, Control)
public:
    static void bind(ClassInfo& c);
    // Built by the interface root as its child "GameOverMenu".
    static Node* build();

    GameOverMenu();

    // The rebirth of this mission is used, or this defeat allows none.
    bool No_Revive = false;
    // The rebirth asked for its advert and waits for the reward.
    bool Waiting_Reward = false;

    // Shows the screen; the rebirth only while No_Revive is false and it can be paid for.
    void open(bool no_revive);
    void close();
    void set_no_rebirth();

    void rebirth();
    void load_last_checkpoint();
    void back_to_base();
    void back_to_mainmenu();
    void on_reward();

protected:
    void _ready() override;

private:
    Button* button(const char* name) const;
    bool rebirth_affordable() const;
};

}  // namespace ff::game

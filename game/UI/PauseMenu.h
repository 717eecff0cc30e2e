// PauseMenu: the screen over a paused game, under the interface root.
// Offline showing it pauses the tree; online the game runs on beneath it.
// Behind its five buttons lies the frame that was on screen when it opened.
// While shown it walks its buttons with Global's controller actions.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Button_Normal;

class PauseMenu : public Control {
    FF_CLASS(PauseMenu, Control)
public:
    static void bind(ClassInfo& c);
    // Built by the interface root as its child "PauseMenu".
    static Node* build();

    // The captured frame waits hidden this many frames at most before the menu shows anyway.
    static constexpr int CAPTURE_WAIT_FRAMES = 3;

    PauseMenu();

    // The buttons a controller walks, top to bottom, rebuilt at every showing.
    std::vector<Button_Normal*> Button_List;
    // The highlighted one in Button_List.
    int Current_Button_Num = 0;

    void Pause();
    void hide_UI();
    void disconnect_joypad_action();
    void open_option();
    // The options screen calls it on its parent as it closes.
    void hide_optione_UI();

    void on_continue_pressed();
    void on_last_checkpoint_pressed();
    void on_options_pressed();
    void on_disconnect_pressed();
    void on_main_menu_pressed();

    void action_up();
    void action_down();
    void action_interact();

    Button_Normal* button(const char* name) const;
    // Still waiting for the frame behind it.
    bool is_waiting_backdrop() const { return waiting_frames_ >= 0; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void capture_backdrop();
    void show_backdrop();
    void set_situation();
    void rebuild_button_list();
    void move_highlight(int step);
    void connect_joypad_action();
    void end_pause_state();

    int waiting_frames_ = -1;
};

}  // namespace ff::game

// MainMenu: the title screen. On entering it lists the save games, makes
// itself the current scene and plays the opening logo once per run; its
// items start a new game, open the letter or quit, and a controller can walk
// them with Global's D-pad signals. Its own radio carries the adjutant's
// invitation and advert notices.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <vector>

namespace ff {
class AnimationPlayer;
class Timer;
}  // namespace ff

namespace ff::game {

class MainMenu_Item;

class MainMenu : public Control {
    FF_CLASS(MainMenu, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/MainMenu".
    static Node* build();

    static constexpr uint32_t NEW_GAME_SOUND = 3994780840u;
    static constexpr uint32_t EXIT_SOUND = 409844800u;
    static constexpr double EXIT_DELAY = 0.3;
    static constexpr double FADE_OUT_SECONDS = 0.6;
    static constexpr int FIRST_SELECTION = 4;
    static constexpr uint32_t LETTER_SOUND = 1078915975u;
    // The menu's radio sits top right, clear of the items.
    static constexpr Vector2 RADIO_AT{640, 24};

    MainMenu();

    bool has_Save_Game = false;
    bool in_Load_UI = false;
    // Every valid save found, in folder-listing order.
    Array Save_Game_Array;
    bool Joypad_Select_Mode = false;
    bool Starting_Newing_Game = false;
    // The seven items in their on-screen order, for the controller.
    std::vector<ObjectId> Select_List;
    int Current_Select_UI_Num = FIRST_SELECTION;

    // The options item opens the child option screen; its quit closes it.
    void show_option_UI();
    void hide_optione_UI();

    void get_all_save_games();
    void new_game();
    void Exit();

    void set_joypad_mode(bool flag);
    void controller_left();
    void controller_right();
    void controller_pressed();

    // ---- the letter, the controller's cancel and the radio ----
    // Global's D-pad left and right walk the items; the menu connects them on entering.
    void connect_controller_input();
    void controller_cancel();
    void show_Letter();
    // The lobby's invitation notice on the menu's radio.
    void show_invite_tip();
    // The LAN lobby, over the menu until it is closed.
    void show_Multiplayer_UI();
    // The advert plug-in's word that an advert showed.
    void on_ad_show();

    MainMenu_Item* get_selected_item() const;

    // The handbook screen, a child of the menu built with it.
    void show_Handbook_UI();
    void hide_Handbook_UI();

protected:
    void _ready() override;
    void _unhandled_input(const InputEvent& event) override;

private:
    Task new_game_task();
    void quit_game();
    void move_selection(int step);

    AnimationPlayer* animation_ = nullptr;
    Timer* exit_timer_ = nullptr;
};

}  // namespace ff::game

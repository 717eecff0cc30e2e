// Load_Game_UI: the title screen's load-game item and the load screen it
// opens, a direct child of the menu. Pressed, it slides open a row of save
// cards (File_UI) from the menu's Save_Game_Array; a card loads its save, and
// "use_prop" over a card asks to delete that save's file. The controller
// walks the cards through Global's action_left and action_right.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Animation.h"
#include "game/UI/MainMenu_Item.h"

#include <cstdint>
#include <vector>

namespace ff {
class AnimationPlayer;
class Control;
class HBoxContainer;
}  // namespace ff

namespace ff::game {

class Button_Normal;
class File_UI;

class Load_Game_UI : public MainMenu_Item {
    FF_CLASS(Load_Game_UI, MainMenu_Item)
public:
    static void bind(ClassInfo& c);
    // The item at `at` of the menu, with its screen of cards, hidden.
    static Load_Game_UI* build(Vector2 at);
    // The menu's own "Enter_Load_UI": the menu steps back behind the cards.
    static AnimationRef menu_animation();

    static constexpr uint32_t ENTER_SOUND = 3867463043u;
    static constexpr uint32_t QUIT_SOUND = 547000556u;
    static constexpr double ENTER_SECONDS = 0.3;

    Load_Game_UI();

    // The cards of the open list, in order.
    std::vector<ObjectId> File_List;
    int Current_Select_File_Num = 0;
    // A listed card is hovered, by the mouse or the controller.
    bool has_Selected_File = false;
    ObjectId Current_File;
    Control* Delete_Game_UI = nullptr;

    void enter_load_UI();
    void left_file();
    void right_file();
    void controller_pressed();
    void quit();
    void open_delete_game_UI();
    void delete_save_game(const String& save_name);

    // A card leaving the list (File_UI::delete_).
    void forget_file(const File_UI& card);
    std::vector<File_UI*> files() const;
    bool is_list_open() const;

protected:
    void _ready() override;
    void _input(const InputEvent& event) override;
    void _exit_tree() override;
    void on_pressed() override { enter_load_UI(); }

private:
    enum class State { CLOSED, OPENING, OPEN, CLOSING };

    Task enter_load_task(uint64_t generation);
    Task quit_task(uint64_t generation);
    void open_list();
    void close_list();
    void move_file(int step);
    void confirm_delete();
    void cancel_delete();
    // The panel's buttons, confirm first; the controller walks them while it asks.
    std::vector<Button_Normal*> ask_buttons() const;
    bool is_asking() const;
    void move_ask(int step);
    File_UI* current_file() const;
    void play_menu_animation(bool forward);

    Control* Load_Screen = nullptr;
    Control* Load_Control = nullptr;
    HBoxContainer* File_Row = nullptr;
    AnimationPlayer* Enter_Animation = nullptr;
    State state_ = State::CLOSED;
    // The panel button the controller has lit; it opens on cancel, the safe one.
    int ask_selection_ = 1;
    // Moves on every open and close, so an older one's waits end in nothing.
    uint64_t generation_ = 0;
};

}  // namespace ff::game

// Mission_Selection_UI: the mission board the base's helicopter opens under
// the player's "UI" node. It lists what the squad can fly now (the four
// gathering buttons, the main-mission entries, the cards and the executable
// sundries), shows the chosen mission's details and, on confirm, completes
// its record, hands it to Global (set_intelligence) and lets the helicopter
// board (ready_to_mission). In view mode it sits in the command-post menu of
// an online client and only shows the host's chosen mission.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Button_Normal;
class Character_Player_Control;
class Helicopter;
class Mission_Selection_Button;

class Mission_Selection_UI : public Control {
    FF_CLASS(Mission_Selection_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI".
    static Node* build();

    // The layout's area buttons, first in the list.
    static constexpr int GATHERING_BUTTONS = 4;
    // One in this many confirmed gathering missions flies at night.
    static constexpr int NIGHT_ODDS = 5;
    // From this threat level on, a mission without a length of its own has two rooms.
    static constexpr int LONG_MISSION_THREAT = 5;

    Mission_Selection_UI();

    // Set by the helicopter when it opens the board.
    ObjectId Player;
    ObjectId Helicopter;
    // True only for the copy inside the command-post menu.
    bool View_Mode = false;
    // Every button in list order; the pad cursor walks it.
    std::vector<ObjectId> Intelligence_Button_List;
    int Current_Button_Num = 0;
    bool has_Chosen_Intelligence = false;
    // The chosen button's record (in view mode Global's); nil before any.
    Variant Current_Intelligence;

    void generate_intelligence();
    void pressed(Node* button);
    void show_intelligence();
    void choose_intelligence();
    void update_intelligence();
    void quit();
    void joypad_up();
    void joypad_down();
    void joypad_pressed();

    std::vector<Mission_Selection_Button*> buttons() const;
    Button_Normal* confirm_button() const;

protected:
    void _ready() override;

private:
    Mission_Selection_Button* add_button(const Dictionary& record, int num);
    void add_main_missions(const Array& entries);
    void add_cards(const Array& cards);
    void add_sundries(const Array& sundries);
    void complete_record(Dictionary& record);
    void hand_over(const Dictionary& record);
    void on_exit_pressed();
    void on_confirm_pressed();
    void connect_pad();
    void disconnect_pad();
    void move_cursor(int step);
    Task connect_pad_next_frame();
    Character_Player_Control* player() const;
    ::ff::game::Helicopter* helicopter() const;

    // The detail panel (Mission_Selection_UI_Panel.cpp).
    void show_common(const Dictionary& record);
    void show_sundry(const Dictionary& record);
    void show_gathering();
    void show_mission(const Dictionary& record);
    void show_enemies(const Dictionary& record);
    void show_feature(const Dictionary& record);
    void show_traits(const Dictionary& record);
    void show_progress(const Dictionary& record);
    void add_trait(const String& title, const String& info);
    void set_text(const char* path, const String& text, bool shown = true);
    void set_shown(const char* path, bool shown);
    static void add_panel(Control& board);
};

// The record a held mission shows, on the board and in the dossier: the
// catalogue's copy of its row with the entry's feature, kinds and traits
// written over; nil for a mission the catalogue lacks.
Variant main_entry_record(const Dictionary& entry);
Variant card_record(const Dictionary& card);

// The trait, enemy and mark rows the detail panels of the board and the
// intelligence screens rebuild for every record.
void clear_children(Node* row);
// One icon per enemy kind of `kinds` in `row`; false when it names none.
bool fill_enemy_icons(Node* row, const Variant& kinds);
void add_trait_label(Node* row, const String& title, const String& info);
// The record's combat feature as a label; false when it names none or one the game lacks (logged).
bool add_feature_label(Node* row, const Dictionary& record);
// The night, no-fly and no-hotel labels the record's traits call for, in that order.
void add_trait_labels(Node* row, const Dictionary& record);
// `Current_Step` of the first main-mission entry on `index`; 0 without one.
int64_t main_mission_step(const Variant& index);
// One mark per map piece of a main record, the turned-in ones filled.
void fill_progress_marks(Node* row, const Dictionary& record);

}  // namespace ff::game

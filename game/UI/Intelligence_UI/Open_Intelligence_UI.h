// Open_Intelligence_UI: the opener panel of the intelligence screen. It turns
// one unopened item of the new-intelligence showcase into one to three
// choice cards (Intelligence_Choose_Button), and the card the player picks
// into a main-mission entry, a mission card with its traits drawn for good,
// or a sundry. The item is used up only once a choice is made.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Button_Normal;
class Intelligence_Choose_Button;
class Intelligence_UI;
class Mission_Selection_Button;

class Open_Intelligence_UI : public Control {
    FF_CLASS(Open_Intelligence_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The panel as the intelligence screen's builder places it.
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.2;
    // The choice cards of one opening come in this far apart.
    static constexpr double CARD_DELAY = 0.1;
    static constexpr int MAX_CARDS = 3;
    // The interface sound of an opened item.
    static constexpr uint32_t OPEN_SOUND = 3719107658u;

    Open_Intelligence_UI();

    ObjectId Intelligence_UI;
    // The item button last pressed in the new-intelligence showcase.
    ObjectId Current_Selected_Intelligence;
    std::vector<ObjectId> Intelligence_Choose_Button_List;
    // True while no fresh item is selected.
    bool is_Empty = true;

    void show_UI(Node* button);
    // The Open button.
    void open_intelligence();
    void generate_option_button(const String& mode);
    void choose_intelligence(const String& intelligence_index);
    void back_homepage();

    std::vector<Intelligence_Choose_Button*> cards() const;
    Button_Normal* open_button() const;

protected:
    void _ready() override;

private:
    ::ff::game::Intelligence_UI* screen() const;
    Mission_Selection_Button* selected() const;
    void add_card(const Dictionary& row, int order);
    void set_page(bool choosing);
    void set_open_button(bool empty);
    bool offer_key_cards();
    void offer_normal_cards();
    void file_main_entry(const String& index);
    void file_card(const Dictionary& row);
    void show_result(bool sundry, bool main_entry);
};

// The five traits of a card drawn for `row` from the game's generator, in
// the order feature, kinds, night, no-fly zone, hotel cover; the row's own
// values stand where it has them. A main mission gets three kinds, a card two or three.
Dictionary draw_card_traits(const Dictionary& row, bool is_main);
// Raises the first main-mission entry on `main_index` still short of key
// cards; false when none is.
bool count_key_card(const Variant& main_index);
// The ordinary item's pool: the catalogue's missions, the sundries not yet
// found, and the mission of every content pack switched on.
std::vector<Dictionary> normal_pool();

}  // namespace ff::game

// Intelligence_Showcase: one column of the intelligence screen, listing the
// unopened items, the held missions (main-mission entries first, then the
// cards) or the held sundries as mission-board buttons. It shows GameData's
// own lists, bound when it enters the screen; a button's press goes through
// it to the screen (Intelligence_UI).
#pragma once

#include "engine/ui/BoxContainer.h"

#include <vector>

namespace ff::game {

class Mission_Selection_Button;

class Intelligence_Showcase : public VBoxContainer {
    FF_CLASS(Intelligence_Showcase, VBoxContainer)
public:
    enum Type { New_Intelligence, View_Intelligence, Sundries };

    static void bind(ClassInfo& c);
    // A showcase of `type` as the screen's layout holds it.
    static Intelligence_Showcase* build(Type type);

    static constexpr int COLUMNS = 4;

    Intelligence_Showcase();

    Type Showcase_Type = New_Intelligence;
    // The GameData list shown, shared with GameData: the cards for the view showcase.
    Array Intelligence_information_List;
    // The view showcase's main-mission entries, shared with GameData as well.
    Array Main_Mission_information_List;
    std::vector<ObjectId> Intelligence_Button_List;
    ObjectId Intelligence_UI;

    void update_intelligence();
    void pressed(Node* button);
    void set_disabled();
    void set_available();
    void release_all_button();
    void remove_intelligence(Node* button);

    std::vector<Mission_Selection_Button*> buttons() const;
    // The last button of a main-mission entry, or the last of all.
    Mission_Selection_Button* last_button(bool main_entry) const;

protected:
    void _ready() override;

private:
    Mission_Selection_Button* add_button();
    // A button for a record; false for nil (a mission the catalogue lacks).
    bool add_record(const Variant& record, int num = 0);
    void add_new_items();
    void add_missions();
    void add_sundries();
    Node* button_list() const;

    int main_buttons_ = 0;
};

}  // namespace ff::game

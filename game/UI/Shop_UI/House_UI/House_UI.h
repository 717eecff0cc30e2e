// House_UI: the house screen, opened at the house door. A menu of two
// options leads to the locker page (the backpack and the saved locker side
// by side; a press moves a prop across) and to the wardrobe of skins. The
// cancel action steps back one page at a time and closes on the menu.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace ff::game {

class BackpackUI;
class Character_Player_Basic;
class Prop_Description_UI;
class Skin_Choose_Button;
class WS_Prop_Field;

class House_UI : public Control {
    FF_CLASS(House_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/House_UI/House_UI".
    static Node* build();

    enum Modes { Menu, Locker_UI, Skin_UI };

    static constexpr int BACKPACK_FIELDS = 9;
    // The locker's capacity.
    static constexpr int LOCKER_FIELDS = 12;

    House_UI();

    int Mode = Menu;
    ObjectId Player;
    ObjectId House;
    std::vector<WS_Prop_Field*> Backpack_Field_List;
    std::vector<WS_Prop_Field*> Locker_Field_List;
    std::vector<Skin_Choose_Button*> Skin_Button_List;
    ::ff::game::Prop_Description_UI* Prop_Description_UI = nullptr;

    void open_change_skin_UI();
    void open_locker_UI();
    void set_skin_list();
    void update_skin_button();
    void set_prop_list();
    void update_backpack_prop();
    void update_locker();
    // A press on a full cell: its prop goes over to the other side.
    void transfer(WS_Prop_Field* field);
    void add_to_locker(WS_Prop_Field* field);
    void add_to_backpack(WS_Prop_Field* field);
    void show_prop_description(const Dictionary& row);
    void hide_prop_description();
    void quit();

    Character_Player_Basic* player() const;

protected:
    void _ready() override;

private:
    BackpackUI* backpack() const;
    WS_Prop_Field* first_empty(const std::vector<WS_Prop_Field*>& cells) const;
    // The locker's prop into the backpack; false when it found no room.
    bool give_to_backpack(const String& index, int hp);
    void show_page(const char* page, bool shown);
    void back_to_menu(const char* page);
    void notify(const String& key) const;
};

}  // namespace ff::game

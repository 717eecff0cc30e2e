// Configure_Chicks_UI: the squad loadout editor (scene
// "UI/Configure_Chicks_UI/Configure_Chicks_UI"), opened at the end of the
// standing adjutant's talk like a shop window. The loadouts stand as a
// toggle group of squad buttons; the chosen one's five slots (delivery,
// weapon, three backpack props) fill from the open shops' unlocks and a live
// preview chick wears them. Rows of Chick_Skill_List change only on Save
// (price 25 plus the slots' catalogue prices), New and Delete; row 0 stays.
#pragma once

#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Control.h"

#include <memory>
#include <vector>

namespace ff {
class LineEdit;
}

namespace ff::game {

class Button_Normal;
class Character_Chick;
class Character_Player_Basic;
class ChickSkill_Button;
class Chick_Equipment_Button;
class Configure_Chicks_Props_List;

class Configure_Chicks_UI : public Control {
    FF_CLASS(Configure_Chicks_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr int BASE_PRICE = 25;
    static constexpr int NAME_LENGTH = 24;
    static constexpr const char* DEFAULT_NAME = "小鸡特攻队";
    static constexpr const char* SKILL_BUTTON = "UI/Configure_Chicks_UI/ChickSkill_Button";
    static constexpr const char* SKILL_LIST = "Body/Skill_Scroll/Skill_List";
    // The slot types, in the order of Equipment_Button_List.
    static constexpr const char* SLOT_TYPES[] = {"Delivery", "Weapon", "BackPack_01", "BackPack_02", "BackPack_03"};
    static constexpr int SLOT_COUNT = 5;

    // A typed name as saved: control characters out, "" the default name.
    static String clean_name(const String& typed);

    Configure_Chicks_UI();
    ~Configure_Chicks_UI() override;

    ObjectId Player;
    std::vector<ChickSkill_Button*> Skill_Button_List;
    ObjectId Selected_Skill;
    LineEdit* Skill_Name_LineEdit = nullptr;
    Chick_Equipment_Button* Delivery_Equipment_Button = nullptr;
    Chick_Equipment_Button* Weapon_Button = nullptr;
    Chick_Equipment_Button* BackPack_Button_01 = nullptr;
    Chick_Equipment_Button* BackPack_Button_02 = nullptr;
    Chick_Equipment_Button* BackPack_Button_03 = nullptr;
    std::vector<Chick_Equipment_Button*> Equipment_Button_List;
    Configure_Chicks_Props_List* Props_List_UI = nullptr;
    Character_Chick* Chick_Preview = nullptr;
    Button_Normal* New_Button = nullptr;
    Button_Normal* Save_Button = nullptr;
    Button_Normal* Delete_Button = nullptr;
    // "UI/Configure_Chicks_UI/ChickSkill_buttongroup": one loadout pressed at a time.
    std::unique_ptr<ButtonGroup> Skill_Button_Group;

    void show_skill_list();
    void choose_skill_button(ChickSkill_Button* button);
    void change_chick_equipment(const String& prop_type, const Dictionary& row);
    void cancel_equipment(const String& prop_type);
    void update_chick_configuration(const String& prop_type);
    // The catalogue row of `prop_index`; empty (logged) when the catalogue lacks it.
    Dictionary obtain_prop_information(const String& prop_index) const;
    void update_chick_preview(const String& prop_type, bool on);
    void new_skill();
    void delete_skill();
    void save_skill();
    void quit();

    ChickSkill_Button* selected() const;
    // The slot of `prop_type`; null for another name.
    Chick_Equipment_Button* slot(const String& prop_type) const;

protected:
    void _ready() override;

private:
    void find_parts();
    void connect_parts();
    ChickSkill_Button* add_skill_button(int row, bool initial);
    Task fill_backpacks_later(ObjectId button);
    Task put_on_later(String prop_type);
    void take_off(int slot_index);
    Character_Player_Basic* player() const;
    static int slot_index(const String& prop_type);

    // What the preview wears for each slot now, "" for nothing.
    String worn_[SLOT_COUNT];
};

}  // namespace ff::game

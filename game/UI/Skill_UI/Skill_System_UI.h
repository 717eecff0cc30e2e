// Skill_System_UI: the device screen's skill pages, node "Skill_System_UI"
// of DeviceUI. Page I holds the four airdrop and squad categories; pressing
// one opens page II with that category's supply, assist and squad buttons.
// A no-fly zone or a jamming tower puts the failure panel in page I's place.
// A supply or squad button puts the pages into release mode: the device
// panels step aside, the player aims the skill locator, and every shot of
// the touch controls' button (or the shoot key) uses the skill once more.
// The device screen's D-pad walks both pages.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <set>
#include <vector>

namespace ff::game {

class Button_Normal;
class DeviceUI;

class Skill_System_UI : public Control {
    FF_CLASS(Skill_System_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Skill_System_UI* build();

    static constexpr int CATEGORY_COUNT = 4;
    // The cascade of page I: button i comes in after FIRST + STEP × i seconds.
    static constexpr double CASCADE_FIRST = 0.02;
    static constexpr double CASCADE_STEP = 0.06;
    static constexpr uint32_t OPEN_PAGE_SOUND = 3416737361u;
    static constexpr const char* ASSIST_BUTTON = "Skill/Assist/Assist_Launch_Button";
    static constexpr const char* SUPPLY_BUTTON_01 = "UI/Skill_UI/Supply_Skill01/Supply_Button_01";
    static constexpr const char* SUPPLY_BUTTON_02 = "UI/Skill_UI/Supply_Skill01/Supply_Button_02";
    static constexpr const char* CHICK_BUTTON = "UI/Configure_Chicks_UI/ChickSkill_Button";

    Skill_System_UI();

    ObjectId DeviceUI;
    bool in_Skill_Page_I = true;
    bool Euipment_Failure = false;
    bool is_Using_Skill = false;
    // The page-II button that started release mode.
    ObjectId Skill_in_Use;
    // Page I's category buttons, in order.
    std::vector<Button_Normal*> Skill_I_List;
    // The buttons on page II now, in page order: the D-pad's list there.
    std::vector<Control*> Skill_II_List;
    // The squad buttons, one per loadout row, kept while page II is closed.
    std::vector<ObjectId> Chick_Skill_List;
    // The unlock lists, read when a category opens.
    Array Available_Supply_Ammo, Available_Supply_Weapon, Available_Supply_Armor, Available_Supply_Warhead,
        Available_Supply_Equipment, Available_Supply_Drug, Available_Supply_Ed_Prop;

    // Offline a shop's category follows its shop's unlock, the squad's is
    // always on; online only the category whose turn it is to airdrop.
    void update_skill_unlock_state();
    void show_skill_I();
    void hide_skill_UI();
    // Page II of category `n` (0 to 3); another number or a locked category changes nothing.
    void open_category(int n);
    void back_to_skill_I();
    void make_euipment_failure();
    void make_equipment_available();

    // A button of scene `scene` for each prop index of `skill_array`, priced by `type`'s factor.
    void open_skill_page(const Array& skill_array, const String& scene, const String& type);
    // The assist buttons of a resident ("PigSally", "ToadEd"; none for "Victor").
    void add_assist(const String& NPC);

    void enter_skill_release_mode(Node* skill_button);
    void quit_skill_release_mode();
    void use_skill();
    // The cancel action in release mode: back to the device screen.
    void quit();

    Signal<> signal_open_skill_II;
    Signal<> signal_quit_skill_II;
    Signal<> signal_use_skill;

protected:
    void _ready() override;
    void _unhandled_input(const InputEvent& event) override;

private:
    game::DeviceUI* device() const;
    Node* page_list(const char* page) const;
    Control* add_page_button(const String& scene);
    void add_chick_buttons();
    void clear_skill_II();
    void show_page_II(bool on);
    void set_failure_text();
    void show_category_buttons(bool on);
    void set_player_release_mode(bool on);
    bool scene_exists(const String& scene);

    std::set<String> missing_told_;
};

}  // namespace ff::game

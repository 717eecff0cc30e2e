// DeviceUI: the player's device screen (backpack, gun slots, held-prop box
// and skill pages), a child of the player drawn over the game. It hands the
// player its backpack before the player starts up, and while open it holds
// the gun and the camera. A controller's D-pad walks the backpack grid and
// the skill pages; jamming towers lock the skill pages while in range.
#pragma once

#include "engine/render/CanvasLayer.h"

#include <array>
#include <utility>
#include <vector>

namespace ff {
class Control;
}

namespace ff::game {

class BackpackUI;
class Character_Player_Control;
class Equipped_Prop_UI;
class Prop_Use_Button;
class Skill_System_UI;
class WeaponSlot_UI;

class DeviceUI : public CanvasLayer {
    FF_CLASS(DeviceUI, CanvasLayer)
public:
    static void bind(ClassInfo& c);
    // The device screen with its backpack page "BackpackUI".
    static Node* build();

    DeviceUI();

    void show_all();
    void hide_all();
    // The screen protocol: Global closes the open screen through it.
    void quit();
    // A skill aims: the panels step aside, the screen stays registered.
    void enter_skill_release_mode();
    void quit_skill_release_mode();

    bool is_open() const;
    Character_Player_Control* player() const;
    Equipped_Prop_UI* prop_box() const;
    Skill_System_UI* skill_pages() const;
    // The gun card of a slot; null for a slot value other than 1 to 3.
    WeaponSlot_UI* weapon_slot(int slot) const;
    // The touch controls' prop button of the screen's player; null without one.
    static Prop_Use_Button* touch_prop_button(const DeviceUI* device);

    bool is_Showed = false;

    // ---- the weapon slots, 1 to 3; another slot value changes nothing ----
    // The row's icon on the slot.
    void add_weapon(const String& weapon_index, int Slot);
    void throw_weapon(int Slot);
    // While the screen is closed, flashes the slot's card and clears the other two.
    void show_weapon_slot(int Slot);
    void add_warhead(const String& type, int slot);
    void remove_warhead(int slot);

    // What each slot shows: a prop index ("" empty) and a warhead type ("" none).
    std::array<String, 3> Weapon_Slot_Index;
    std::array<String, 3> Weapon_Slot_Warhead;
    // The slot flashed last; 0 before any.
    int Shown_Weapon_Slot = 0;

    // ---- the hand, passed on to the held-prop box ----
    void add_Equipped_Prop(int num, int Prop_Max_HP, int Prop_HP);
    void remove_Equipped_Prop();
    void show_Secondary_Weapon();

    // ---- jamming: skills stop while any tower jams them ----
    void make_euipment_failure(Node* body);
    void make_equipment_available(Node* body);
    bool Equipment_Available = true;
    // Every tower jamming the player now, each once; equipment returns when none is left.
    std::vector<ObjectId> Jamming_Array;

    // ---- the D-pad ----
    struct Joypad_Pos {
        int x = 3;
        int y = 0;
        bool operator==(const Joypad_Pos&) const = default;
    };
    // Backpack fields in columns 0-2 (three rows), the skill categories in
    // column 3 (four rows); stepping right off column 3 presses the category.
    static std::pair<Joypad_Pos, bool> place_cursor(Joypad_Pos pos, Joypad_Pos move);
    // The grid's 13 cells and what each one works.
    std::vector<std::pair<Joypad_Pos, ObjectId>> Joypad_Map;
    Joypad_Pos Current_Joypad_Pos;
    bool In_Skill_UI = false;
    int Current_Skill_Button_Num = 0;
    Control* joypad_control(Joypad_Pos pos) const;
    void action_up();
    void action_down();
    void action_left();
    void action_right();
    void joypad_pressed();

protected:
    void _ready() override;

private:
    BackpackUI* backpack() const;
    void show_panels(bool on);
    void notify(const char* key, const char* colour) const;
    void fill_joypad_map();
    void connect_joypad();
    void joypad_move(Joypad_Pos move);
    void skill_page_move(int step);
    void open_skill_II();
    void quit_skill_II();

    Control* screen_ = nullptr;
};

}  // namespace ff::game

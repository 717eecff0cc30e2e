// DeviceUI: the player's device screen (backpack and skill pages), a child of
// the local player drawn over the game. It hands the player its backpack
// before the player starts up, and while open it holds the gun and the camera.
#pragma once

#include "engine/render/CanvasLayer.h"

#include <array>
#include <vector>

namespace ff {
class Control;
class TextureRect;
}

namespace ff::game {

class Character_Player_Control;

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

    bool is_open() const;

    // ---- the weapon slots, 1 to 3; another slot value changes nothing ----
    // The row's icon on the slot.
    void add_weapon(const String& weapon_index, int Slot);
    void throw_weapon(int Slot);
    // Flashes the slot and hides the other two while the screen is closed.
    void show_weapon_slot(int Slot);
    void add_warhead(const String& type, int slot);
    void remove_warhead(int slot);

    // What each slot shows: a prop index ("" empty) and a warhead type ("" none).
    std::array<String, 3> Weapon_Slot_Index;
    std::array<String, 3> Weapon_Slot_Warhead;
    // The slot flashed last; 0 before any.
    int Shown_Weapon_Slot = 0;

    // ---- jamming: skills and equipment stop while any tower jams them ----
    void make_euipment_failure(Node* tower);
    void make_equipment_available(Node* tower);
    bool Equipment_Available = true;
    // Every tower jamming the player now; equipment returns when none is left.
    std::vector<ObjectId> Jamming_Towers;

protected:
    void _ready() override;

private:
    Character_Player_Control* player() const;
    // The slot's picture; null for a slot value other than 1 to 3.
    TextureRect* slot_icon(int slot, const char* part) const;
    void show_slot_strip(bool on);
    void notify(const char* key, const char* colour) const;

    Control* screen_ = nullptr;
};

}  // namespace ff::game

// The base with its real player, the house and the house screen opened at
// its door; the map's own store timer held, so only the house hands over.
#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/Timer.h"
#include "game/Building/House.h"
#include "game/Maps/Map_Base.h"
#include "game/UI/Shop_UI/House_UI/House_UI.h"
#include "game/UI/Shop_UI/House_UI/Skin_Choose_Button.h"
#include "game/UI/Shop_UI/Resources_Amount_UI.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"
#include "tests/game/Game_Data/Save_Fixture.h"

namespace ff::game::test {

// The screen pointer is filled by open_screen(), so own() and locker() may be used only after it
// has returned a screen.
class HouseTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        // A failed start may leave no base behind, and the lines below need its map and player.
        if (HasFatalFailure()) return;
        // Stopped before a test begins, so that a change in the stores can come only from the
        // house.
        if (auto* timer = base()->get_node_as<Timer>("Store_Resources_Timer")) timer->stop();
        player()->signal_UI_display_notification.connect([this](String key, String text, String colour) {
            notices.push_back({key, text, colour});
        });
    }
    Map_Base* base() { return dynamic_cast<Map_Base*>(global().get_current_scene()); }
    House* house() { return base()->get_node_as<House>("Building/House"); }
    House_UI* open_screen() {
        house()->interact(player());
        run_frames(1);
        // The cast gives null when the player's current screen is not the house's, so a test
        // should check the result before using it.
        screen = object_cast<House_UI>(player()->UI->Current_Shop);
        return screen;
    }
    // Backpack slot 0 to 8.
    void put(int n, const char* index, int hp) { backpack()->pickup_prop_in_field_num(index, hp, n + 1); }
    WS_Prop_Field* own(int n) const { return screen->Backpack_Field_List[size_t(n)]; }
    WS_Prop_Field* locker(int n) const { return screen->Locker_Field_List[size_t(n)]; }
    // Matches key and colour and passes over the text, which is kept in the record for tests that
    // want it.
    bool noticed(const char* key, const char* colour) const {
        for (const auto& [k, text, c] : notices)
            if (k == key && c == colour) return true;
        return false;
    }
    Array locker_entries(std::initializer_list<std::pair<const char*, int>> entries) {
        Array out;
        // Builds entries in the form in which the locker list is saved: the prop's index and its
        // remaining HP.
        for (auto [index, hp] : entries) out.push_back(Dictionary{{"Prop_Index", index}, {"Prop_HP", hp}});
        return out;
    }

    House_UI* screen = nullptr;
    std::vector<std::tuple<String, String, String>> notices;
};

}  // namespace ff::game::test

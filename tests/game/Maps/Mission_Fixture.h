// A game at the base ready to take a mission on the real start maps, with
// the catalogue rows the cards are checked against starting there.
#pragma once

#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/Game_Data/Save_Fixture.h"

namespace ff::game::test {

inline constexpr const char* START_MAP = "Maps/Map_Start";
inline constexpr const char* HOTEL_MAP = "Maps/Map_Start_Hotel";
inline constexpr const char* SAFE_MAP = "Maps/Map_Start_Safe_House";

// A card as the mission board hands it over, on a catalogue row `index`.
inline Dictionary mission_card(const String& type, const String& area, const String& index) {
    return Dictionary{{"Title", "K_M_Test"}, {"Mission_Type", type}, {"Index", index}, {"Map_Area", area},
                      {"Threat_Level", 4}, {"Start_Map_Path", START_MAP}, {"Total_Map_Length", 2}};
}

// The real catalogue rows the cards of the tests name, each filed again with
// its first room moved to the test's start map.
inline void register_catalogue(GameData& data) {
    Dictionary& all = data.Mission_Data->All_Intelligence_Data;
    for (const char* index : {"M0", "M1", "K1", "K2", "K3", "N1", "S0"}) {
        Dictionary row = data.Mission_Data->get_record(index).as_dictionary();
        row.set("Start_Map_Path", START_MAP);
        all.set(index, row);
    }
}

class MissionTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        register_catalogue(data());
        data().Current_Save_Name = "Mission_Test";
    }
    String scene_name() {
        Node* scene = global().get_current_scene();
        return scene ? scene->get_name() : String();
    }
    // Takes `card` and starts on it; the start map stands a frame later.
    void start(const Dictionary& card) {
        global().set_intelligence(card);
        global().start_mission();
        run_frames(2);
        ASSERT_EQ(scene_name(), "Map_Start");
    }
    static constexpr int FRAMES_PER_SECOND = 60;
};

}  // namespace ff::game::test

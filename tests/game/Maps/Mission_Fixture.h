// A game at the base ready to take a mission: the three start maps are small
// rooms the test registers (the real ones come with room assembly), and the
// catalogue rows the cards are checked against start there.
#pragma once

#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/Game_Data/Save_Fixture.h"

namespace ff::game::test {

// A room as the flow needs it: its "BeginningPosition" and create_level().
class Mission_Test_Room : public Node2D {
    FF_CLASS(Mission_Test_Room, Node2D)
public:
    static void bind(ClassInfo& c) { c.method("create_level", &Mission_Test_Room::create_level, CALL_SCRIPT); }
    void create_level() {}
};

inline constexpr const char* START_MAP = "Maps/Map_Start";
inline constexpr const char* HOTEL_MAP = "Maps/Map_Start_Hotel";
inline constexpr const char* SAFE_MAP = "Maps/Map_Start_Safe_House";

// The three start maps, each a room named after its last path part.
inline void register_mission_rooms() {
    SceneRegistry& r = SceneRegistry::get();
    for (const char* path : {START_MAP, HOTEL_MAP, SAFE_MAP}) {
        if (r.has(path)) continue;
        const String name = String(path).substr(5);
        r.add(path, [name] {
            auto* room = new Mission_Test_Room();
            room->set_name(name);
            room->add_new<Node2D>("BeginningPosition")->set_position({100, 0});
            return room;
        });
    }
}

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
        register_mission_rooms();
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

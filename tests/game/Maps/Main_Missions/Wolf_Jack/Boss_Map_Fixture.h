// A game that took a final main mission from the base: the boss map of the
// catalogue rows M0/M1 stands as the current scene, offline, with the local
// player landed by the helicopter.
#pragma once

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle.h"
#include "tests/game/Maps/Mission_Fixture.h"

namespace ff::game::test {

inline constexpr const char* BOSS_MAP = "Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle";

class BossMapTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        saved_first_mission_ = data().First_Mission_Has_been_completed;
        // The fixture moved every row's first room; the final rows start here.
        Dictionary& all = data().Mission_Data->All_Intelligence_Data;
        for (const char* index : {"M0", "M1"}) {
            Dictionary row = all.get(index).as_dictionary().duplicate();
            row.set("Start_Map_Path", BOSS_MAP);
            all.set(index, row);
        }
    }
    void TearDown() override {
        data().First_Mission_Has_been_completed = saved_first_mission_;
        MissionTest::TearDown();
    }
    // The card of M0 (first run) or M1 with `extra` over it; the map stands a few frames later.
    void enter(bool first_run, const Dictionary& extra = Dictionary()) {
        data().First_Mission_Has_been_completed = !first_run;
        Dictionary card = data().Mission_Data->get_record(first_run ? "M0" : "M1").as_dictionary().duplicate();
        card.set("Threat_Level", 0);
        for (const Variant& key : extra.keys()) card.set(key, extra.get(key));
        global().set_intelligence(card);
        global().start_mission();
        ASSERT_TRUE(run_until([&] { return map() != nullptr; }, 30));
        run_frames(3);
    }
    // Waits for the helicopter's drop to put the player on the snow and let him go.
    void land() {
        ASSERT_TRUE(run_until([&] { return log().count("直升机关门") == 1; }, 1200));
        ASSERT_TRUE(run_until([&] { return player()->state == Character_Player_Basic::NORMAL && player()->on_Floor; },
                              120));
    }
    Map_GreyWolf_Jack_Battle* map() { return dynamic_cast<Map_GreyWolf_Jack_Battle*>(global().get_current_scene()); }
    GreyWolf_Jack* boss() { return dynamic_cast<GreyWolf_Jack*>(map()->get_node_or_null("GreyWolf_Jack")); }
    template <class T = Node>
    T* node(const char* path) {
        return dynamic_cast<T*>(map()->get_node_or_null(path));
    }
    bool shape_disabled(const char* body) {
        auto* shape = dynamic_cast<CollisionShape*>(map()->get_node_or_null(cat(body, "/CollisionShape2D")));
        return shape && shape->is_disabled();
    }
    double floor_y() { return node<Node2D>("BeginningPosition")->get_global_position().y; }
    double conversation_x() { return node<Node2D>("Conversation_Position")->get_global_position().x; }
    // The player put down at x, a few frames to settle and to meet areas.
    void stand_at(double x) {
        player()->set_global_position({x, floor_y() - 40});
        run_frames(3);
    }
    void walk_into_battle() {
        const Area* area = node<Area>(Map_GreyWolf_Jack_Battle::BATTLE_AREA);
        stand_at(area->get_global_position().x);
    }
    // Back to the base between the cases of a table.
    void leave() {
        global().back_to_base();
        ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Base"; }, 120));
        run_frames(5);
    }

private:
    bool saved_first_mission_ = true;
};

}  // namespace ff::game::test

// A game that took a defense card from the base: the start map of the
// catalogue row N4, N5 or N6 stands as the current scene, offline, at the
// card's threat level, with the local player brought in by the helicopter.
#pragma once

#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "tests/game/Maps/Mission_Fixture.h"

namespace ff::game::test {

class DefenseMapTest : public MissionTest {
protected:
    // The card of `index` at `threat`; the map stands and has set its crates.
    void enter(const char* index = "N4", int threat = 5) {
        Dictionary card = data().Mission_Data->get_record(index).as_dictionary().duplicate();
        card.set("Threat_Level", threat);
        global().set_intelligence(card);
        global().start_mission();
        ASSERT_TRUE(run_until([&] { return map() && map()->Level_Completed; }, 60));
        run_frames(2);
    }
    Jungle_Defense_Maps_1* map() { return dynamic_cast<Jungle_Defense_Maps_1*>(global().get_current_scene()); }
    template <class T = Node>
    T* node(const String& path) {
        return dynamic_cast<T*>(map()->get_node_or_null(path));
    }
    Timer* timer(const char* name) { return node<Timer>(name); }
    Enemy_Generate_Pos* point(const char* name) { return node<Enemy_Generate_Pos>(cat("Enemy_Generate_Pos/", name)); }
    Paratrooper_Support_Func* paratroopers() { return node<Paratrooper_Support_Func>("Paratrooper_Support_Func"); }
    std::vector<Defense_Map_Goods*> goods() {
        std::vector<Defense_Map_Goods*> out;
        for (const Variant& v : map()->Goods_List)
            if (auto* g = object_cast<Defense_Map_Goods>(v.as_object_id())) out.push_back(g);
        return out;
    }
    // The waves wait: only what a test starts comes.
    void hold_the_waves() {
        timer("Begin_Timer")->stop();
        timer("Attack_Timer")->stop();
    }
    // A rat of the catalogue standing at `at`, awake.
    Character_Enemy* rat_at(Vector2 at) {
        Character_Enemy* rat = spawn_enemy(data().Enemy_Rat.get("Path").as_string(), 0, Array(), Array(), at,
                                           Enemy_Entry::At_Once)
                                   .enemy;
        return rat;
    }
    // The hold timer runs out now.
    void run_out_hold_time() {
        timer("Hold_Timer")->start(1.0 / 60);
        run_frames(3);
    }
};

}  // namespace ff::game::test

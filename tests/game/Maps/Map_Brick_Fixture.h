// A mission room for the map bricks: a start map as Global's current scene
// in a mission map, with the local player standing on the first brick's
// floor, and bricks of the real layouts added to it as the assembly does.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "tests/game/Character/Enemy_Fixture.h"

namespace ff::game::test {

class MapBrickTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        map_ = new Map_Start();
        room_->add_child(map_);
        global().CurrentScene = map_->get_instance_id();
        global().is_In_Mission_Map = true;
        global().Player = player_->get_instance_id();
        global().Threat_level = 0;
        map_->Available_Enemy_List = Array{game_data().Enemy_Rat};
    }
    // A brick of the placeholder layout named as the assembly names it, at x.
    Map_Brick* add_brick(Map_Brick* brick, double x, int k = 0) {
        brick->set_name(cat("Map_Brick", k));
        brick->set_position({x, 0});
        map_->add_child(brick);
        map_->Map_Bricks_Current_Room.push_back(Variant(brick));
        return brick;
    }
    Map_Brick* plain_brick(double x, int branches = 0, int k = 0) {
        return add_brick(static_cast<Map_Brick*>(Map_Brick::build_layout(branches)), x, k);
    }
    template <class T>
    std::vector<T*> in_scene() const {
        std::vector<T*> found;
        for (Node* n : map_->get_children())
            if (auto* t = dynamic_cast<T*>(n); t && !t->is_queued_for_deletion()) found.push_back(t);
        return found;
    }
    Map_Start* map_ = nullptr;
};

}  // namespace ff::game::test

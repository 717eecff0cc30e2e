// A base building beside the real player of one machine of an online game,
// the other machine a bare peer over the in-memory transport.
#pragma once

#include <vector>

#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

namespace ff::game::test {

class BuildingOnlineTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        game_data().initialize_game_data();
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        scene_->add_child(player_);
    }
    // The building's scene at x = 400, settled.
    template <class T>
    T* place() {
        auto* building = dynamic_cast<T*>(T::build());
        building->set_position({400, 0});
        scene_->add_child(building);
        run_frames(2);
        return building;
    }
    // On the host: the client's character.
    Character_Player_Basic* other_player() {
        return object_cast<Character_Player_Basic>(
            network().Network_Player_List.get(int64_t(2)).as_object_id());
    }

    Character_Player_Control* player_ = nullptr;
};

}  // namespace ff::game::test

// The player's room standing as the current scene, with a treasure box at
// the player's feet and a record of every body the room gains, frame by
// frame: what each spilled item is, where it left and how fast.
#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Maps/Global.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/support/SdlEvents.h"

#include <vector>

namespace ff::game::test {

struct Spilled {
    ObjectId body;
    String index;  // its catalogue row
    uint64_t frame;  // the frame it was made in
};

class TreasureBoxTest : public PlayerRoomTest {
protected:
    static constexpr int DRAW_FRAMES = 180;  // the base box's 3 s

    void SetUp() override {
        PlayerRoomTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
        tree().signal_node_added.connect([this](Node* n) { note(n); });
    }
    void TearDown() override {
        global().CurrentScene = ObjectId{};
        PlayerRoomTest::TearDown();
    }
    // The box of `path` at the player's feet, after the threat level is set.
    template <class T>
    T* place(const String& path, int threat = 0, double x = 0) {
        global().Threat_level = threat;
        auto* box = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(box, nullptr);
        if (!box) return nullptr;
        box->set_position({x, FLOOR_Y - 20});
        room_->add_child(box);
        run_frames(2);
        return box;
    }
    // The interact action, seen by the next frame.
    void interact() {
        ff::test::push_key(SDLK_e, true);
        run_frames(1);
        ff::test::push_key(SDLK_e, false);
        run_frames(1);
    }
    // Frames until `box` has spilled all it holds, at most `limit`.
    template <class T>
    bool spilled_all(T* box, int limit = 400) {
        return run_until([box] { return box->is_Open && box->Treasure_Num_created >= box->Treasure_Num; }, limit) &&
               (run_frames(1), true);
    }
    std::vector<String> indexes() const {
        std::vector<String> out;
        for (const Spilled& s : spilled_) out.push_back(s.index);
        return out;
    }
    std::vector<Spilled> spilled_;

private:
    void note(Node* n) {
        if (n->get_parent() != room_ || !dynamic_cast<RigidBody*>(n)) return;
        String index;
        if (auto* item = dynamic_cast<Props_Pick*>(n)) index = item->Prop_Data_Index;
        else if (n->is_in_group("Coin")) index = "R7";
        else return;
        spilled_.push_back({n->get_instance_id(), index, tree().get_frame_count()});
    }
};

}  // namespace ff::game::test

// The weapon room with an awake rat of the real scene at x 300 (or another x), facing the
// player at x 0, whose tree is counted tick by tick (20 a second).
#pragma once

#include "engine/scene/Timer.h"
#include "game/Character/AI/Action_Node/Discover.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Enemy/Enemy_Wolf.h"
#include "tests/game/Character/Enemy_Fixture.h"

namespace ff::game::test {

class TreeTest : public EnemyRoomTest {
protected:
    static constexpr double RAT_X = 300;
    // Far past the sight's reach, on the floor.
    static constexpr double OUT_OF_SIGHT_X = -1500;

    // The rat awake, with `setup` run before it enters; its discovery node found.
    Character_Enemy* watched_rat(const std::function<void(Character_Enemy*)>& setup = {}, double x = RAT_X) {
        rat_ = rat_by_hand(x, [&](Character_Enemy* r) {
            r->Always_Activated = true;
            if (setup) setup(r);
        });
        run_frames(1);
        // None when `setup` grew a tree of its own.
        discover_ = rat_->get_node_as<Discover>("AI/Selector/Sequences/Discover");
        EXPECT_NE(rat_->AI, nullptr);
        // Connected after the root's own tick, so each count sees the tick done.
        if (rat_->AI) rat_->AI->Process_Timer->signal_timeout.connect([this] { ++ticks_; });
        return rat_;
    }
    // Runs until `n` more ticks are done.
    void run_ticks(int n) {
        const int goal = ticks_ + n;
        ASSERT_TRUE(run_until([&] { return ticks_ >= goal; }, 4 * n + 4));
    }
    // Ticks until `done` holds after one, at most `limit`; how many it took (-1: never).
    template <class P>
    int ticks_until(P done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            run_ticks(1);
            if (done()) return i;
        }
        return -1;
    }
    void player_away() { player_->set_global_position({OUT_OF_SIGHT_X, FLOOR_Y}); }
    void player_back() { player_->set_global_position({0, FLOOR_Y}); }
    // A wolf of the real scene awake on the floor at the rat's x, the player away; null when it never lands.
    Enemy_Wolf* standing_wolf() {
        player_away();
        auto* w = SceneRegistry::get().instance_as<Enemy_Wolf>("Character/Enemy/Enemy_Wolf");
        if (!w) return nullptr;
        w->set_position({RAT_X, FLOOR_Y});
        w->Always_Activated = true;
        room_->add_child(w);
        return run_until([w] { return w->on_Floor; }, 30) ? w : nullptr;
    }
    // `T` in the room driving `character`, ready and initialised.
    template <class T>
    T* node_for(Node* character, const String& name = "Node") {
        auto* node = hang_node<T>(room_, name);
        node->Character = character->get_instance_id();
        node->initialize();
        return node;
    }

    Character_Enemy* rat_ = nullptr;
    Discover* discover_ = nullptr;
    int ticks_ = 0;
};

}  // namespace ff::game::test

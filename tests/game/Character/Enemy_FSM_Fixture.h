// The weapon room with state-machine rats of the real scene
// "Character/Enemy/Enemy_Rat_FSM", their values set before the add. The
// player stands at x 0; a rat whose sight is shut patrols without seeing it.
#pragma once

#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy_State_Machine.h"
#include "game/Character/Visual.h"
#include "tests/game/Character/Enemy_Fixture.h"

namespace ff::game::test {

class EnemyFSMTest : public EnemyRoomTest {
protected:
    using FSM = Character_Enemy_State_Machine;
    static constexpr const char* FSM_RAT = "Character/Enemy/Enemy_Rat_FSM";
    static constexpr int ONE_SECOND = 60;

    FSM* fsm_rat(double x, const std::function<void(FSM*)>& setup = {}) {
        auto* e = SceneRegistry::get().instance_as<FSM>(FSM_RAT);
        EXPECT_NE(e, nullptr);
        e->set_position({x, FLOOR_Y});
        if (setup) setup(e);
        room_->add_child(e);
        return e;
    }
    // Awake and settled, its sight shut unless `sees`.
    FSM* awake_rat(double x, bool sees = false, const std::function<void(FSM*)>& setup = {}) {
        FSM* e = fsm_rat(x, setup);
        if (!sees && e->Visual) e->Visual->is_Disabled = true;
        e->activate();
        run_frames(2);
        return e;
    }
    static double timer_left(const FSM* e) { return e->State_Timer->get_time_left(); }
    static bool gun_shown(const FSM* e) {
        auto* gun = object_cast<CanvasItem>(e->Gun);
        return gun && gun->is_visible();
    }
    static bool stars_shown(FSM* e) {
        auto* stars = dynamic_cast<CanvasItem*>(e->get_node_or_null("Dizzy"));
        return stars && stars->is_visible();
    }
};

}  // namespace ff::game::test

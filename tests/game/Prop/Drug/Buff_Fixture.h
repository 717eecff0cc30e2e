// The real player in the motor's room with its head-up display, and buffs
// added as the givers add them: the scene at its path, as a child.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Prop/Drug/Buff_Basic.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"
#include "tests/game/Character/Player_Health_Fixture.h"

namespace ff::game::test {

class BuffTest : public PlayerHealthTest {
protected:
    template <class T = Buff_Basic>
    T* give(const char* path, Node* to = nullptr, int duration = 0) {
        auto* buff = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(buff, nullptr) << path;
        if (!buff) return nullptr;
        if constexpr (std::is_base_of_v<Buff_Basic, T>)
            if (duration > 0) buff->Duration = duration;
        (to ? to : player_)->add_child(buff);
        return buff;
    }
    // Whole seconds of game time at the current time scale.
    void seconds(double s) { run_frames(int(s * 60 / tree().get_time_scale() + 0.5)); }
    int buffs_on(const Node* who) const { return int(who->get("Buff_List").as_array().size()); }
    int icons() const {
        const Node* row = player_->UI ? player_->UI->Buff_UI : nullptr;
        int n = 0;
        if (row)
            for (Node* child : row->get_children()) n += !child->is_queued_for_deletion();
        return n;
    }
};

}  // namespace ff::game::test

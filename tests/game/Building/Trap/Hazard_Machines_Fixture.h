// The hazard machines one at a time in a small room with a floor: each real
// scene placed where a test wants it and powered by a pulse, and a target
// body that counts what the machines do to it.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Machine_Basic.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <vector>

namespace ff::game::test {

// A body of `Camp` that records the hurts and temperature changes it gets.
class Hazard_Target : public KinematicBody {
    FF_CLASS(Hazard_Target, KinematicBody)
public:
    static void bind(ClassInfo& c);
    int Camp = GameData::Ally;
    std::vector<String> hurts;
    int chilled = 0, heated = 0;
    void hurt(int Power, Vector2 Direction, int type, double force);
    void reduce_temperature(int value) { chilled += value; }
    void increase_temperature(int value) { heated += value; }
};

class HazardTest : public MotorTest {
protected:
    void SetUp() override {
        MotorTest::SetUp();
        add_floor();
    }
    // The machine scene `scene` at `at`, ready after a frame.
    template <class T>
    T* place(const String& scene, Vector2 at) {
        auto* machine = SceneRegistry::get().instance_as<T>(scene);
        machine->set_position(at);
        room_->add_child(machine);
        run_frames(1);
        return machine;
    }
    // A power pulse from no cable, as the network's first one arrives.
    template <class T>
    T* powered(const String& scene, Vector2 at) {
        T* machine = place<T>(scene, at);
        machine->recharge(nullptr);
        run_frames(2);
        return machine;
    }
    // A target of `camp` and 24 px square centred at `at`, in `groups`.
    Hazard_Target* target(Vector2 at, const std::vector<const char*>& groups, int camp = GameData::Ally);
};

}  // namespace ff::game::test

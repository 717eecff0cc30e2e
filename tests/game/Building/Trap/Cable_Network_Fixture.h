// The test power network of content/Maps/Cable_Network_Test.json laid in a
// headless room: a generator, a trunk of cables through a machine into a
// branch, one leg to a run end, one to a machine, and a connector whose far
// side is empty; below the generator a run through a lever, a plate, a
// trip-wire, a buzzer, an alarm tower and a jamming tower, on through the
// hazard machines to the door at its end; a lamp and a loudspeaker stand
// apart. Laid in SetUp, before any frame runs.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable.h"
#include "game/Building/Trap/Cable_Branch.h"
#include "game/Building/Trap/Cable_Connector.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Generator.h"
#include "game/Building/Trap/Machine_Basic.h"
#include "tests/game/Character/Motor_Fixture.h"

namespace ff::game::test {

class CableNetworkTest : public MotorTest {
protected:
    static constexpr const char* LAYOUT = "Maps/Cable_Network_Test.json";
    // Every part that shows power, in the order a pulse reaches it.
    static constexpr const char* LIT[] = {"Cable_1", "Cable_2",   "Cable_3", "Machine_1", "Cable_4",
                                          "Cable_5", "Cable_7",   "Cable_6", "Machine_2", "Cable_8"};

    void SetUp() override {
        MotorTest::SetUp();
        Cable_Parts::lay_network(room_, LAYOUT);
    }

    Node* part(const String& name) { return room_->get_node_or_null(name); }
    Cable* cable(int n) { return dynamic_cast<Cable*>(part(cat("Cable_", n))); }
    Generator* generator() { return dynamic_cast<Generator*>(part("Generator")); }
    Cable_Branch* branch() { return dynamic_cast<Cable_Branch*>(part("Cable_Branch")); }
    Cable_Connector* connector() { return dynamic_cast<Cable_Connector*>(part("Cable_Connector")); }
    bool lit(const String& name) {
        Node* p = part(name);
        return p && p->get("Activated").as_bool();
    }
    bool all_lit() {
        for (const char* name : LIT)
            if (!lit(name)) return false;
        return true;
    }
    bool all_dark() {
        for (const char* name : LIT)
            if (lit(name)) return false;
        return true;
    }
    // The generator off before its first pulse: nothing moves unless a test sends it.
    void quiet() {
        run_frames(1);
        generator()->switch_off();
    }
    bool shows_order(Node* p) {
        auto* player = dynamic_cast<AnimationPlayer*>(p->get_node_or_null("AnimationPlayer"));
        return player && player->get_current_animation() == "Pass_Order";
    }
    int64_t ray_queries() { return PhysicsWorld::get(tree()).ray_queries(); }
    template <class T>
    T* machine(const String& name) {
        return dynamic_cast<T*>(part(name));
    }
    // The run below the generator lit down to its last machine.
    bool run_lit() { return lit("Trap_Door01"); }
};

}  // namespace ff::game::test

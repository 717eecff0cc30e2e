// What the interface and the network controls call on the enemies by name:
// every signal and operation is on the class that the scene makes.
#include "engine/scene/SceneRegistry.h"
#include "tests/game/GameFixture.h"

#include <vector>

namespace ff::game::test {
namespace {

// Makes each enemy scene by its registered path and asks the node for signals, methods and
// properties by name. The table gives the names for each scene, and a failed check prints the
// scene with the missing name. Only presence is tested: no method is called and no signal is sent.
class EnemyServicesTest : public GameFixture {
protected:
    // The test makes its own nodes, so the main menu is not started.
    bool start_with_main_menu() const override { return false; }
};

TEST_F(EnemyServicesTest, EverySignalAndOperationTheOtherSystemsCallIsThere) {
    // The three lists are independent: a name can be a signal, a method or both, as attack is for
    // the bat, and an empty list checks nothing.
    struct Row {
        const char* scene;
        std::vector<const char*> signals, methods, properties;
    };
    // These shared lists are used for the Character_Enemy scene alone; the other rows spell out
    // their own names.
    const std::vector<const char*> enemy_signals{"activate",         "deactivate",        "show_discover_mark",
                                                 "show_alert_mark",  "show_feal_mark",    "show_discover_dialogue",
                                                 "show_discover_nothing_dialogue", "show_alert_dialogue",
                                                 "show_exit_alert_dialogue"};
    const std::vector<const char*> enemy_methods{"activate", "deactivate", "Dead", "update_Aim"};
    const std::vector<const char*> enemy_properties{"Network_Control", "Has_Prop_System", "is_Client_Character"};
    const Row rows[] = {
        {"Character/Character_Enemy", enemy_signals, enemy_methods, enemy_properties},
        {"Character/Enemy/Enemy_Wolf", {"real_roll"}, {"roll_dodge"}, {}},
        {"Character/Enemy/Enemy_Bat",
         {"activate", "deactivate", "go_sleep", "awake", "attack"},
         {"activate", "deactivate", "go_sleep", "awake", "attack"},
         {"Network_Control", "Fly_Dir", "Dircetion", "Friction", "is_Falling"}},
        {"Character/Enemy/Ninja_Cat/Ninja_Cat",
         {"change_run_state", "attack", "attack_finish", "generate_sword_spark"},
         {"change_run_state", "attack", "attack_finish", "generate_sword_spark"},
         {}},
        {"Character/Enemy/GreyWolf_Jack/GreyWolf_Jack",
         {"enter_stage_two_begin", "call_paratrooper_support", "interrupt_calling", "inspire", "interrupt_inspire",
          "update_boss_HP", "after_conversation"},
         {"enter_stage_two_begin", "call_paratrooper_support", "interrupt_calling", "inspire", "interrupt_inspire",
          "start_dialogue", "after_conversation"},
         {"NPC_Name", "Has_Option", "Has_Shop", "Skip_Greeting"}},
        {"Character/Enemy/Enemy_Snapping_Turtle", {"turtle_hide", "exit_turtle_hide"}, {"turtle_hide", "exit_turtle_hide"}, {}},
    };
    for (const Row& r : rows) {
        Node* enemy = SceneRegistry::get().instance(r.scene);
        // A missing scene stops the test here, before the checks below use the pointer.
        ASSERT_NE(enemy, nullptr) << r.scene;
        for (const char* s : r.signals) EXPECT_TRUE(enemy->has_signal(s)) << r.scene << " signal " << s;
        for (const char* m : r.methods) EXPECT_TRUE(enemy->has_method(m)) << r.scene << " operation " << m;
        // A property counts as present when its value has a type other than NIL, so the value
        // itself does not matter: false, 0 or an empty string would pass.
        for (const char* p : r.properties) EXPECT_NE(enemy->get(p).type(), Variant::NIL) << r.scene << " value " << p;
        // The node was not added to a tree, so nothing else owns it and it is freed here before
        // the next row.
        enemy->free();
    }
}

}  // namespace
}  // namespace ff::game::test

// The base rules every machine keeps: how it takes power, relays orders and
// ends an outage, its hit bar, and its night tint.
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/CanvasItem.h"
#include "engine/ui/ProgressBar.h"
#include "game/Building/Trap/Machine_Basic.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Maps/Global.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <functional>

namespace ff::game::test {

// A neighbour that notes which network messages reach it.
class Cable_Recorder : public Node {
    FF_CLASS(Cable_Recorder, Node)
public:
    // Registers the three messages machines pass along their cables, so the recorder can stand in
    // for a neighbouring machine.
    static void bind(ClassInfo& c) {
        c.method("recharge", &Cable_Recorder::recharge, CALL_SCRIPT);
        c.method("pass_order", &Cable_Recorder::pass_order, CALL_SCRIPT);
        c.method("power_outage", &Cable_Recorder::power_outage, CALL_SCRIPT);
    }
    std::vector<String> got;
    // The arguments are dropped: the tests check which messages arrive and in what order, not who
    // sent them.
    void recharge(Node*) { got.push_back("recharge"); }
    void pass_order(bool, Node*) { got.push_back("pass_order"); }
    void power_outage() { got.push_back("power_outage"); }
};
FF_IMPLEMENT_CLASS(Cable_Recorder)

namespace {

using Calls = std::vector<String>;

class MachineBasicTest : public MotorTest {
protected:
    // A machine between "A" and "B".
    // `second` "" leaves cable 2 unset; a path to nothing leaves it dangling.
    Machine_Basic* lay(const char* second = "../B") {
        // The neighbours go in before the machine, so "../A" and "../B" already lead somewhere
        // when it enters the tree beside them.
        a_ = room_->add_new<Cable_Recorder>("A");
        b_ = room_->add_new<Cable_Recorder>("B");
        auto* machine = static_cast<Machine_Basic*>(Machine_Basic::build());
        machine->Connected_Cable_1 = "../A";
        machine->Connected_Cable_2 = second;
        room_->add_child(machine);
        run_frames(1);
        return machine;
    }
    Cable_Recorder* a_ = nullptr;
    Cable_Recorder* b_ = nullptr;
};

TEST_F(MachineBasicTest, BaseRules) {
    // Each row performs one action on a freshly laid machine. `to_a` and `to_b` list exactly what
    // the neighbours may receive, so an empty list means that nothing was sent that way.
    struct Row {
        const char* name;
        const char* second;
        std::function<void(Machine_Basic*, Node* a, Node* b)> act;
        bool powered;
        Calls to_a, to_b;
    };
    // Power and orders never go back to the cable they came from, so a message from A appears at B
    // alone. An outage, or an order the machine gives itself, has no such source and goes to both.
    const Row rows[] = {
        {"one cable: powered, passes nothing", "", [](Machine_Basic* m, Node* a, Node*) { m->recharge(a); }, true, {}, {}},
        {"dangling cable 2: powered, passes nothing", "../Gone",
         [](Machine_Basic* m, Node* a, Node*) { m->recharge(a); }, true, {}, {}},
        {"both cables: power from A goes to B", "../B", [](Machine_Basic* m, Node* a, Node*) { m->recharge(a); }, true, {},
         {"recharge"}},
        {"unpowered outage sends nothing", "../B", [](Machine_Basic* m, Node*, Node*) { m->power_outage(); }, false, {}, {}},
        {"powered outage goes both ways", "../B",
         [](Machine_Basic* m, Node*, Node*) {
             // Set by hand instead of through recharge(), which would pass power on and leave an
             // extra "recharge" in a neighbour's list.
             m->Activated = true;
             m->power_outage();
         },
         false, {"power_outage"}, {"power_outage"}},
        {"own order goes out on both cables", "../B", [](Machine_Basic* m, Node*, Node*) { m->pass_order(true, m); },
         false, {"pass_order"}, {"pass_order"}},
        {"order from cable 1 goes to cable 2 only", "../B",
         [](Machine_Basic* m, Node* a, Node*) { m->pass_order(true, a); }, false, {}, {"pass_order"}},
        {"EMP on a powered machine is an outage", "../B",
         [](Machine_Basic* m, Node*, Node*) {
             m->Activated = true;
             m->shut_down();
         },
         false, {"power_outage"}, {"power_outage"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine_Basic* machine = lay(row.second);
        // A new machine starts without power and closed, so the row's action alone accounts for
        // the state checked below.
        EXPECT_FALSE(machine->Activated);
        EXPECT_TRUE(machine->is_Closed);
        row.act(machine, a_, b_);
        EXPECT_EQ(machine->Activated, row.powered);
        // The "Alert" node must be visible exactly when the machine is powered, so one expected
        // value covers both.
        EXPECT_EQ(dynamic_cast<CanvasItem*>(machine->get_node("Alert"))->is_visible(), row.powered);
        EXPECT_EQ(a_->got, row.to_a);
        EXPECT_EQ(b_->got, row.to_b);
        // The next row lays nodes with the same names. The old ones have to be gone by then, or
        // "../A" and "../B" could lead to the wrong recorders.
        for (Node* n : {static_cast<Node*>(machine), static_cast<Node*>(a_), static_cast<Node*>(b_)}) n->queue_free();
        run_frames(1);
    }
}

TEST_F(MachineBasicTest, AHitWhileTheBarShows_RestartsShowFromItsStart) {
    Machine_Basic* machine = lay();
    auto* bar = dynamic_cast<Machine_HP*>(machine->get_node("Machine_HP"));
    auto* show = dynamic_cast<AnimationPlayer*>(bar->get_node("AnimationPlayer"));
    auto* hp = dynamic_cast<ProgressBar*>(bar->get_node("HP_Bar"));
    // The bar starts fully transparent and appears only after a hit.
    EXPECT_EQ(hp->get_modulate().a, 0);
    bar->reduce_HP(1);
    // Thirty frames are half a second, so "show" should be past 0.4 s and still running when the
    // second hit comes.
    run_frames(30);
    ASSERT_EQ(show->get_current_animation(), "show");
    EXPECT_GT(show->get_current_animation_position(), 0.4);
    bar->reduce_HP(1);
    EXPECT_EQ(show->get_current_animation(), "show");
    // No frame runs after the hit, so reduce_HP() itself must rewind the animation. If it merely
    // kept playing, the position would still be above 0.4.
    EXPECT_LT(show->get_current_animation_position(), 0.02);
    // Restarting the animation must not lose a hit: both are taken off the bar. They went to the
    // bar directly, so the machine's own Health is still the full value to compare with.
    EXPECT_EQ(hp->get_value(), machine->Health - 2);
}

TEST_F(MachineBasicTest, AtNightTheSpriteTakesTheNightColour) {
    // Night is set before the machine is laid, so the tint is there from its first frame. It is
    // looked for in the self modulate, which colours the sprite but not its children.
    global().is_Night = true;
    Machine_Basic* machine = lay();
    EXPECT_EQ(dynamic_cast<CanvasItem*>(machine->get_node("Sprite"))->get_self_modulate(), GameData::Night_Color);
}

}  // namespace
}  // namespace ff::game::test

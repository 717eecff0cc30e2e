// The turtle's shell online, over the in-memory transport: the host tells
// every client once of each change, a client's copy changes only on the
// host's word, and a client cannot shut the host's turtle.
#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"

#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of the turtle.
class Turtle_Recorder : public Node {
    FF_CLASS(Turtle_Recorder, Node)
public:
    static void bind(ClassInfo& c) {
        // Both names are registered as calls from the host, so they land here when the host tells
        // a peer about its turtle.
        c.method("turtle_hide", &Turtle_Recorder::turtle_hide, CALL_FROM_HOST);
        c.method("exit_turtle_hide", &Turtle_Recorder::exit_turtle_hide, CALL_FROM_HOST);
    }
    // Calls are kept in order of arrival, so a test can check order and repeats together.
    std::vector<String> got;
    void turtle_hide() { got.push_back("turtle_hide"); }
    void exit_turtle_hide() { got.push_back("exit_turtle_hide"); }
};
FF_IMPLEMENT_CLASS(Turtle_Recorder)

namespace {

using net::MessageKind;
using Actions = Enemy_Snapping_Turtle::Actions;

class TurtleOnlineTest : public NetGameFixture {
protected:
    // A sleeping turtle far from everything, answered on every peer by a recorder.
    Enemy_Snapping_Turtle* lay_turtle() {
        Node* current = global().get_current_scene();
        auto* t = SceneRegistry::get().instance_as<Enemy_Snapping_Turtle>("Character/Enemy/Enemy_Snapping_Turtle");
        if (!current || !t) {
            ADD_FAILURE() << "no scene or no turtle";
            return nullptr;
        }
        for (NetPeer& p : peers) {
            // Each peer gets a root at the path of the current scene and a recorder with the
            // turtle's name, so the turtle's own path leads to the recorder there.
            p.m->dispatcher.add_root(p.m->scene, current->get_path());
            recorders_.push_back(p.m->scene->add_new<Turtle_Recorder>(t->get_name()));
        }
        // Set before the turtle enters the tree, so that it does not act by itself and send
        // changes the test did not ask for.
        t->is_Disabled = true;
        t->set_position({-5000, -5000});
        current->add_child(t);
        run_frames(2);
        return t;
    }
    std::vector<String> sent(int peer) const { return recorders_[peer]->got; }
    std::vector<Turtle_Recorder*> recorders_;
};

TEST_F(TurtleOnlineTest, AsHost_EachChangeIsToldOnceAndAClientsCallIsRefused) {
    start_as_host();
    Enemy_Snapping_Turtle* t = lay_turtle();
    ASSERT_NE(t, nullptr);
    // The peer addresses the real turtle by its path, as a client would. The send itself succeeds;
    // the refusal shows in the unchanged action after a few steps.
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, t->get_path(), "turtle_hide", Array()));
    run_frames(4);
    EXPECT_EQ(t->Current_Action, Actions::Normal) << "a client cannot shut the host's turtle";

    t->turtle_hide();
    // The repeat comes while the shell is still closing, so it is the started action, not the shut
    // shell, that must stop a second message.
    t->turtle_hide();
    // The shell has to be shut before leaving it has an effect, hence the wait.
    ASSERT_TRUE(run_until([t] { return t->in_Turtle_Hide; }, 30));
    t->exit_turtle_hide();
    t->exit_turtle_hide();
    run_frames(3);
    // Four calls give two messages, and both peers must have them in the same order.
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), (std::vector<String>{"turtle_hide", "exit_turtle_hide"}));
}

TEST_F(TurtleOnlineTest, AsClient_TheCopyHidesOnlyOnTheHostsWordAndARepeatDoesNothing) {
    start_as_client();
    Enemy_Snapping_Turtle* t = lay_turtle();
    ASSERT_NE(t, nullptr);
    int hides = 0;
    t->signal_turtle_hide.connect([&] { ++hides; });
    // On a client a direct call changes nothing; the same name sent by the host below does.
    t->turtle_hide();
    EXPECT_EQ(t->Current_Action, Actions::Normal) << "a client's copy waits for the host";
    // Here peer 0 plays the host. The message goes twice, yet the signal must be sent once.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, t->get_path(), "turtle_hide", Array()));
    run_frames(3);
    EXPECT_EQ(t->Current_Action, Actions::in_Turtle_Hide);
    EXPECT_EQ(hides, 1);
    // Neither the local call nor the host's messages may be echoed back.
    EXPECT_TRUE(sent(0).empty()) << "the client tells the host nothing";
}

}  // namespace
}  // namespace ff::game::test

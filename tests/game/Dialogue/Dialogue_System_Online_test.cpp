// A character's timed bubble in an online game: the host's line shows on the
// clients' copies for as long; a client's, or a line out of bounds, is dropped.
#include "engine/core/Log.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/Dialogue_System.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;
constexpr int SECOND = 60;

// Sets a character bubble into the peer fixture's scene, built by hand from its speech parts. A
// test starts this side as host or client and then either reads the messages sent or has the peer
// send one.
class BubbleOnline : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        auto* speaker = scene_->add_new<Node2D>("Speaker");
        bubble_ = new Dialogue_System();
        bubble_->set_name("Dialogue_System");
        Dialogue_System::add_speech_parts(bubble_);
        speaker->add_child(bubble_);
        run_frames(1);
    }
    // Speaks for the other machine: the message names the bubble by its path, and three frames are
    // run so that it arrives and is handled before the caller looks.
    void peer_sends(MessageKind kind, const Array& args) {
        ASSERT_TRUE(peer_->session->send(kind, bubble_->get_path(), "display_dialogue_2", args));
        run_frames(3);
    }
    String shown() const { return bubble_->Dialog_Box->shown_text(); }
    Dialogue_System* bubble_ = nullptr;
};

TEST_F(BubbleOnline, TheHostsTimedLineGoesToTheClients) {
    start(Role::HOST);
    sent_.clear();
    bubble_->display_dialogue_2("K_Bark", 2.5);
    EXPECT_EQ(shown(), "K_Bark");
    const auto it = std::find_if(sent_.begin(), sent_.end(),
                                 [](const net::Message& m) { return m.method == "display_dialogue_2"; });
    ASSERT_NE(it, sent_.end());
    EXPECT_EQ(it->kind, MessageKind::PUPPET);
    EXPECT_EQ(it->path, bubble_->get_path());
    // The seconds travel with the key, so the clients' copies can hide the line by themselves.
    EXPECT_EQ(it->args, (Array{Variant("K_Bark"), Variant(2.5)}));

    // A line a client says for itself stays on the client.
    sent_.clear();
    // The untimed call shows its line here and sends nothing, even on the host.
    bubble_->display_dialogue("K_Conversation");
    EXPECT_TRUE(std::none_of(sent_.begin(), sent_.end(),
                             [](const net::Message& m) { return m.method == "display_dialogue_2"; }));
}

TEST_F(BubbleOnline, AClientShowsTheHostsLineForTheSameSeconds) {
    start(Role::CLIENT);
    peer_sends(MessageKind::PUPPET, Array{Variant("K_Bark"), Variant(2.5)});
    EXPECT_EQ(shown(), "K_Bark");
    // With the three frames of peer_sends this makes at most 123 of the line's 150 frames. The
    // half second after it reaches frame 153, when the line must be gone.
    run_frames(2 * SECOND);
    EXPECT_EQ(shown(), "K_Bark");
    run_frames(SECOND / 2);
    EXPECT_EQ(shown(), "");
}

TEST_F(BubbleOnline, ALineOutOfBoundsOrFromAClientIsDropped) {
    start(Role::CLIENT);
    // One row for each bound: too many seconds, none, a negative number, and a key one character
    // over the limit of 200.
    const Array refused[] = {
        Array{Variant("K_Bark"), Variant(99.0)},
        Array{Variant("K_Bark"), Variant(0.0)},
        Array{Variant("K_Bark"), Variant(-1.0)},
        Array{Variant(String(201, 'a')), Variant(2.0)},
    };
    for (const Array& args : refused) {
        SCOPED_TRACE(args[1].as_float());
        // Cleared for each row, so a refusal logged for an earlier one cannot pass for this one's.
        log().clear();
        peer_sends(MessageKind::PUPPET, args);
        EXPECT_EQ(shown(), "");
        EXPECT_TRUE(log().contains("display_dialogue_2 被拒绝"));
    }
    // The limits themselves still pass.
    peer_sends(MessageKind::PUPPET, Array{Variant(String(200, 'a')), Variant(10.0)});
    EXPECT_EQ(shown(), String(200, 'a'));

    start(Role::HOST);
    // The accepted line has ten seconds to stand, so it is taken down by hand before the host's
    // half starts.
    bubble_->hide_box();
    // On the host a peer's line is dropped under either kind; nothing a client sends may put words
    // into the host's bubble.
    peer_sends(MessageKind::MASTER, Array{Variant("K_Bark"), Variant(2.0)});
    peer_sends(MessageKind::REMOTE, Array{Variant("K_Bark"), Variant(2.0)});
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace ff::game::test

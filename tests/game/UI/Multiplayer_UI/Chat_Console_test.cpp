// The chat online: a typed line goes to the other players once, and another
// player's line shows here white after that player's name, whatever colour
// was sent.
#include "game/UI/Multiplayer_UI/Chat_Console.h"

#include "engine/net/Codec.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/UI/GameUI.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/support/SdlEvents.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

// Stands for a peer's chat box: keeps the lines that reach it.
class PeerChat : public Node {
    // Takes the place of the chat box on a peer's machine, so it has to answer to the same method
    // name and argument types.
    FF_CLASS(PeerChat, Node)
public:
    static void bind(ClassInfo& c) { c.method("show_msg", &PeerChat::show_msg, CALL_REMOTE); }
    Array lines;
    // Each call becomes one text and colour pair, so the size of lines is the number of messages
    // received.
    void show_msg(String text, String color) { lines.push_back(Array{text, color}); }
};
FF_IMPLEMENT_CLASS(PeerChat)

class ChatOnline : public NetGameFixture {
protected:
    // Hosting starts before the level, and the chat box is taken from the level's UI.
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_host();
        global().start_teach_level();
        run_frames(1);
        ASSERT_NE(global().UI, nullptr);
        chat = global().UI->Chat_Console;
        ASSERT_NE(chat, nullptr);
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<PeerChat>("Chat_Console");
            // The recorder is registered under the host chat's own path, so a message addressed to
            // that path finds it. The order matches peers: boxes[i] belongs to peers[i].
            p.m->dispatcher.add_root(rec, chat->get_path());
            boxes.push_back(rec);
        }
    }
    // Puts the text straight into the field and submits it with a real Enter key, then gives the
    // message four frames to travel.
    void type_line(const String& text) {
        chat->show_chat();
        run_frames(2);
        chat->Chat_LineEdit->set_text(text);
        ff::test::push_key(SDLK_RETURN, true);
        ff::test::push_key(SDLK_RETURN, false);
        run_frames(4);
    }
    // Encodes the message by hand and sends it past the chat box, so a peer can claim any colour
    // or argument type.
    void forge_line(NetPeer& from, const Array& args) {
        std::vector<uint8_t> bytes;
        ASSERT_EQ(net::encode_message({net::MessageKind::REMOTE, chat->get_path(), "show_msg", args}, bytes),
                  net::CodecError::NONE);
        ASSERT_TRUE(from.session().transport().send(from.session().host_peer(), net::CHANNEL_RELIABLE, bytes));
        run_frames(4);
    }
    Chat_Console* chat = nullptr;
    std::vector<PeerChat*> boxes;
};

TEST_F(ChatOnline, EnterOnAnEmptyFieldClosesItAndSendsNothing) {
    type_line("");
    EXPECT_FALSE(chat->LineEdit_is_Showed);
    EXPECT_TRUE(chat->lines().empty());
    for (PeerChat* box : boxes) EXPECT_EQ(box->lines.size(), 0);
}

TEST_F(ChatOnline, ATypedLineShowsOnceHereAndReachesEveryOtherPlayerWhite) {
    type_line("集合");
    ASSERT_EQ(chat->lines().size(), 1u);
    EXPECT_EQ(chat->lines().back()->get_text(), "集合");
    // The Variant wrap makes a list with one pair in it, so a line delivered twice would fail the
    // comparison.
    for (PeerChat* box : boxes) EXPECT_EQ(box->lines, (Array{Variant(Array{"集合", "White"})}));
}

TEST_F(ChatOnline, APeersLineNamesItsSenderAndArrivesWhiteWhateverColourItClaims) {
    // The first peer has id 2, and the host looks up the name under the sender's id.
    network().Player_Info.set(2, Dictionary{{"Name", "小红"}});
    forge_line(peers[0], Array{"快跑", "Red"});
    ASSERT_EQ(chat->lines().size(), 1u);
    Label* line = chat->lines().back();
    EXPECT_EQ(line->get_text(), "小红: 快跑");
    EXPECT_EQ(line->get_self_modulate(), Color(1, 1, 1, 1));
    // The host passes it to the third player, and not back to the one who typed it.
    EXPECT_EQ(boxes[1]->lines.size(), 1);
    EXPECT_EQ(boxes[0]->lines.size(), 0);
}

// The number 42 stands where the text belongs, so the call must be dropped before a line is added.
TEST_F(ChatOnline, APeersLineOfTheWrongTypeIsRefused) {
    log().clear();
    forge_line(peers[0], Array{42, "White"});
    EXPECT_TRUE(chat->lines().empty());
}

}  // namespace
}  // namespace ff::game::test

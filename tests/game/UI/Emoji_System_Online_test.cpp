// The bubbles online over the in-memory transport: the host's show on every
// client; a client's own call and an unknown name from the host are dropped.
#include "game/UI/Emoji_System.h"

#include "engine/render/Sprite.h"
#include "tests/game/Network/NetGameFixture.h"

#include <vector>

namespace ff::game::test {
namespace {

using net::MessageKind;

class EmojiOnlineTest : public NetGameFixture {
protected:
    // One bubble in the game's scene and its copy on every peer, by one path.
    void lay_bubbles() {
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        for (NetPeer& p : peers) {
            Emoji_System* copy = Emoji_System::build({0, 0});
            copy->set_name("Bubble");
            p.m->scene->add_child(copy);
            copies.push_back(copy);
            p.m->dispatcher.add_root(p.m->scene, scene->get_path());
        }
        bubble = Emoji_System::build({0, 0});
        bubble->set_name("Bubble");
        scene->add_child(bubble);
        run_frames(2);
    }
    Emoji_System* bubble = nullptr;
    std::vector<Emoji_System*> copies;
};

TEST_F(EmojiOnlineTest, AsHost_TheHostsBubbleShowsOnEveryClient) {
    start_as_host();
    lay_bubbles();
    bubble->show_emoji("Alert");
    run_frames(3);
    for (Emoji_System* copy : copies) {
        EXPECT_EQ(copy->Current_Emoji, "Alert");
        EXPECT_TRUE(copy->bubble()->is_visible());
    }
}

TEST_F(EmojiOnlineTest, AsClient_TheHostsNamesShowAndAnythingElseIsDropped) {
    start_as_client();
    lay_bubbles();
    const String path = bubble->get_path();
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, path, "show_emoji", Array{Variant("Feal")}));
    run_frames(3);
    EXPECT_EQ(bubble->Current_Emoji, "Feal");
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, path, "show_emoji", Array{Variant("Picture/../x")}));
    run_frames(3);
    EXPECT_EQ(bubble->Current_Emoji, "Feal");
    EXPECT_TRUE(log().contains("网络表情名无效"));
    // Another client may not drive the bubbles.
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, path, "show_emoji", Array{Variant("Alert")}));
    run_frames(3);
    EXPECT_EQ(bubble->Current_Emoji, "Feal");
}

}  // namespace
}  // namespace ff::game::test

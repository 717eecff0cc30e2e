// The wolf's roll as the host's control node relays it to a client's copy:
// the host's word rolls it once however often it comes, the other client's
// is refused.
#include "game/Character/Enemy/Enemy_Wolf.h"

#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

class WolfOnlineTest : public NetGameFixture {};

TEST_F(WolfOnlineTest, TheHostsRollReachesTheCopyOnceAndAClientsIsRefused) {
    start_as_client();
    auto* w = lay_in_scene<Enemy_Wolf>("Character/Enemy/Enemy_Wolf");
    ASSERT_NE(w, nullptr);
    int rolls = 0;
    w->signal_real_roll.connect([&] { ++rolls; });
    using K = net::MessageKind;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(peers[0].session().send(K::PUPPET, w->get_path(), "real_roll", Array()));
    run_frames(4);
    EXPECT_TRUE(w->is_Rolling);
    EXPECT_EQ(rolls, 1);
    ASSERT_TRUE(run_until([w] { return !w->is_Rolling; }, Enemy_Wolf::ROLL_FRAMES));
    const int refusals = log().count("拒绝来自");
    ASSERT_TRUE(peers[1].session().send(K::REMOTE, w->get_path(), "real_roll", Array()));
    run_frames(4);
    EXPECT_FALSE(w->is_Rolling);
    EXPECT_EQ(rolls, 1);
    EXPECT_GT(log().count("拒绝来自"), refusals);
}

}  // namespace
}  // namespace ff::game::test

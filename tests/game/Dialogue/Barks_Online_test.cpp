// An enemy's barks through the real enemy scene: no cooldown, the newest
// line standing its two seconds, and online the host's line on the client's
// copy while the voice stays where the bark was said.
#include "game/Dialogue/Enemy_Dialogue_System.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Dialogue/Dialog_Box.h"
#include "tests/game/Dialogue/Bubble_Probe.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;
// Frames in one second, the unit run_frames takes, so 2 * SECOND - 2 is 118 frames.
constexpr int SECOND = 60;
// A voice the game's tables hold.
constexpr uint32_t VOICE = 2187112961u;

// Puts an enemy from its registered scene into the peer fixture's scene and keeps its bubble at
// hand, so a test can emit the enemy's own signals and read what the bubble then shows and plays.
class EnemyBarkTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        enemy_ = dynamic_cast<Node2D*>(SceneRegistry::get().instance("Character/Enemy/Enemy_Wolf"));
        ASSERT_NE(enemy_, nullptr);
        enemy_->set_position({2000, -4000});
        scene_->add_child(enemy_);
        run_frames(1);
        bubble_ = enemy_->get_node_as<Enemy_Dialogue_System>("Enemy_Dialogue_System");
        ASSERT_NE(bubble_, nullptr);
        // voiced() looks for files of this voice, so the bubble has to hold it before the first
        // bark.
        bubble_->Sound_ID = VOICE;
    }
    String said() const { return key_shown(bubble_->Dialog_Box); }
    // A voice's row can hold several files and a bark may play whichever it draws, so a match with
    // one of them is enough.
    bool voiced() const { return files_of(Character_Sound_Rows, VOICE).count(playing(bubble_->Voice_Player)) > 0; }
    Node2D* enemy_ = nullptr;
    Enemy_Dialogue_System* bubble_ = nullptr;
};

// The first bark falls on frame 0, the second on frame 30. The first would have gone at frame 120,
// yet at frame 148 the second still stands, and by frame 151 its own 120 frames have run out.
TEST_F(EnemyBarkTest, DiscoveringTwiceInASecondBarksTwiceTheSecondForTwoSeconds) {
    bubble_->Dialogue_Discover = Array{"K_Enemy_Discover_00"};
    enemy_->emit_signal("show_discover_dialogue");
    EXPECT_EQ(said(), "K_Enemy_Discover_00");
    EXPECT_TRUE(voiced());
    run_frames(SECOND / 2);
    bubble_->Dialogue_Discover = Array{"K_Enemy_Discover_01"};
    enemy_->emit_signal("show_discover_dialogue");
    EXPECT_EQ(said(), "K_Enemy_Discover_01");
    run_frames(2 * SECOND - 2);
    EXPECT_EQ(said(), "K_Enemy_Discover_01");
    run_frames(3);
    EXPECT_EQ(said(), "");
}

TEST_F(EnemyBarkTest, TheQuieterMomentsBarkOneTimeInThree) {
    struct Row {
        const char* signal;
        int odds;
    };
    const Row rows[] = {{"show_discover_dialogue", 1},
                        {"show_discover_nothing_dialogue", 3},
                        {"show_alert_dialogue", 1},
                        {"show_exit_alert_dialogue", 3}};
    constexpr int DRAWS = 3000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.signal);
        int barks = 0;
        for (int i = 0; i < DRAWS; ++i) {
            // Clears the last draw's line, so a shown key can only come from the emit that
            // follows.
            bubble_->hide_box();
            enemy_->emit_signal(row.signal);
            if (!said().empty()) ++barks;
        }
        // At odds of 3 the share must lie between about 0.293 and 0.373, that is 880 to 1120 barks
        // in 3000 draws.
        EXPECT_NEAR(double(barks) / DRAWS, 1.0 / row.odds, 0.04);
    }
}

TEST_F(EnemyBarkTest, TheHostsBarkGoesToTheClientsWithoutItsVoice) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    // Drops what start() sent, so the search below looks at the bark's own messages.
    sent_.clear();
    enemy_->emit_signal("show_alert_dialogue");
    EXPECT_TRUE(bubble_->Dialogue_Enter_Alert.has(Variant(said())));
    EXPECT_TRUE(voiced());
    const auto it = std::find_if(sent_.begin(), sent_.end(),
                                 [](const net::Message& m) { return m.method == "display_dialogue_2"; });
    ASSERT_NE(it, sent_.end());
    EXPECT_EQ(it->kind, MessageKind::PUPPET);
    EXPECT_EQ(it->path, bubble_->get_path());
    // The message carries the key the host drew, so the clients show that line instead of drawing
    // one themselves.
    EXPECT_EQ(it->args, (Array{Variant(said()), Variant(Enemy_Dialogue_System::BARK_SECONDS)}));
}

TEST_F(EnemyBarkTest, TheClientsCopyShowsTheHostsBarkSilently) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, bubble_->get_path(), "display_dialogue_2",
                                     Array{Variant("K_Enemy_Enter_Alert_02"), Variant(2.0)}));
    run_frames(3);
    EXPECT_EQ(said(), "K_Enemy_Enter_Alert_02");
    EXPECT_FALSE(voiced());
    run_frames(2 * SECOND);
    EXPECT_EQ(said(), "");
}

}  // namespace
}  // namespace ff::game::test

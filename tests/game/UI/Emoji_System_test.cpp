/*
 * Checks the bubble over a carrier's head and the floating fight text spawned through it, offline
 * and with real frames. The fixture takes the Emoji_System from its carrier, and the tests call it
 * directly, then run frames so that its timers and fades pass. Times are written in seconds and
 * turned into frames at 60 to the second.
 */
#include "game/UI/Emoji_System.h"

#include "engine/render/Sprite.h"
#include "game/UI/Fight_Information.h"
#include "tests/game/UI/Carrier_Fixture.h"
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {
namespace {

class EmojiTest : public CarrierTest {
protected:
    void SetUp() override {
        CarrierTest::SetUp();
        emoji = carrier->Emoji;
        ASSERT_NE(emoji, nullptr);
    }
    static constexpr int SECOND = 60;
    Emoji_System* emoji = nullptr;
};

TEST_F(EmojiTest, AQuestionASecondAfterAnAlertStaysForOneAndAHalfSecondsFromItsOwnCall) {
    EXPECT_FALSE(emoji->bubble()->is_visible());
    emoji->show_emoji("Alert");
    EXPECT_EQ(emoji->bubble()->get_texture_path(), Emoji_System::emoji_picture("Alert"));
    run_frames(SECOND);
    emoji->show_emoji("Question");
    EXPECT_EQ(emoji->bubble()->get_texture_path(), Emoji_System::emoji_picture("Question"));
    // 60 + 84 = 144 frames have passed since the alert but only 84 since the question, so the
    // bubble is still up only if the second call restarted the time.
    run_frames(int(1.4 * SECOND));
    EXPECT_TRUE(emoji->bubble()->is_visible()) << "the first call's time is over, the second's is not";
    run_frames(int(0.1 * SECOND) + int(Emoji_System::FADE_SECONDS * SECOND) + 4);
    EXPECT_FALSE(emoji->bubble()->is_visible());
}

TEST_F(EmojiTest, AnUnknownNameKeepsTheLastPicture) {
    emoji->show_emoji("Feal");
    emoji->show_emoji("Smile");
    EXPECT_EQ(emoji->bubble()->get_texture_path(), Emoji_System::emoji_picture("Feal"));
    EXPECT_TRUE(emoji->bubble()->is_visible());
}

TEST_F(EmojiTest, AFloatingTextStaysWhereItWasSpawnedWhileItsCarrierWalksAwayAndThenFreesItself) {
    emoji->show_fight_information("K_Backstab");
    auto* info = object_cast<Fight_Information>(emoji->Last_Fight_Information);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(carrier->is_a_parent_of(info));
    EXPECT_EQ(fight_text(carrier), "K_Backstab");
    const Vector2 spawned = info->get_global_position();
    EXPECT_EQ(spawned, emoji->get_global_position());
    carrier->set_global_position(carrier->get_global_position() + Vector2(300, 0));
    run_frames(SECOND / 2);
    // Asserted before info is read again: the text frees itself, and the raw pointer would then
    // dangle.
    ASSERT_TRUE(is_instance_valid(emoji->Last_Fight_Information));
    EXPECT_EQ(info->get_global_position(), spawned);
    run_frames(int(Fight_Information::SHOW_SECONDS * SECOND) + 2);
    EXPECT_FALSE(is_instance_valid(emoji->Last_Fight_Information));
    EXPECT_EQ(fight_text(carrier), "");
}

}  // namespace
}  // namespace ff::game::test

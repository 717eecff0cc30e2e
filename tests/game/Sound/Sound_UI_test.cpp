// The audio service's first form: empty tables, so every id is silent; an
// unknown id is said once in the log, 0 and the stop id not at all.
#include "engine/audio/Fnv.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

class SoundUiTest : public GameFixture {};

TEST_F(SoundUiTest, SetsItselfAsGlobalsSoundService) { EXPECT_EQ(global().Sound_UI, &sound_ui()); }

TEST_F(SoundUiTest, UnknownIdsAreSilentWithOneLogLineEach) {
    using Play = void (SoundUi::*)(uint32_t);
    const Play plays[] = {&SoundUi::play_BGM, &SoundUi::play_AMB, &SoundUi::play_UI_sound};
    log().clear();
    for (Play play : plays) {
        for (int i = 0; i < 3; ++i) {
            (sound_ui().*play)(SOUND_ID_NONE);
            (sound_ui().*play)(SOUND_ID_STOP);
        }
    }
    EXPECT_TRUE(log().lines().empty());

    constexpr uint32_t GAME_OVER_MUSIC = 3845049109u;
    constexpr uint32_t INTELLIGENCE_SCREEN = 3719107658u;
    for (int i = 0; i < 5; ++i) {
        sound_ui().play_BGM(GAME_OVER_MUSIC);
        sound_ui().play_UI_sound(INTELLIGENCE_SCREEN);
        sound_ui().call("play_AMB", Array{int64_t(GAME_OVER_MUSIC)});
    }
    EXPECT_EQ(log().count("声音编号不在"), 2);
    EXPECT_EQ(log().count("3845049109"), 1);
    EXPECT_EQ(log().count("3719107658"), 1);
    run_frames(2);  // and the game goes on
}

}  // namespace
}  // namespace ff::game::test

// The audio service: its players, the volume law, and ids no table holds.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/Volume.h"
#include "game/Game.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

class SoundUiTest : public GameFixture {};

// Every level the effects setting drives, and the music's.
std::vector<double> sfx_levels(const SoundUi& s) {
    std::vector<double> out;
    for (const AudioStreamPlayer* p : s.StreamPlayer_List) out.push_back(p->get_volume_db());
    out.push_back(s.AMB_Player->get_volume_db());
    return out;
}

TEST_F(SoundUiTest, SetsItselfAsGlobalsSoundService) { EXPECT_EQ(global().Sound_UI, &sound_ui()); }

TEST_F(SoundUiTest, HasThreeInterfacePlayersAMusicAndAnAmbiencePlayer) {
    SoundUi& s = sound_ui();
    ASSERT_EQ(s.StreamPlayer_List.size(), 3u);
    for (AudioStreamPlayer* p : s.StreamPlayer_List) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->get_parent(), &s);
    }
    ASSERT_NE(s.BGM_Player, nullptr);
    ASSERT_NE(s.AMB_Player, nullptr);
    EXPECT_NE(s.BGM_Player, s.AMB_Player);
}

TEST_F(SoundUiTest, EffectsVolumeSetsInterfaceAndAmbienceAndMusicVolumeOnlyMusic) {
    SoundUi& s = sound_ui();
    struct Case {
        double value, db;
    };
    // Applied as it stands, also outside 0..100.
    const Case cases[] = {{0, -60}, {50, -30}, {100, 0}, {25, -45}, {120, 12}};
    for (const Case& c : cases) {
        s.set_BGM_Volume(100);
        s.set_SFX_Volume(c.value);
        for (double db : sfx_levels(s)) EXPECT_DOUBLE_EQ(db, c.db) << c.value;
        EXPECT_DOUBLE_EQ(s.BGM_Player->get_volume_db(), 0.0) << "the effects setting moved the music";

        s.set_SFX_Volume(100);
        s.set_BGM_Volume(c.value);
        EXPECT_DOUBLE_EQ(s.BGM_Player->get_volume_db(), c.db) << c.value;
        for (double db : sfx_levels(s)) EXPECT_DOUBLE_EQ(db, 0.0) << "the music setting moved an effect";
    }
    // By name too, as the options screen calls it.
    s.call("set_SFX_Volume", Array{50.0});
    EXPECT_DOUBLE_EQ(s.AMB_Player->get_volume_db(), -30.0);
}

// The service starts after Global has read the settings, and takes them.
class SoundUiStart : public ff::test::Headless {};

TEST_F(SoundUiStart, AppliesGlobalsVolumesWhenItStarts) {
    register_scenes();
    auto* global = new Global();
    tree().add_autoload(global);
    global->Current_SFX_Volume = 20;
    global->Current_BGM_Volume = 50;
    auto* sound = new SoundUi();
    tree().add_autoload(sound);
    EXPECT_EQ(global->Sound_UI, sound);
    for (double db : sfx_levels(*sound)) EXPECT_DOUBLE_EQ(db, volume_db_from_setting(20));
    EXPECT_DOUBLE_EQ(sound->BGM_Player->get_volume_db(), -30.0);
    run_frames(1);
}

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

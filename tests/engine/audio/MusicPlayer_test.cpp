/*
 * Checks how a music player changes tracks by running an incoming and an outgoing playback side by
 * side. The fixture loads two looping three-second streams, so a track does not run out during a
 * test. Tests start tracks with play, step frames to move the fade, then read fade, gain and the
 * server's channel count.
 */
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Volume.h"
#include "tests/engine/audio/AudioFixture.h"

namespace ff::test {
namespace {

class MusicTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        a = load_audio_stream(make_wave("Sound/mus_a.wav", 3.0), true);
        b = load_audio_stream(make_wave("Sound/mus_b.wav", 3.0), true);
        music = root()->add_new<MusicPlayer>("Music");
    }
    AudioStreamRef a, b;
    MusicPlayer* music = nullptr;
};

TEST_F(MusicTest, ACrossFadeRunsBothTracksThenOnlyTheNewOne) {
    music->play(a);
    EXPECT_EQ(music->get_stream(), a);
    EXPECT_DOUBLE_EQ(music->get_current_playback().get_gain(), 1.0);
    run_frames(10);

    music->play(b, 0.5);
    EXPECT_EQ(music->get_stream(), b);
    EXPECT_TRUE(music->is_fading_out());
    EXPECT_EQ(server().channels_in_use(), 2);
    run_frames(15);
    // 15 of the fade's 30 steps are done.
    EXPECT_NEAR(music->get_current_playback().get_fade(), 0.5, 1e-9);
    run_frames(15);
    EXPECT_FALSE(music->is_fading_out());
    EXPECT_DOUBLE_EQ(music->get_current_playback().get_fade(), 1.0);
    EXPECT_EQ(server().channels_in_use(), 1);
    // This is the new track's own clock: 30 steps since its play, without the old track's 10.
    EXPECT_NEAR(music->get_playback_position(), 0.5, 1e-9);
}

TEST_F(MusicTest, AChangeDuringAFadeNeverNeedsAThirdChannel) {
    music->play(a);
    music->play(b, 1.0);
    run_frames(10);
    // Two tracks are sounding here, 10 steps into a 60-step fade, so one must give up its channel
    // to the newcomer.
    music->play(a, 1.0);
    EXPECT_EQ(server().channels_in_use(), 2);
    EXPECT_EQ(music->get_stream(), a);
    EXPECT_TRUE(music->is_fading_out());
    run_frames(60);
    EXPECT_FALSE(music->is_fading_out());
    EXPECT_EQ(server().channels_in_use(), 1);
}

TEST_F(MusicTest, StopFadesOutAndTheBusAndVolumeApply) {
    server().set_bus_volume_db("Music", -20.0);
    music->set_volume_db(-6.0);
    music->play(a);
    // Decibels add where gains multiply: -20 on the bus and -6 on the player make -26.
    EXPECT_NEAR(music->get_current_playback().get_gain(), db_to_linear(-26.0), 1e-12);
    music->stop(0.5);
    // The player counts as stopped at once, though its channel stays taken until the fade ends.
    EXPECT_FALSE(music->is_playing());
    EXPECT_TRUE(music->is_fading_out());
    run_frames(30);
    EXPECT_FALSE(music->is_fading_out());
    EXPECT_EQ(server().channels_in_use(), 0);
    music->play(b);
    music->stop();
    EXPECT_EQ(server().channels_in_use(), 0);
}

}  // namespace
}  // namespace ff::test

#include <limits>

namespace ff::test {
namespace {

// A fade time that is no time at all switches at once, whatever its form.
TEST_F(MusicTest, ANanOrNegativeFadeSwitchesAtOnce) {
    // NaN fails every ordered comparison, so a check like fade <= 0 alone would let it through.
    for (double fade : {std::numeric_limits<double>::quiet_NaN(), -1.0, 0.0}) {
        music->play(a);
        music->play(b, fade);
        EXPECT_FALSE(music->is_fading_out()) << fade;
        EXPECT_EQ(server().channels_in_use(), 1) << fade;
        EXPECT_DOUBLE_EQ(music->get_current_playback().get_gain(), 1.0) << fade;
        music->stop(fade);
        EXPECT_EQ(server().channels_in_use(), 0) << fade;
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::test

/*
 * Tests the audio server from its arithmetic down to the bytes it sends to the device. Plain tests
 * cover the id hash and the volume law, BusTest compares each player's computed gain with the
 * volume held by SDL_mixer, and DiskDriverTest has SDL write its output to a file and reads the
 * samples back. The driver is chosen through environment variables that SDL reads on opening, so
 * tests that change it close the server first and put the dummy driver back.
 */
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/FineGain.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/Volume.h"
#include "tests/engine/audio/AudioFixture.h"

#include <SDL_mixer.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>
#include <limits>

namespace ff::test {
namespace {

// Checked at compile time: a state named "none" in a table gets the same id as the stop event.
static_assert(fnv1_32("none") == SOUND_ID_STOP);

TEST(Fnv1, MatchesPublishedValuesAndTheGamesIds) {
    struct Case {
        const char* name;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 2166136261u},           // the offset basis
        {"a", 0x050c5d7eu},          // published FNV-1 32 test vectors
        {"foobar", 0x31f0b262u},
        {"none", 748895195u},        // the stop id
        {"NONE", 748895195u},        // names are lowered first
        {"play_sfx_bdaction_throw_general", 556613458u},
        {"play_sfx_weap_grenade_explode", 2110446692u},
        {"amb_city", 4059359267u},
    };
    for (const Case& c : cases) EXPECT_EQ(fnv1_32(c.name), c.hash) << '"' << c.name << '"';
}

// The law is -60 + 0.6 × setting in decibels, so 50 gives -30 and 120 gives +12. A linear gain is
// 10^(dB / 20), so -20 dB gives 0.1.
TEST(VolumeLaw, SettingToDecibelsToMixerVolume) {
    struct Case {
        double setting, db;
    };
    // Unclamped: values outside 0..100 from a settings file go through as they are.
    for (const Case& c : {Case{0, -60}, Case{50, -30}, Case{100, 0}, Case{120, 12}, Case{-10, -66}})
        EXPECT_DOUBLE_EQ(volume_db_from_setting(c.setting), c.db) << c.setting;
    EXPECT_DOUBLE_EQ(db_to_linear(0), 1.0);
    EXPECT_NEAR(db_to_linear(-20), 0.1, 1e-12);
    EXPECT_NEAR(db_to_linear(-60), 0.001, 1e-12);
    struct Level {
        double linear;
        int volume;
        float fine;
    };
    // The mixer takes whole volumes from 0 to 128. At -60 dB the exact value is 0.001 × 128 =
    // 0.128, too small for a whole step, so the volume is held at 1 and `fine` carries the 0.128.
    // From 0.5, which is 64, upward the volume does it alone and `fine` stays 1.
    const Level levels[] = {
        {1.0, MIX_MAX_VOLUME, 1.0f},
        {0.5, 64, 1.0f},
        {4.0, MIX_MAX_VOLUME, 1.0f},  // a boost cannot pass the mixer's top
        {-1.0, 0, 1.0f},
        {std::numeric_limits<double>::quiet_NaN(), 0, 1.0f},
        {db_to_linear(-60), 1, float(db_to_linear(-60) * MIX_MAX_VOLUME)},  // very quiet, not muted
    };
    for (const Level& c : levels) {
        const MixLevel level = split_mix_level(c.linear);
        EXPECT_EQ(level.volume, c.volume) << c.linear;
        EXPECT_NEAR(level.fine, c.fine, 1e-6) << c.linear;
    }
}

class BusTest : public AudioTest {
protected:
    // Returns a player that is already playing, unless the pool was full. The tree owns it, so
    // tests don't free it.
    AudioStreamPlayer* player(const String& bus, double volume_db = 0) {
        auto* p = root()->add_new<AudioStreamPlayer>("P");
        p->set_stream(load_audio_stream(make_wave("Sound/tone.wav", 1.0)));
        p->set_bus(bus);
        p->set_volume_db(volume_db);
        p->play();
        return p;
    }
    // What the mixer was told for the player's channel.
    static int mixer_volume(const AudioStreamPlayer* p) { return Mix_Volume(p->get_playback().get_channel(), -1); }
};

TEST_F(BusTest, BusLevelsReachPlayersMadeBeforeAndAfterTheChange) {
    // The volumes are read from real mixer channels below, which need an open device.
    ASSERT_TRUE(server().has_device());
    AudioStreamPlayer* before = player("SFX", -6.0);
    AudioStreamPlayer* music = player("Music");
    EXPECT_NEAR(before->get_playback().get_gain(), db_to_linear(-6.0), 1e-12);

    server().set_bus_volume_db("SFX", -14.0);
    AudioStreamPlayer* after = player("SFX");
    // Decibels add up along the chain: the player's -6 and the bus's -14 give -20. `after` has no
    // level of its own and gets -14.
    EXPECT_NEAR(before->get_playback().get_gain(), db_to_linear(-20.0), 1e-12);
    EXPECT_NEAR(after->get_playback().get_gain(), db_to_linear(-14.0), 1e-12);
    EXPECT_DOUBLE_EQ(music->get_playback().get_gain(), 1.0);
    EXPECT_EQ(mixer_volume(before), split_mix_level(db_to_linear(-20.0)).volume);

    server().set_bus_volume_db("Master", -6.0);
    // The master comes on top of every bus: -14 - 6 = -20 for `after`, and 0 - 6 = -6 for the
    // music.
    EXPECT_NEAR(after->get_playback().get_gain(), db_to_linear(-20.0), 1e-12);
    EXPECT_NEAR(music->get_playback().get_gain(), db_to_linear(-6.0), 1e-12);
    EXPECT_EQ(mixer_volume(music), split_mix_level(db_to_linear(-6.0)).volume);

    server().set_bus_mute("SFX", true);
    EXPECT_EQ(before->get_playback().get_gain(), 0.0);
    EXPECT_EQ(mixer_volume(after), 0);
    EXPECT_GT(mixer_volume(music), 0);
    EXPECT_TRUE(before->is_playing());  // muted still plays on its clock

    server().set_bus_mute("SFX", false);
    // Muting leaves the bus level in place, so unmuting brings back -14 with the master's -6.
    EXPECT_EQ(mixer_volume(after), split_mix_level(db_to_linear(-20.0)).volume);
}

TEST_F(BusTest, AnUnknownBusIsLoggedAndCountsAsTheMaster) {
    server().set_bus_volume_db("Master", -10.0);
    AudioStreamPlayer* p = player("Voices");
    EXPECT_TRUE(log().contains("Voices"));
    // The master's -10 counts once. Applied both as the bus and as the master it would give -20.
    EXPECT_NEAR(p->get_playback().get_gain(), db_to_linear(-10.0), 1e-12);
    server().set_bus_volume_db("Voices", 3.0);
    // Setting a level on the unknown name must not reach the master that stands in for it.
    EXPECT_NEAR(p->get_playback().get_gain(), db_to_linear(-10.0), 1e-12);
}

TEST_F(BusTest, AFullPoolDropsTheNewSoundAndLogsOnce) {
    std::vector<AudioStreamPlayer*> all;
    for (int i = 0; i < AudioServer::CHANNELS; ++i) all.push_back(player("SFX"));
    EXPECT_EQ(server().channels_in_use(), AudioServer::CHANNELS);
    for (AudioStreamPlayer* p : all) EXPECT_TRUE(p->is_playing());

    AudioStreamPlayer* dropped = player("SFX");
    AudioStreamPlayer* dropped2 = player("SFX");
    EXPECT_FALSE(dropped->is_playing());
    EXPECT_FALSE(dropped2->is_playing());
    // Two sounds were dropped but one line is logged, so a busy scene doesn't flood the log.
    EXPECT_EQ(log().count("混音通道已用完"), 1);

    all[3]->stop();  // gives its channel back
    // The refused player kept its stream and bus, so a plain play() is enough once a channel is
    // free.
    dropped->play();
    EXPECT_TRUE(dropped->is_playing());
    EXPECT_EQ(server().channels_in_use(), AudioServer::CHANNELS);
}

// A machine with no sound device: everything keeps its state as if it played.
TEST_F(BusTest, WithoutADeviceTheGameRunsSilentOnTheSameClock) {
    // The server must be closed first, since the driver name is read when the device is opened.
    server().close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(server().open());
    // Put back at once, before any check, because the variable belongs to the whole process and
    // later tests open the dummy driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // open() reports the failure by returning false, yet the server counts as open and goes on
    // handing out channels.
    EXPECT_TRUE(server().is_open());
    EXPECT_FALSE(server().has_device());
    EXPECT_EQ(log().count("无法打开音频设备"), 1);

    AudioStreamPlayer* p = player("SFX", -6.0);
    EXPECT_NEAR(p->get_stream()->get_length(), 1.0, 1e-4);  // measured from the file alone
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(server().channels_in_use(), 1);
    int finished = 0;
    p->signal_finished.connect([&] { ++finished; });
    // The wave is 1 s, or 60 frames: it still plays after 59 and ends on the next, with one
    // finished signal.
    run_frames(59);
    EXPECT_TRUE(p->is_playing());
    run_frames(1);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(server().channels_in_use(), 0);
}

}  // namespace
}  // namespace ff::test

namespace ff::test {
namespace {

// What reaches the device, through SDL's driver that writes its output to a file.
class DiskDriverTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The base SetUp opened the dummy driver. Both variables must be set before the server
        // opens again on the file.
        server().close();
        out_ = user_dir() / "mixed.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        server().open();
    }
    void TearDown() override {
        // The base closes the server first, so the file is no longer being written when the driver
        // is switched back.
        AudioTest::TearDown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // The output once it holds at least `bytes`; waits for the mixer's thread, at most 3 s.
    std::string output_of(size_t bytes) {
        // 300 rounds of 10 ms make the 3 s. The whole file is read again each round, and the
        // result is shorter than asked when time runs out, so callers check its size.
        std::string data;
        for (int i = 0; i < 300 && data.size() < bytes; ++i) {
            SDL_Delay(10);
            std::ifstream in(out_, std::ios::binary);
            data.assign(std::istreambuf_iterator<char>(in), {});
        }
        return data;
    }
    static bool silent(std::string_view bytes) {
        // In signed 16-bit output silence is zero, so every byte of it is zero.
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
    }
    std::filesystem::path out_;
};

TEST_F(DiskDriverTest, APlayingSoundReachesTheDeviceAndAMutedBusKeepsItOut) {
    ASSERT_TRUE(server().has_device()) << "SDL's disk audio driver is not available";
    // Muted before the sound starts, so no audible sample can slip into the file.
    server().set_bus_mute("SFX", true);
    auto* p = root()->add_new<AudioStreamPlayer>("P");
    p->set_stream(load_audio_stream(make_wave("Sound/loud.wav", 3.0)));
    p->set_bus("SFX");
    p->play();
    const std::string muted = output_of(16384);
    ASSERT_GE(muted.size(), 16384u);
    EXPECT_TRUE(silent(muted));

    server().set_bus_mute("SFX", false);
    const std::string heard = output_of(muted.size() + 65536);
    ASSERT_GE(heard.size(), muted.size() + 65536);
    // Only the part after the muted stretch is searched, and one non-zero byte is enough: buffers
    // mixed before the unmute may still open it with silence.
    EXPECT_FALSE(silent(std::string_view(heard).substr(muted.size())));
}

// The volume law's bottom, -60 dB, is faint on the device but not silence.
TEST_F(DiskDriverTest, TheQuietestSettingIsStillHeard) {
    ASSERT_TRUE(server().has_device()) << "SDL's disk audio driver is not available";
    auto* p = root()->add_new<AudioStreamPlayer>("P");
    p->set_stream(load_audio_stream(make_wave("Sound/quiet.wav", 3.0)));
    p->set_volume_db(volume_db_from_setting(0));
    p->play();
    // Waiting for the first byte shows that the mixer is writing. What is already in the file is
    // then left out of the peak.
    const size_t before = output_of(1).size();
    const std::string out = output_of(before + 65536);
    ASSERT_GE(out.size(), before + 65536);
    int peak = 0;
    for (size_t i = before; i + 2 <= out.size(); i += 2) {
        int16_t v;
        // memcpy, because the bytes of a string needn't be aligned for an int16_t.
        std::memcpy(&v, out.data() + i, 2);
        peak = std::max(peak, std::abs(int(v)));
    }
    EXPECT_GT(peak, 0);
    // Full scale is 32767, and a thousandth of it is about 33, well under the limit.
    EXPECT_LT(peak, 200);  // a full-scale wave at a thousandth
}

}  // namespace
}  // namespace ff::test

#include "engine/audio/AudioStreamPlayer2D.h"

#include <cstring>

namespace ff::test {
namespace {

// Left and right of the device's 16-bit stereo output, each summed as loudness.
struct Sides {
    long long left = 0, right = 0;
};
// Each step is one stereo frame of 4 bytes, left sample first, and an incomplete frame at the end
// is ignored. The bytes must start on a frame boundary: two bytes off would swap the sides.
Sides sides_of(std::string_view bytes) {
    Sides s;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        int16_t l, r;
        std::memcpy(&l, bytes.data() + i, 2);
        std::memcpy(&r, bytes.data() + i + 2, 2);
        s.left += std::abs(l);
        s.right += std::abs(r);
    }
    return s;
}

// A sound past either edge of the view is heard on that side only, also when
// a loop started part-way comes round to its start on a fresh mix.
TEST_F(DiskDriverTest, ASoundPastTheEdgeOfTheViewIsHeardOnThatSideOnly) {
    ASSERT_TRUE(server().has_device()) << "SDL's disk audio driver is not available";
    struct Case {
        double x;
        bool loop;
        double from;
    };
    make_wave("Sound/edge.wav", 0.5);
    // The view's centre is x = 640, so the sounds sit at -260 and 1540. Each side is tried once
    // from the start and once as a loop from 0.4 s.
    for (const Case& c : {Case{640 - 900, false, 0.0}, Case{640 + 900, false, 0.0}, Case{640 - 900, true, 0.4}, Case{640 + 900, true, 0.4}}) {
        auto* p = root()->add_new<AudioStreamPlayer2D>("Edge");
        p->set_stream(load_audio_stream("Sound/edge.wav", c.loop));
        p->set_position({c.x, 360});
        const size_t before = output_of(1).size();
        p->play(c.from);
        // From 0.4 s the 0.5 s wave has 0.1 s left, or 6 frames, so 12 frames take the loop past
        // its start.
        run_frames(12);  // a loop from 0.4 s has come round
        const std::string out = output_of(before + 65536);
        ASSERT_GE(out.size(), before + 65536);
        const Sides s = sides_of(std::string_view(out).substr(before));
        const bool right = c.x > 640;
        EXPECT_GT(right ? s.right : s.left, 0) << c.x;
        // The far side must be exactly zero: one buffer mixed without the panning would already
        // show.
        EXPECT_EQ(right ? s.left : s.right, 0) << c.x << (c.loop ? " loop" : "");
        p->free();
        // 16384 bytes are 4096 stereo frames. Without the wait, the tail of this sound could land
        // in the next case's output and count on the wrong side.
        output_of(out.size() + 16384);  // what was mixed before the stop has gone out
    }
}

}  // namespace
}  // namespace ff::test

/*
 * Steps stream players through a scene frame by frame and checks their clock, their finished
 * signal and the mixer channels they take. The player fixture's helper writes a wave file, loads
 * it, gives it to a new node and hooks the signal to a shared counter; a test then plays, runs
 * frames and reads the counter. The positional fixture starts its node at a given point, and its
 * tests read gain and pan from the playback handle. Damaged wave files at the end take the same
 * path twice, with a sound device and without one.
 */
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/render/Camera2D.h"
#include "tests/engine/audio/AudioFixture.h"

#include <SDL_mixer.h>

namespace ff::test {
namespace {

class PlayerTest : public AudioTest {
protected:
    // Each call writes the same path, and a stream is decoded once per path, so keep to one length
    // within a test.
    AudioStreamPlayer* player(double seconds, bool loop = false) {
        auto* p = root()->add_new<AudioStreamPlayer>("P");
        p->set_stream(load_audio_stream(make_wave("Sound/half.wav", seconds), loop));
        p->signal_finished.connect([this] { ++finished; });
        return p;
    }
    // Shared by all players of a test: with two of them it counts the ends of both.
    int finished = 0;
};

TEST_F(PlayerTest, PlaysForTheStreamsLengthThenFinishesOnce) {
    AudioStreamPlayer* p = player(0.5);
    EXPECT_NEAR(p->get_stream()->get_length(), 0.5, 1e-4);
    p->play();
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(server().channels_in_use(), 1);
    // 15 steps make 0.25 s. The 14 after them reach 29/60 = 0.483 s, one step short of the end.
    run_frames(15);
    EXPECT_NEAR(p->get_playback_position(), 0.25, 1e-9);
    run_frames(14);
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(finished, 0);
    run_frames(1);  // 30 steps of 1/60 s
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(server().channels_in_use(), 0);
    // A finished player reads position 0, not the stream's length.
    EXPECT_EQ(p->get_playback_position(), 0.0);
    // A further second shows that the end is not reported twice.
    run_frames(60);
    EXPECT_EQ(finished, 1);
}

// The clock is real time: bullet time does not stretch a sound.
TEST_F(PlayerTest, TheClockIgnoresTimeScale) {
    AudioStreamPlayer* p = player(0.5);
    p->play();
    tree().set_time_scale(0.25);
    // At a scale of 0.25 these frames are 0.125 s of game time, yet the 0.5 s sound has ended.
    run_frames(30);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(finished, 1);
}

// The pause holds a sound whose node it stops, in the mixer too, and lets one
// that processes while paused (the interface's) play on.
TEST_F(PlayerTest, ThePauseHoldsWhatItStopsAndNothingElse) {
    AudioStreamPlayer* held = player(0.5);
    AudioStreamPlayer* menu = player(0.5);
    menu->set_pause_mode(Node::PAUSE_MODE_PROCESS);
    held->play();
    menu->play();
    run_frames(10);
    tree().set_pause(true);
    // The menu player comes to 50 steps, past its 30, while the held one stays at step 10.
    run_frames(40);
    EXPECT_TRUE(held->is_playing());
    EXPECT_NEAR(held->get_playback_position(), 10.0 / 60, 1e-9);
    if (server().has_device()) {
        EXPECT_EQ(Mix_Paused(held->get_playback().get_channel()), 1);
    }
    EXPECT_FALSE(menu->is_playing());
    EXPECT_EQ(finished, 1);
    tree().set_pause(false);
    // Lets the held player resume. This frame is its 11th step, so the 19 below bring it to 30.
    run_frames(1);
    if (server().has_device()) {
        EXPECT_EQ(Mix_Paused(held->get_playback().get_channel()), 0);
    }
    run_frames(19);
    EXPECT_FALSE(held->is_playing());
    EXPECT_EQ(finished, 2);
}

TEST_F(PlayerTest, ALoopingStreamNeverFinishesAndItsPositionWraps) {
    AudioStreamPlayer* p = player(0.5, true);
    p->play();
    // 45 steps are 0.75 s, which wraps to 0.25. The 300 below add 5 s, ten whole loops.
    run_frames(45);
    EXPECT_TRUE(p->is_playing());
    EXPECT_NEAR(p->get_playback_position(), 0.25, 1e-6);
    run_frames(300);
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Mix_Playing(p->get_playback().get_channel()), 1);

    p->play(0.4);  // the rest of the stream, then the loop from its start
    run_frames(10);
    // 0.4 + 0.1667 - 0.5 = 0.0667 s: the position folds back once it passes the end.
    EXPECT_NEAR(p->get_playback_position(), 0.4 + 10 / 60.0 - 0.5, 1e-6);
    EXPECT_EQ(Mix_Playing(p->get_playback().get_channel()), 1);
    EXPECT_EQ(server().channels_in_use(), 1);
}

TEST_F(PlayerTest, PlayFromAnOffsetEndsSoonerAndPlayAgainRestarts) {
    AudioStreamPlayer* p = player(0.5);
    p->play(0.25);
    EXPECT_NEAR(p->get_playback_position(), 0.25, 1e-9);
    EXPECT_EQ(Mix_Playing(p->get_playback().get_channel()), 1);
    // 0.25 s plus 14 steps is 0.483 s, just short of the end, so the restart comes before any
    // finish.
    run_frames(14);
    p->play();  // restart from the beginning, same channel count
    EXPECT_EQ(server().channels_in_use(), 1);
    run_frames(29);
    EXPECT_TRUE(p->is_playing());
    run_frames(1);
    // One finish in all: the restart emitted nothing for the run it cut off.
    EXPECT_EQ(finished, 1);

    p->play(5.0);  // past the end: nothing to hear, done at the next step
    run_frames(1);
    EXPECT_EQ(finished, 2);
}

TEST_F(PlayerTest, LeavingTheTreeStopsWithoutFinishing) {
    AudioStreamPlayer* p = player(0.5);
    p->play();
    run_frames(5);
    // The node leaves the tree alive, and the test deletes it at the end.
    root()->remove_child(p);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(server().channels_in_use(), 0);
    run_frames(60);
    EXPECT_EQ(finished, 0);
    p->play();  // outside the tree nothing plays
    EXPECT_FALSE(p->is_playing());
    delete p;
}

TEST_F(PlayerTest, AutoplayStartsOnEnteringTheTree) {
    auto* p = new AudioStreamPlayer("Auto");
    p->set_stream(load_audio_stream(make_wave("Sound/a.wav", 0.1)));
    p->autoplay = true;
    EXPECT_FALSE(p->is_playing());
    // Entering the tree is what starts it; setting the flag above did not.
    root()->add_child(p);
    EXPECT_TRUE(p->is_playing());
}

TEST_F(PlayerTest, AMissingFileLogsOnceAndPlaysNothing) {
    AudioStreamRef a = load_audio_stream("Sound/nowhere.wav");
    AudioStreamRef b = load_audio_stream("Sound/nowhere.wav", true);
    write_content("Sound/broken.wav", "RIFF but not a wave");
    AudioStreamRef c = load_audio_stream("Sound/broken.wav");
    // Two loads of the missing path, with different loop flags, share one log line.
    EXPECT_EQ(log().count("Sound/nowhere.wav"), 1);
    EXPECT_EQ(log().count("Sound/broken.wav"), 1);
    // A failed load still gives an object that can be asked and played, so these calls need no
    // null check.
    for (const AudioStreamRef& s : {a, b, c}) {
        EXPECT_TRUE(s->is_silent());
        EXPECT_EQ(s->get_chunk(), nullptr);
    }
    auto* p = root()->add_new<AudioStreamPlayer>("P");
    p->signal_finished.connect([this] { ++finished; });
    p->set_stream(a);
    p->play();
    EXPECT_EQ(server().channels_in_use(), 0);
    run_frames(1);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(finished, 1);  // a caller waiting for the end is not left hanging
}

TEST_F(PlayerTest, AStreamIsDecodedOncePerPath) {
    make_wave("Sound/once.wav", 0.2);
    AudioStreamRef a = load_audio_stream("Sound/once.wav");
    AudioStreamRef b = load_audio_stream("Sound/once.wav", true);
    // The samples are shared by address, while the loop flag belongs to each reference.
    EXPECT_EQ(a->get_chunk(), b->get_chunk());
    EXPECT_FALSE(a->is_loop());
    EXPECT_TRUE(b->is_loop());
}

class Player2DTest : public AudioTest {
protected:
    AudioStreamPlayer2D* player(Vector2 at) {
        auto* p = root()->add_new<AudioStreamPlayer2D>("P2D");
        p->set_stream(load_audio_stream(make_wave("Sound/tone.wav", 2.0)));
        // The position is set before play because tests read gain and pan right after it, with no
        // frame in between.
        p->set_position(at);
        p->play();
        return p;
    }
};

TEST_F(Player2DTest, DistanceAttenuatesAndTheSideBalances) {
    // No camera: the listener is the view's centre, (640, 360).
    AudioStreamPlayer2D* centre = player({640, 360});
    AudioStreamPlayer2D* right = player({960, 360});
    AudioStreamPlayer2D* left = player({0, 360});
    AudioStreamPlayer2D* far = player({640, 360 + 2500});
    EXPECT_DOUBLE_EQ(centre->get_playback().get_gain(), 1.0);
    EXPECT_DOUBLE_EQ(centre->get_playback().get_pan(), 0.0);
    // Gain falls linearly to 0 at 2000 px: 1 - 320/2000 = 0.84. Pan is the sideways offset over
    // half the view's width: 320/640 = 0.5.
    EXPECT_NEAR(right->get_playback().get_gain(), 1.0 - 320.0 / 2000.0, 1e-12);
    EXPECT_NEAR(right->get_playback().get_pan(), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(left->get_playback().get_pan(), -1.0);
    EXPECT_EQ(far->get_playback().get_gain(), 0.0);
    EXPECT_TRUE(far->is_playing());  // out of reach, still on its clock
    // A volume of -1 asks the mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(far->get_playback().get_channel(), -1), 0);

    // Attenuation is an exponent on the linear gain, so 2 squares the 0.84. The frame lets the
    // changed field take effect.
    right->attenuation = 2.0;
    run_frames(1);
    EXPECT_NEAR(right->get_playback().get_gain(), 0.84 * 0.84, 1e-12);
}

// Gain is 1 - (distance - 300) / (1500 - 300), held to 0..1: at 900 px 1 - 600/1200 = 0.5, at 800
// px 1 - 500/1200 = 0.5833. Pan is the sideways offset over 800, held to -1..1: 300/800 = 0.375,
// and -1500 gives -1.
TEST_F(Player2DTest, AFullLevelNearTheListenerAndAPanDistanceOfItsOwn) {
    struct Case {
        Vector2 at;
        double gain, pan;
    };
    // Listener at (640, 360); full up to 300 px, silent at 1500, full side at 800 px.
    const Case cases[] = {
        {{640, 360}, 1.0, 0.0},          {{940, 360}, 1.0, 0.375},
        {{640, 360 + 900}, 0.5, 0.0},    {{640 - 1500, 360}, 0.0, -1.0},
        {{640 + 800, 360}, 0.5833333333333334, 1.0},
    };
    for (const Case& c : cases) {
        AudioStreamPlayer2D* p = root()->add_new<AudioStreamPlayer2D>("P2D");
        // No frame runs in this loop, so the distances must be in place before play works out the
        // gain.
        p->full_distance = 300;
        p->max_distance = 1500;
        p->pan_distance = 800;
        p->set_stream(load_audio_stream(make_wave("Sound/tone.wav", 2.0)));
        p->set_position(c.at);
        p->play();
        EXPECT_NEAR(p->get_playback().get_gain(), c.gain, 1e-12) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(p->get_playback().get_pan(), c.pan, 1e-12) << c.at.x << ", " << c.at.y;
        p->free();
    }
}

TEST_F(Player2DTest, TheListenerIsTheCurrentCamerasCentreAndFollowsIt) {
    auto* cam = root()->add_new<Camera2D>("Cam");
    cam->set_position({5000, 0});
    cam->make_current();
    run_frames(1);
    AudioStreamPlayer2D* p = player({5000, 0});
    EXPECT_DOUBLE_EQ(p->get_playback().get_gain(), 1.0);
    // The camera moves half a view to the left, which leaves the sound 640 px to its right: pan
    // 640/640 = 1.
    cam->set_position({5000 - 640, 0});
    run_frames(2);
    EXPECT_NEAR(p->get_playback().get_pan(), 1.0, 1e-12);
    p->set_position({5000 - 640, 0});
    run_frames(1);
    EXPECT_DOUBLE_EQ(p->get_playback().get_gain(), 1.0);
    EXPECT_DOUBLE_EQ(p->get_playback().get_pan(), 0.0);
}

}  // namespace
}  // namespace ff::test

#include <cmath>
#include <cstdint>

namespace ff::test {
namespace {

// A 16-bit mono 22050 Hz header whose data chunk claims `declared` bytes, then `present` bytes.
std::string wave_bytes(uint32_t declared, uint32_t present) {
    std::string b;
    // Writes the low byte first, as WAV needs: 22050 is 0x5622 and goes out as 22 56 00 00.
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
    };
    b += "RIFF";
    // The RIFF size counts what follows it: 36 header bytes and the data. With 0xFFFFFFF0 declared
    // the unsigned sum wraps to 20.
    put(36 + declared, 4);
    b += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    put(44100, 4);
    put(2, 2);
    put(16, 2);
    b += "data";
    put(declared, 4);
    b.append(present, char(0x40));
    return b;
}

// Files that are cut short or lie about their size: never a crash, a length
// the file can back, and a player that finishes.
TEST_F(PlayerTest, BrokenWaveFilesPlayWhatTheyHoldAndFinish) {
    struct Case {
        const char* name;
        std::string bytes;
        double most;  // seconds the file can hold at most
    };
    // One second is 44100 bytes, so 4410 bytes hold 0.1 s whatever the header claims. The 20-byte
    // cut ends right after the fmt chunk's size, and 4411 bytes leave half a sample over.
    const Case cases[] = {
        {"empty", "", 0},
        {"header_only", wave_bytes(0, 0).substr(0, 20), 0},
        {"no_samples", wave_bytes(0, 0), 0},
        {"truncated", wave_bytes(44100, 4410), 0.1},
        {"huge_declared", wave_bytes(0xFFFFFFF0u, 4410), 0.1},
        {"odd_byte", wave_bytes(4411, 4411), 0.1},
    };
    for (bool device : {true, false}) {
        if (!device) {
            server().close();
            // SDL reads the driver's name when audio opens, so it is set before open and put back
            // right after for later tests.
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            server().open();
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        ASSERT_EQ(server().has_device(), device);
        for (const Case& c : cases) {
            // Each pass has its own paths; a stream already decoded in the first pass would
            // otherwise serve the second.
            const std::string path = std::string("Sound/") + c.name + (device ? "_d" : "_s") + ".wav";
            write_content(path, c.bytes);
            AudioStreamRef s = load_audio_stream(path);
            EXPECT_TRUE(std::isfinite(s->get_length())) << path;
            EXPECT_LE(s->get_length(), c.most + 1e-3) << path;
            auto* p = root()->add_new<AudioStreamPlayer>("P");
            p->set_stream(s);
            p->play();
            // No stop is called: even an empty stream has to end by itself.
            EXPECT_TRUE(run_until([p] { return !p->is_playing(); }, 12)) << path;
            p->free();
        }
        EXPECT_EQ(server().channels_in_use(), 0);
    }
}

}  // namespace
}  // namespace ff::test

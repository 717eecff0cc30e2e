/*
 * Tests the layer that turns numeric sound ids into playing voices and music states. The fixture
 * writes small waves and a JSON table, installs AudioEvents on the test tree and registers two
 * objects, A and B. The tests then post events or set states, step the game by frames, and check
 * voices, log lines and mixer channels. Many end on channels_in_use, which shows that a finished
 * or refused sound holds no channel.
 */
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/scene/Node2D.h"
#include "tests/engine/audio/AudioFixture.h"

#include <set>

namespace ff::test {
namespace {

// The ids must match those in TABLE below, which is plain text and can't use these constants.
constexpr uint32_t THROW = 556613458;   // play_sfx_bdaction_throw_general
constexpr uint32_t RADIO = 90519548;    // a looping event
constexpr uint32_t GROUP = 3031508118;  // the music state group
constexpr uint32_t BOSS = 1047484006;
constexpr uint32_t CALM = 4059359267;

// Between them the rows cover an event with two variants, a looping event that names no bus, a
// state group on its own bus, and a "none" state with an empty file.
const char* const TABLE = R"({
  "events": [
    {"id": 556613458, "name": "play_sfx_bdaction_throw_general", "bus": "SFX", "loop": false,
     "files": ["Sound/SFX/throw_01.wav", "Sound/SFX/throw_02.wav"]},
    {"id": 90519548, "name": "play_sfx_mech_radio_lp", "loop": true, "files": ["Sound/SFX/radio.wav"]}
  ],
  "state_groups": [
    {"id": 3031508118, "name": "music", "bus": "Music", "states": [
      {"id": 1047484006, "name": "boss_battle", "file": "Sound/mus/boss.wav", "loop": true},
      {"id": 4059359267, "name": "amb_city", "file": "Sound/mus/calm.wav", "loop": true},
      {"id": 748895195, "name": "none", "file": ""}]}
  ],
  "names_unverified": [3031508118]
})";

// Gives each test a freshly written table and two registered objects. A test that needs an
// unregistered object adds its own node.
class EventsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        make_wave("Sound/SFX/throw_01.wav", 0.5);
        make_wave("Sound/SFX/throw_02.wav", 0.25);
        make_wave("Sound/SFX/radio.wav", 0.2);
        make_wave("Sound/mus/boss.wav", 2.0);
        make_wave("Sound/mus/calm.wav", 2.0);
        // The table must be on disk before install, which reads it: the first test finds its rows
        // with no load_table call.
        write_content("Sound/Sound_Events.json", TABLE);
        events = AudioEvents::install(tree());
        a = root()->add_new<Node2D>("A");
        b = root()->add_new<Node2D>("B");
        events->register_game_object(a, "A");
        events->register_game_object(b, "B");
    }
    // Returns the index-th voice that is playing, in child order, or null when there are fewer.
    // The && chain raises `seen` only for playing voices, so stopped ones and other nodes don't
    // shift the index.
    AudioStreamPlayer2D* voice_of(int index = 0) {
        int seen = 0;
        for (Node* n : events->get_children())
            if (auto* p = dynamic_cast<AudioStreamPlayer2D*>(n); p && p->is_playing() && seen++ == index) return p;
        return nullptr;
    }
    AudioEvents* events = nullptr;
    Node2D* a = nullptr;
    Node2D* b = nullptr;
};

TEST_F(EventsTest, InstallsOnceAsTheSinkAndReadsTheTable) {
    EXPECT_EQ(AudioEvents::get(), events);
    // A second install on the same tree hands back the existing layer instead of a new one.
    EXPECT_EQ(AudioEvents::install(tree()), events);
    EXPECT_EQ(get_sound_event_sink(), events);
    EXPECT_EQ(events->get_table().events.size(), 2u);
    // The "none" state counts as a row although its file is empty.
    EXPECT_EQ(events->get_table().groups.at(GROUP).states.size(), 3u);
    // "boss_battle" does not hash to its id: said, and kept. "music" does not
    // either, but the table lists its name as unverified.
    EXPECT_TRUE(log().contains("boss_battle 的 id 应为"));
    EXPECT_FALSE(log().contains("music 的 id 应为"));
}

TEST_F(EventsTest, AKnownIdPlaysWhereItsObjectLastWas) {
    // 900 lies right of the view's centre at x = 640, so the pan is positive. The later move to
    // 100 puts the sound on the left and the pan turns negative.
    events->set_2d_position(a, Transform2D::from(0, {900, 360}));
    events->post_event(THROW, a);
    EXPECT_EQ(events->get_playing_count(a), 1);
    EXPECT_EQ(events->get_playing_count(b), 0);
    AudioStreamPlayer2D* v = voice_of();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->get_global_position(), Vector2(900, 360));
    EXPECT_EQ(v->get_bus(), "SFX");
    EXPECT_GT(v->get_playback().get_pan(), 0.0);

    events->set_2d_position(a, Transform2D::from(0, {100, 360}));  // the sound moves with it
    // The voice takes up its object's new position during a frame, so one must run before the pan
    // is read.
    run_frames(1);
    EXPECT_LT(v->get_playback().get_pan(), 0.0);

    // 30 frames at 60 a second are 0.5 s, enough for the longer variant to end and give its
    // channel back.
    run_frames(30);  // both variants are at most 0.5 s
    EXPECT_EQ(events->get_playing_count(nullptr), 0);
    EXPECT_EQ(server().channels_in_use(), 0);
}

TEST_F(EventsTest, AnUnregisteredObjectPlaysAtTheListener) {
    // C is never registered, so its own position (4000, 4000) plays no part. The voice sits at the
    // view's centre, where distance takes nothing off and the gain is exactly 1.
    auto* c = root()->add_new<Node2D>("C");
    c->set_position({4000, 4000});
    events->post_event(THROW, c);
    ASSERT_NE(voice_of(), nullptr);
    EXPECT_EQ(voice_of()->get_global_position(), Vector2(640, 360));
    EXPECT_DOUBLE_EQ(voice_of()->get_playback().get_gain(), 1.0);
}

TEST_F(EventsTest, NoneAndUnknownIdsPlayNothingAndUnknownOnesAreLoggedOnce) {
    events->post_event(SOUND_ID_NONE, a);
    events->post_event(123456, a);
    events->post_event(123456, b);
    events->post_event(SOUND_ID_STOP, a);  // nothing to stop
    EXPECT_EQ(events->get_playing_count(nullptr), 0);
    // The unknown id was posted for A and for B, so the single line shows that logging is once per
    // id and not per object.
    EXPECT_EQ(log().count("123456"), 1);
    EXPECT_EQ(server().channels_in_use(), 0);
}

TEST_F(EventsTest, TheStopIdStopsOnlyThatObjectsSounds) {
    events->post_event(RADIO, a);
    events->post_event(THROW, a);
    events->post_event(RADIO, b);
    EXPECT_EQ(events->get_playing_count(a), 2);
    events->post_event(SOUND_ID_STOP, a);
    EXPECT_EQ(events->get_playing_count(a), 0);
    EXPECT_EQ(events->get_playing_count(b), 1);
    // 120 frames are 2 s, ten times the radio wave's 0.2 s, so a voice still playing must have
    // looped.
    run_frames(120);  // the loop goes on
    EXPECT_EQ(events->get_playing_count(b), 1);
    EXPECT_EQ(server().channels_in_use(), 1);
}

TEST_F(EventsTest, AnEventOnAFreedObjectIsDropped) {
    // B was registered in SetUp, so this is an object the layer knew and that has since gone,
    // unlike one it never heard of.
    Node2D* gone = b;
    gone->free();
    events->post_event(THROW, gone);
    EXPECT_EQ(events->get_playing_count(nullptr), 0);
    run_frames(1);
    EXPECT_EQ(server().channels_in_use(), 0);
}

TEST_F(EventsTest, VariantsAreDrawnFromTheSeededRng) {
    std::set<String> heard;
    // No frame runs between posts, so the earlier voices still play and voice_of(i) finds the one
    // just added. If both variants are equally likely, 20 draws miss one of them about once in
    // 500,000 seeds.
    for (int i = 0; i < 20; ++i) {
        events->post_event(THROW, a);
        heard.insert(voice_of(i)->get_stream()->get_path());
    }
    EXPECT_EQ(heard, (std::set<String>{"Sound/SFX/throw_01.wav", "Sound/SFX/throw_02.wav"}));
}

TEST_F(EventsTest, AnimationSoundKeysReachTheLayer) {
    // Goes through the free function, not through `events`, so it also covers the sink that
    // install set.
    post_sound_event(THROW, a);
    EXPECT_EQ(events->get_playing_count(a), 1);
}

TEST_F(EventsTest, StatesSwitchTheGroupsTrackAndNoneFadesItOut) {
    // A group that was never set reads as the stop id, which is also the id of the "none" state in
    // TABLE.
    EXPECT_EQ(events->get_state(GROUP), SOUND_ID_STOP);
    events->set_state(GROUP, BOSS);
    MusicPlayer* music = events->get_group_player(GROUP);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->get_bus(), "Music");
    EXPECT_EQ(music->get_stream()->get_path(), "Sound/mus/boss.wav");
    run_frames(40);
    events->set_state(GROUP, BOSS);  // the same state: the track runs on
    // 40 frames at 60 a second are 0.667 s. A restart by the second set_state would read 0 here.
    EXPECT_NEAR(music->get_playback_position(), 40 / 60.0, 1e-9);

    events->set_state(GROUP, CALM);
    EXPECT_EQ(events->get_state(GROUP), CALM);
    // The new track is the current stream at once, while the old one is still fading out beside
    // it.
    EXPECT_EQ(music->get_stream()->get_path(), "Sound/mus/calm.wav");
    EXPECT_TRUE(music->is_fading_out());

    events->set_state(GROUP, SOUND_ID_STOP);
    // Only the current track counts as playing. The fading one still runs, so channels are checked
    // after STATE_FADE seconds, turned into frames at 60 a second.
    EXPECT_FALSE(music->is_playing());
    run_frames(int(AudioEvents::STATE_FADE * 60));
    EXPECT_FALSE(music->is_fading_out());
    EXPECT_EQ(server().channels_in_use(), 0);

    // First an unknown state in a known group, then an unknown group. Both are logged and the
    // group's state stays as it was.
    events->set_state(GROUP, 999);
    events->set_state(77, BOSS);
    EXPECT_EQ(events->get_state(GROUP), SOUND_ID_STOP);
    EXPECT_TRUE(log().contains("999"));
    // The space after 77 keeps this from matching the front of a longer number such as 775.
    EXPECT_TRUE(log().contains("77 "));
}

TEST_F(EventsTest, BadRowsAreSkippedAndGoodOnesKept) {
    // Nine rows, of which two are kept. The seven skipped are a text id, an empty file list, an
    // unknown bus, a number among the files, a repeated id, and two rows that aren't objects. The
    // state groups are an object where a list belongs.
    write_content("Sound/bad.json", R"({"events": [
        {"id": 556613458, "name": "play_sfx_bdaction_throw_general", "files": ["Sound/SFX/throw_01.wav"]},
        {"id": "556613458", "name": "x", "files": ["Sound/SFX/throw_01.wav"]},
        {"id": 5, "name": "play_five", "files": []},
        {"id": 6, "name": "play_six", "files": ["Sound/SFX/throw_01.wav"], "bus": "Nowhere"},
        {"id": 7, "name": "play_seven", "files": ["Sound/SFX/throw_01.wav", 3]},
        {"id": 8, "name": "play_eight", "files": ["../../etc/passwd"]},
        {"id": 556613458, "name": "play_sfx_bdaction_throw_general", "files": ["Sound/SFX/throw_02.wav"]},
        "row", 12],
      "state_groups": {"not": "a list"}})");
    ASSERT_TRUE(events->load_table("Sound/bad.json"));
    const SoundEventTable& t = events->get_table();
    EXPECT_EQ(t.events.size(), 2u);  // the throw, and 8 whose file the resolver refuses
    // The throw id comes twice with different files, and the first row wins.
    EXPECT_EQ(t.events.at(THROW).files, std::vector<String>{"Sound/SFX/throw_01.wav"});
    EXPECT_TRUE(t.groups.empty());
    EXPECT_GE(log().count("跳过"), 7);
    events->post_event(8, a);  // refused path: silent
    EXPECT_EQ(server().channels_in_use(), 0);
}

TEST_F(EventsTest, AMissingTableIsLoggedOnceAndEverythingIsSilent) {
    // SetUp's install has already logged the "boss_battle" mismatch, which would spoil the line
    // count below.
    log().clear();
    EXPECT_FALSE(events->load_table("Sound/absent.json"));
    EXPECT_FALSE(events->load_table("Sound/absent.json"));
    events->post_event(THROW, a);
    events->post_event(42, a);
    events->set_state(GROUP, BOSS);
    EXPECT_EQ(events->get_playing_count(nullptr), 0);
    // Two failed loads, two posts and a state change give one line in all, so ids aren't reported
    // as unknown when there is no table.
    EXPECT_EQ(log().lines().size(), 1u);
    EXPECT_TRUE(log().contains("Sound/absent.json"));
}

}  // namespace
}  // namespace ff::test

namespace ff::test {
namespace {

// With every mixer channel taken a posted event is lost, and nothing of it
// stays behind: no node and no voice left to move with its object forever.
TEST_F(EventsTest, AnEventLostToAFullPoolLeavesNothingBehind) {
    // At 5 s the holding sounds outlast the few frames run here, so no channel comes free during
    // the test.
    make_wave("Sound/hold.wav", 5.0);
    for (int i = 0; i < AudioServer::CHANNELS; ++i) {
        auto* p = root()->add_new<AudioStreamPlayer>("Hold");
        p->set_stream(load_audio_stream("Sound/hold.wav"));
        p->play();
    }
    ASSERT_EQ(server().channels_in_use(), AudioServer::CHANNELS);
    for (int i = 0; i < 3; ++i) events->post_event(THROW, a);
    // The child count is read after two frames, which leaves time for nodes queued for deletion to
    // go.
    run_frames(2);
    EXPECT_EQ(events->get_child_count(), 0);
    EXPECT_EQ(events->get_playing_count(nullptr), 0);
}

}  // namespace
}  // namespace ff::test

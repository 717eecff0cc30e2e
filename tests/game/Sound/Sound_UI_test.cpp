// The audio service: its tables and players, music and ambience along the
// game's roads, the volume law, and what happens to missing files and ids no
// table holds.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/Volume.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <cstdlib>
#include <optional>

namespace ff::game::test {
namespace {

// Drives the audio service through its play and volume calls and reads back what its players hold:
// the path of the stream, the playback position and the level in decibels. Most tests use the
// service of the game fixture; two set up their own, because the volumes or the files on disk must
// be settled before the service is built or joins the tree. Sounds are named by id, and the
// expected paths are mostly looked up in the row tables through files_of. Many checks run straight
// after a call with no frame in between, so they see its direct effect; others run frames first to
// let sounds advance or scenes change.
constexpr uint32_t SEARCH = 4183431116u;  // interface and effect tables
constexpr uint32_t THROW = 556613458u;    // character and effect tables
constexpr uint32_t PIG_SALLY = 1852342603u;
constexpr uint32_t BASE_MUSIC = 1905728840u;
constexpr uint32_t BATTLE_MUSIC = 1210724237u;
constexpr uint32_t GAME_OVER_MUSIC = 3845049109u;  // in no table
constexpr uint32_t CITY_AMBIENCE = 4059359267u;
constexpr uint32_t FACTORY_AMBIENCE = 3718618848u;
constexpr uint32_t CHECKOUT_COUNTER = 4048751586u;

class SoundUiTest : public GameFixture {
protected:
    // As the options screen does it through Global.
    void set_effects_volume(double value) {
        // The field holds the setting that a starting service reads, as the start test below
        // shows; the call carries the value to what is already live. Both are set so that the two
        // agree.
        global().Current_SFX_Volume = value;
        global().set_SFX_Volume(value);
    }
    // Gives one entry per player in list order, "" for an idle one. The position in the result
    // therefore tells which player is free, and three empty strings mean that nothing plays.
    std::vector<std::string> interface_playing() {
        std::vector<std::string> out;
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) out.push_back(playing(p));
        return out;
    }
    // The id must have a row with at least one file, since begin() is dereferenced unchecked. The
    // string is copied out before the temporary set is destroyed.
    std::string ui_file(uint32_t id) { return *files_of(UI_Sound_Rows, id).begin(); }
};

// Counts streams rather than ids, repeated files included: a table with three streams under one id
// and two under another gives 5, while its size() is 2.
size_t stream_count(const Sound_Variant_Map& table) {
    size_t n = 0;
    for (const auto& [id, streams] : table) n += streams.size();
    return n;
}

// Every level the effects setting drives, and the music's.
std::vector<double> sfx_levels(const SoundUi& s) {
    // The interface players come first and the ambience player last. BGM_Player is not in the
    // list, so tests check the music level on its own.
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
    // The expected levels lie on the line db = -60 + 0.6 * value: 25 gives -60 + 15 = -45, and 120
    // gives -60 + 72 = 12, so a value above 100 amplifies instead of being clamped.
    struct Case {
        double value, db;
    };
    // Applied as it stands, also outside 0..100.
    const Case cases[] = {{0, -60}, {50, -30}, {100, 0}, {25, -45}, {120, 12}};
    for (const Case& c : cases) {
        // The group not under test is put at 100, which is 0 dB, before the other one changes. A
        // setting that leaked across would then show as a level other than 0.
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
    // The last pass of the loop left the effects at 100, so -30 dB here can come only from the
    // call by name.
    EXPECT_DOUBLE_EQ(s.AMB_Player->get_volume_db(), -30.0);
}

// The service starts after Global has read the settings, and takes them.
class SoundUiStart : public ff::test::Headless {};

TEST_F(SoundUiStart, AppliesGlobalsVolumesWhenItStarts) {
    register_scenes();
    auto* global = new Global();
    tree().add_autoload(global);
    // Both settings must be in place before the service joins the tree, because nothing calls its
    // volume setters here. By the same line as above, 20 stands for -48 dB and 50 for -30 dB.
    global->Current_SFX_Volume = 20;
    global->Current_BGM_Volume = 50;
    auto* sound = new SoundUi();
    tree().add_autoload(sound);
    EXPECT_EQ(global->Sound_UI, sound);
    for (double db : sfx_levels(*sound)) EXPECT_DOUBLE_EQ(db, volume_db_from_setting(20));
    EXPECT_DOUBLE_EQ(sound->BGM_Player->get_volume_db(), -30.0);
    run_frames(1);
}

TEST_F(SoundUiTest, EveryTableHoldsItsRowsAndStreams) {
    const SoundUi& s = sound_ui();
    // Interface, ambience and music map an id to a single stream, so the map's size covers them.
    // Character and effect sounds map an id to a list, so ids and streams are counted apart, for
    // example 23 ids with 67 streams. Adding or dropping a row or a variant means changing these
    // numbers.
    EXPECT_EQ(s.UI_Sound_Map.size(), 48u);
    EXPECT_EQ(s.Character_Sound_Map.size(), 23u);
    EXPECT_EQ(stream_count(s.Character_Sound_Map), 67u);
    EXPECT_EQ(s.Effect_Sound_Map.size(), 96u);
    EXPECT_EQ(stream_count(s.Effect_Sound_Map), 169u);
    EXPECT_EQ(s.AMB_Map.size(), 5u);
    EXPECT_EQ(s.BGM_Map.size(), 3u);

    // The ids in two tables play the same file from both.
    EXPECT_EQ(s.UI_Sound_Map.at(SEARCH)->get_path(), s.Effect_Sound_Map.at(SEARCH).at(0)->get_path());
    // Both sizes are asserted first because the loop below indexes three entries without a bounds
    // check.
    ASSERT_EQ(s.Character_Sound_Map.at(THROW).size(), 3u);
    ASSERT_EQ(s.Effect_Sound_Map.at(THROW).size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(s.Character_Sound_Map.at(THROW)[i]->get_path(), s.Effect_Sound_Map.at(THROW)[i]->get_path());
    // Pig Sally lists her one file twice and keeps both.
    const auto& sally = s.Character_Sound_Map.at(PIG_SALLY);
    // The stream list is read directly because files_of collects into a set, which would merge the
    // two equal paths into one.
    ASSERT_EQ(sally.size(), 2u);
    EXPECT_EQ(sally[0]->get_path(), "Sound/SFX/vox/npc/pigsally/vox_npc_pigsally_casual_01.wav");
    EXPECT_EQ(sally[1]->get_path(), sally[0]->get_path());
    EXPECT_EQ(s.UI_Sound_Map.at(3147378755u)->get_path(), s.UI_Sound_Map.at(3813161057u)->get_path());
    // The space before the extension belongs to the file name; tidying it here would make the
    // comparison fail.
    EXPECT_EQ(s.UI_Sound_Map.at(2426729352u)->get_path(), "Sound/SFX/prop/sfx_prop_callair .wav");
    EXPECT_EQ(s.Effect_Sound_Map.at(2650310016u).at(0)->get_path(), "Sound/SFX/sfx_weap_gun_revolver_reload.wav");

    // Music and ambience loop; the rest plays once.
    for (const Sound_Stream_Map* table : {&s.AMB_Map, &s.BGM_Map})
        for (const auto& [id, stream] : *table) EXPECT_TRUE(stream->is_loop()) << id;
    // Three players are all the interface has, so a looping stream here would hold its player and
    // leave fewer for later sounds.
    for (const auto& [id, stream] : s.UI_Sound_Map) EXPECT_FALSE(stream->is_loop()) << id;
    for (const auto& [id, streams] : s.Effect_Sound_Map)
        for (const AudioStreamRef& stream : streams) EXPECT_FALSE(stream->is_loop()) << id;
}

// The rule the ids were made by, recomputed for the ids it is known to give;
// it catches a slip in typing them, not every row (the bullet-time pair
// cannot both follow it).
TEST_F(SoundUiTest, TheIdsTheNamingRuleGives) {
    // The id that stops a track is itself the hash of a word, so it has to stay in step with the
    // hash function like the table ids.
    EXPECT_EQ(fnv1_32("none"), SOUND_ID_STOP);
    EXPECT_EQ(fnv1_32("play_sfx_weap_grenade_explode"), 2110446692u);
    EXPECT_EQ(*files_of(Effect_Sound_Rows, 2110446692u).begin(), "Sound/SFX/weap/grenade/sfx_weap_grenade_explode.wav");
    // Ambience ids are the hash of the row's own file text, whereas the grenade id above is the
    // hash of a name starting with "play_" that differs from its file name.
    for (const Sound_Row& row : AMB_Rows) EXPECT_EQ(fnv1_32(row.file), row.id) << row.file;
    EXPECT_EQ(AMB_Rows[0].id, CITY_AMBIENCE);
}

TEST_F(SoundUiTest, AFourthInterfaceSoundWhileThreePlayIsLostAndAFreedPlayerTakesTheNext) {
    const uint32_t ids[] = {2069109732u, 402459782u, 3994780840u, 909291633u};
    // No frame runs between the four calls, so none of the first three sounds can end and make
    // room for the fourth.
    for (uint32_t id : ids) sound_ui().play_UI_sound(id);
    const std::vector<std::string> first = {ui_file(ids[0]), ui_file(ids[1]), ui_file(ids[2])};
    EXPECT_EQ(interface_playing(), first);

    // Waits at most 120 frames for one of the sounds to end. Comparing with the whole earlier list
    // notices the change whichever player it happens in.
    ASSERT_TRUE(run_until([&] { return interface_playing() != first; }, 120));
    const std::vector<std::string> now = interface_playing();
    // Takes the first idle player, which is also the one the service is expected to pick if
    // several fell idle in the same frame. With {"", b, c} it gives 0, and the next sound should
    // make the list {d, b, c}.
    const size_t freed = size_t(std::find(now.begin(), now.end(), "") - now.begin());
    // If no entry were empty, find would return end() and the index would equal the size, so the
    // test stops here before indexing with it.
    ASSERT_LT(freed, now.size());
    sound_ui().play_UI_sound(ids[3]);
    std::vector<std::string> expected = now;
    expected[freed] = ui_file(ids[3]);
    EXPECT_EQ(interface_playing(), expected);
}

TEST_F(SoundUiTest, MusicAndAmbienceRestartReplaceAndStopEachOnItsOwn) {
    // Names the method and the two player nodes as strings, so that the same steps run for music
    // and for ambience with the roles of tested and untouched player exchanged.
    struct Track {
        const char* play;
        const char* player;
        const char* other;
        uint32_t id, second_id;
    };
    const Track tracks[] = {
        {"play_BGM", "BGM_Player", "AMB_Player", BATTLE_MUSIC, BASE_MUSIC},
        {"play_AMB", "AMB_Player", "BGM_Player", FACTORY_AMBIENCE, CITY_AMBIENCE},
    };
    SoundUi& s = sound_ui();
    for (const Track& t : tracks) {
        SCOPED_TRACE(t.play);
        auto* player = static_cast<AudioStreamPlayer*>(s.get_node(t.player));
        auto* other = static_cast<AudioStreamPlayer*>(s.get_node(t.other));
        // Ids are widened to 64 bits because many exceed the signed 32-bit range: 3718618848 would
        // turn negative in an int32_t and match no row.
        auto play = [&s, &t](uint32_t id) { s.call(t.play, Array{int64_t(id)}); };
        // Both tracks are started anew in each pass, since the previous pass ended by stopping one
        // of them. The other player also needs a track of its own for the check at the end.
        s.play_BGM(BASE_MUSIC);
        s.play_AMB(CITY_AMBIENCE);
        play(t.id);
        const std::string file = playing(player);
        // Without this, two idle players would both report "" and the comparisons below would pass
        // with nothing playing.
        ASSERT_NE(file, "");
        run_frames(30);
        // Thirty frames at sixty a second make half a second of playback.
        EXPECT_NEAR(player->get_playback_position(), 0.5, 1e-9);

        play(t.id);  // the same track again starts over
        EXPECT_EQ(playing(player), file);
        // No frame has run since the call, so the position of a restarted track is exactly 0 and
        // needs no tolerance.
        EXPECT_EQ(player->get_playback_position(), 0.0);

        run_frames(6);
        play(GAME_OVER_MUSIC);  // in no table: what plays goes on
        play(SOUND_ID_NONE);
        EXPECT_EQ(playing(player), file);
        // Six frames after the restart the position is 0.1 s. Had the unknown id or SOUND_ID_NONE
        // restarted the track, it would be 0; had either stopped it, the file would be "".
        EXPECT_NEAR(player->get_playback_position(), 0.1, 1e-9);

        play(t.second_id);
        EXPECT_NE(playing(player), file);
        EXPECT_EQ(player->get_playback_position(), 0.0);

        const std::string other_file = playing(other);
        play(SOUND_ID_STOP);
        EXPECT_FALSE(player->is_playing());
        EXPECT_EQ(playing(other), other_file) << "one stop stopped the other too";
        // Guards the line before it, which would also hold if the other player had been silent all
        // along.
        EXPECT_NE(other_file, "");
    }
}

TEST_F(SoundUiTest, TheCashRegisterRingsOnlyWhileAPlayerLives) {
    sound_ui().play_checkout_counter_sound();  // the main menu: no player
    // Three empty strings, one for each interface player: the call reached none of them.
    EXPECT_EQ(interface_playing(), std::vector<std::string>(3));
    global().start_teach_level();
    run_frames(1);
    ASSERT_NE(global().get_player(), nullptr);
    sound_ui().call("play_checkout_counter_sound");
    // The first player is expected because all three were idle, and a sound goes to the first free
    // one in list order.
    EXPECT_EQ(interface_playing()[0], ui_file(CHECKOUT_COUNTER));
}

// The roads into and out of play start and stop the right tracks.
TEST_F(SoundUiTest, NewGameLoadedGameNightAndTheMainMenuSoundRight) {
    SoundUi& s = sound_ui();
    const std::string city = *files_of(AMB_Rows, CITY_AMBIENCE).begin();
    const std::string hall = *files_of(BGM_Rows, BASE_MUSIC).begin();

    global().start_teach_level();
    // Checked before any frame runs: the teaching level starts the ambience within the call itself
    // and starts no music.
    EXPECT_EQ(playing(s.AMB_Player), city);
    EXPECT_EQ(playing(s.BGM_Player), "");
    run_frames(2);

    global().back_to_mainmenu();
    run_frames(3);
    EXPECT_EQ(playing(s.AMB_Player), "");
    EXPECT_EQ(playing(s.BGM_Player), "");

    global().Start_Game();
    run_frames(2);
    EXPECT_EQ(playing(s.BGM_Player), hall);
    EXPECT_EQ(playing(s.AMB_Player), city);

    // Map_Ready is called by hand to apply the night to a game already running by day. The hall
    // music is playing at this point, so the test sees it stopped, not merely never started, while
    // the ambience carries on.
    global().is_Night = true;
    global().Map_Ready();
    EXPECT_EQ(playing(s.BGM_Player), "");
    EXPECT_EQ(playing(s.AMB_Player), city);
    // The flag is put back so that the return to the main menu is tested from a day game.
    global().is_Night = false;

    global().back_to_mainmenu();
    run_frames(3);
    EXPECT_EQ(playing(s.AMB_Player), "");
    EXPECT_EQ(playing(s.BGM_Player), "");
}

TEST_F(SoundUiTest, TheEffectsVolumeReachesEveryLiveSoundNodeAndTheNextOne) {
    global().start_teach_level();
    run_frames(1);
    Character_Player_Control* player = global().get_player();
    ASSERT_NE(player, nullptr);
    Sound_Character* character = player->Audio_System;
    ASSERT_NE(character, nullptr);
    auto* effect = global().get_current_scene()->add_new<Sound_Effect>("Sound_Effect");
    auto* gone = global().get_current_scene()->add_new<Sound_Effect>("Gone");
    // The node is deleted before the volume changes, with one frame for the queued deletion to
    // take effect. The change must then reach the remaining nodes without touching the deleted
    // one.
    gone->queue_free();
    run_frames(1);
    // Gives the music a level of its own, -60 + 42 = -18 dB, so that an effects change spilling
    // over to it would be noticed.
    sound_ui().set_BGM_Volume(70);

    set_effects_volume(0);
    for (double db : sfx_levels(sound_ui())) EXPECT_DOUBLE_EQ(db, -60.0);
    EXPECT_DOUBLE_EQ(character->Voice_Audio->get_volume_db(), -60.0);
    for (auto* p : character->Effect_Audio_List) EXPECT_DOUBLE_EQ(p->get_volume_db(), -60.0);
    for (auto* p : effect->Audio_List) EXPECT_DOUBLE_EQ(p->get_volume_db(), -60.0);
    EXPECT_DOUBLE_EQ(sound_ui().BGM_Player->get_volume_db(), volume_db_from_setting(70));

    // Created after the setting was changed, so its players must take the current level on their
    // own rather than start at a default.
    auto* later = global().get_current_scene()->add_new<Sound_Character>("Sound_Character_Later");
    for (auto* p : later->Effect_Audio_List) EXPECT_DOUBLE_EQ(p->get_volume_db(), -60.0);
    EXPECT_DOUBLE_EQ(later->Voice_Audio->get_volume_db(), -60.0);

    set_effects_volume(50);
    // The second change shows that the late node also follows later settings, and does not only
    // copy the level it found at its creation.
    EXPECT_DOUBLE_EQ(later->Voice_Audio->get_volume_db(), -30.0);
    EXPECT_DOUBLE_EQ(effect->Audio_List[1]->get_volume_db(), -30.0);
}

TEST_F(SoundUiTest, UnknownIdsAreSilentWithOneLogLineEach) {
    using Play = void (SoundUi::*)(uint32_t);
    // Pointers to members let one loop send the same two special ids through all three ways of
    // playing a sound.
    const Play plays[] = {&SoundUi::play_BGM, &SoundUi::play_AMB, &SoundUi::play_UI_sound};
    // Drops whatever was logged while the game started, so that the counts below cover only the
    // calls of this test.
    log().clear();
    for (Play play : plays) {
        for (int i = 0; i < 3; ++i) {
            (sound_ui().*play)(SOUND_ID_NONE);
            (sound_ui().*play)(SOUND_ID_STOP);
        }
    }
    EXPECT_TRUE(log().lines().empty());

    constexpr uint32_t INTELLIGENCE_SCREEN = 3719107658u;
    for (int i = 0; i < 5; ++i) {
        sound_ui().play_BGM(GAME_OVER_MUSIC);
        sound_ui().play_UI_sound(INTELLIGENCE_SCREEN);
        sound_ui().call("play_AMB", Array{int64_t(GAME_OVER_MUSIC)});
    }
    // Fifteen calls leave two lines, one for each unknown id. The music id goes through both
    // play_BGM and play_AMB and still gives one line, so the repeat check is by id and not by
    // table.
    EXPECT_EQ(log().count("声音编号不在"), 2);
    EXPECT_EQ(log().count("3845049109"), 1);
    EXPECT_EQ(log().count("3719107658"), 1);
    EXPECT_EQ(interface_playing(), std::vector<std::string>(3));
    EXPECT_FALSE(sound_ui().BGM_Player->is_playing());
    run_frames(2);  // and the game goes on
}

// A content folder that holds only two of the files the tables name.
class SoundUiMissingFiles : public ff::test::Headless {
protected:
    static constexpr const char* METAL_02 = "Sound/SFX/bdcation/sfx_bdaction_fs_metal_02.wav";
    static constexpr const char* HALL = "Sound/SFX/mus/mus_hall.wav";

    void SetUp() override {
        Headless::SetUp();
        const fs::path dir = user_dir() / "content";
        // The copies must be made before the variables below are changed, because content_path
        // still has to find the real files here. The folders are created first, as copy_file does
        // not make them.
        for (const char* path : {METAL_02, HALL}) {
            Result<fs::path> from = content_path(path);
            ASSERT_TRUE(from.ok());
            ASSERT_TRUE(make_dirs((dir / path).parent_path()).ok());
            fs::copy_file(from.value, dir / path);
        }
        // Both variables point at the sparse folder, so that neither leads back to the full
        // content.
        for (const char* var : {"FEATHERFRONT_CONTENT_DIR", "FEATHERFRONT_GENERATED_DIR"}) {
            const char* old = std::getenv(var);
            // The old value is copied into a string because setenv may invalidate the pointer that
            // getenv returned. A variable that was not set is kept as nullopt, which differs from
            // one set to an empty text.
            saved_.emplace_back(var, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(var, dir.c_str(), 1);
        }
        // Streams loaded by earlier tests would otherwise still be found in the cache, and their
        // files would not count as missing.
        clear_audio_stream_cache();
    }
    void TearDown() override {
        // Variables that had no value are removed again instead of being set to "". This comes
        // before the cache is cleared, so that later loads look in the restored folders.
        for (const auto& [var, old] : saved_) old ? (void)setenv(var, old->c_str(), 1) : (void)unsetenv(var);
        clear_audio_stream_cache();  // the missing files are cached as missing
        Headless::TearDown();
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(SoundUiMissingFiles, EachMissingFileIsLoggedOnceAndARowWithoutFilesFallsSilent) {
    // Building the service is enough to fill its tables and log the missing files; it joins the
    // tree only further down.
    auto sound = std::make_unique<SoundUi>();
    // 283 different files in the tables; two are there.
    EXPECT_EQ(log().count("声音文件不存在"), 281);
    EXPECT_EQ(log().count("Sound/SFX/bdcation/sfx_bdaction_fs_metal_01.wav"), 1);
    // A row that finds none of its files leaves no entry at all, rather than an id with an empty
    // list or a null stream.
    EXPECT_TRUE(sound->UI_Sound_Map.empty());
    EXPECT_TRUE(sound->Effect_Sound_Map.empty());
    EXPECT_TRUE(sound->AMB_Map.empty());
    ASSERT_EQ(sound->Character_Sound_Map.size(), 1u);
    // The row keeps just the variant that exists, so the pick below can return nothing but that
    // file. An id without an entry gives a null stream.
    ASSERT_EQ(sound->Character_Sound_Map.at(3873174304u).size(), 1u);
    EXPECT_EQ(sound->character_variant(3873174304u)->get_path(), METAL_02);
    EXPECT_EQ(sound->character_variant(811433316u), nullptr);
    ASSERT_EQ(sound->BGM_Map.size(), 1u);
    EXPECT_EQ(sound->BGM_Map.at(BASE_MUSIC)->get_path(), HALL);

    // release() hands the node over to the tree, so that the unique_ptr does not delete it as
    // well.
    tree().add_autoload(sound.release());
    SoundUi* s = SoundUi::get();
    // The id has a row, but its file is missing, so the call has to act as for an unknown id and
    // leave the player idle. The hall music then shows that the same player still works.
    s->play_BGM(BATTLE_MUSIC);
    s->play_UI_sound(CHECKOUT_COUNTER);
    EXPECT_FALSE(s->BGM_Player->is_playing());
    s->play_BGM(BASE_MUSIC);
    EXPECT_EQ(playing(s->BGM_Player), HALL);
    run_frames(2);
}

}  // namespace
}  // namespace ff::game::test

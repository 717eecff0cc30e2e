// Global's settings file, language, volumes, adverts, content packs, build
// fingerprint and chat echo, from the game's real start-up.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/Volume.h"
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/TranslationServer.h"
#include "engine/platform/RewardedAd.h"
#include "engine/ui/Label.h"
#include "game/GameData/Mission_Data.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/GameUI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestAdProvider.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>

namespace ff::game::test {
namespace {

// The folder and the file in it bear the same name, and the file has no extension.
std::filesystem::path setting_file(const std::filesystem::path& user) { return user / "Game_Setting" / "Game_Setting"; }

// Creates missing folders first. The stream is a temporary, so it is closed and the text is on
// disk when the function returns. Binary mode keeps the bytes as given.
void write_text(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Hands back the value and drops the Result's status, so the test that compares two reads first
// asserts that the earlier one is not empty.
std::string read_text(const std::filesystem::path& file) {
    Result<std::string> r = read_file(file);
    return r.value;
}

// ---- the settings file at start-up ----

struct SettingsCase {
    // Names the case in failure output and, stripped to letters and digits, in the test's own
    // name, so it must stay unique after stripping.
    const char* what;
    std::optional<std::string> file;  // none: no file
    // A line that has to be in the start-up log; others may stand beside it.
    const char* log_line;
    Dictionary expected;  // Game_Setting after start-up
    const char* locale;
    // The volumes as settings, not decibels. The test turns them into decibels with
    // volume_db_from_setting.
    double bgm, sfx;
    bool wheel;  // GameData's item selection by the mouse wheel
};

// GoogleTest finds this by argument lookup in the type's namespace and prints the label where it
// would otherwise dump the raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }

// Starts from the defaults, so an expected record holds every default key and a case spells out
// just what differs.
Dictionary setting_with(std::initializer_list<std::pair<const char*, Variant>> changes) {
    Dictionary d = Global::default_game_setting();
    for (const auto& [key, value] : changes) d.set(key, value);
    return d;
}

class SettingsAtStartUp : public GameFixture, public ::testing::WithParamInterface<SettingsCase> {
protected:
    // Runs before the singletons exist, because Global reads the file while it starts. Written any
    // later, it would have no effect on start-up. A case without a file writes nothing, which is
    // the "missing" case.
    void before_singletons() override {
        if (GetParam().file) write_text(setting_file(user_dir()), *GetParam().file);
    }
};

TEST_P(SettingsAtStartUp, AppliesWhatTheFileHolds) {
    const SettingsCase& c = GetParam();
    EXPECT_TRUE(log().contains(c.log_line));
    EXPECT_EQ(global().Game_Setting, c.expected);
    // The language is kept in two places, the translation server and Global, and both must agree.
    EXPECT_EQ(TranslationServer::get().get_locale(), c.locale);
    EXPECT_EQ(global().Current_Language, c.locale);
    EXPECT_EQ(global().Current_BGM_Volume, c.bgm);
    EXPECT_EQ(global().Current_SFX_Volume, c.sfx);
    EXPECT_EQ(game_data().Item_Selection_With_Mouse_Wheel, c.wheel);
    // The sound service starts after the settings and takes their volumes.
    EXPECT_DOUBLE_EQ(sound_ui().BGM_Player->get_volume_db(), volume_db_from_setting(c.bgm));
    // The ambience follows the effects volume, not the music volume.
    EXPECT_DOUBLE_EQ(sound_ui().AMB_Player->get_volume_db(), volume_db_from_setting(c.sfx));
}

constexpr const char* LOADED = "加载游戏设置";
constexpr const char* FAILED = "加载游戏设置失败，恢复为默认设置";
// Item_Selection 0 turns the mouse wheel selection on. Without the key the default applies and the
// wheel stays off, as in the case after this one.
const std::string WHOLE =
    R"({"Full_Screen": false, "Language": 0, "BGM_Volume": 40, "SFX_Volume": 70.5, "Item_Selection": 0, "Input_Map": {}})";

// A file that can't be used as a whole falls back to the defaults; the padded one is valid text,
// so its size alone refuses it. In a usable file every entry is judged by itself: a volume of 1000
// is limited to 100, a volume given as text keeps its default while the 20 beside it is taken, and
// language 7 keeps the default 0 instead of being limited to 1.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsAtStartUp,
    ::testing::Values(
        SettingsCase{"missing", std::nullopt, FAILED, Global::default_game_setting(), "zh", 100, 100, false},
        SettingsCase{"unparsable", "{\"Language\": 1,", FAILED, Global::default_game_setting(), "zh", 100, 100, false},
        SettingsCase{"not a record", "[1, 2]", FAILED, Global::default_game_setting(), "zh", 100, 100, false},
        SettingsCase{"over the size cap", "{\"Language\": 1, \"pad\": \"" + std::string(70000, 'x') + "\"}", FAILED,
                     Global::default_game_setting(), "zh", 100, 100, false},
        SettingsCase{"whole", WHOLE, LOADED,
                     setting_with({{"Full_Screen", false}, {"BGM_Volume", 40.0}, {"SFX_Volume", 70.5},
                                   {"Item_Selection", 0}}),
                     "zh", 40, 70.5, true},
        SettingsCase{"older build without Item_Selection",
                     R"({"Full_Screen": false, "Language": 0, "BGM_Volume": 40, "SFX_Volume": 70})", LOADED,
                     setting_with({{"Full_Screen", false}, {"BGM_Volume", 40.0}, {"SFX_Volume", 70.0}}), "zh", 40,
                     70, false},
        SettingsCase{"English", R"({"Language": 1})", LOADED, setting_with({{"Language", 1}}), "en", 100, 100, false},
        SettingsCase{"effects far too loud", R"({"SFX_Volume": 1000})", "游戏设置项超出范围，已限制：SFX_Volume", setting_with({}), "zh", 100,
                     100, false},
        SettingsCase{"music volume as text", R"({"BGM_Volume": "loud", "SFX_Volume": 20})",
                     "游戏设置项无效，保持默认：BGM_Volume", setting_with({{"SFX_Volume", 20.0}}), "zh", 100, 20,
                     false},
        SettingsCase{"language and selection outside 0 and 1", R"({"Language": 7, "Item_Selection": -1})",
                     "游戏设置项无效，保持默认：Item_Selection", setting_with({}), "zh", 100, 100, false}),
    [](const ::testing::TestParamInfo<SettingsCase>& case_info) {
        // GoogleTest accepts no spaces in a parameter's name, so "not a record" becomes
        // "notarecord". The cast matters because isalnum is undefined for a negative char.
        std::string name;
        for (const char* p = case_info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// ---- writing the settings back ----

using SettingsFile = GameFixture;

TEST_F(SettingsFile, SavedLiveValuesComeBackOnTheNextLoad) {
    // Start-up alone writes nothing; the folder appears with the first save.
    ASSERT_FALSE(std::filesystem::exists(user_dir() / "Game_Setting"));
    global().set_Language(1);
    global().set_Item_Selection(0);
    // The volumes are set straight on the fields, so the save has to collect the live values
    // itself and not rely on a setter having recorded them.
    global().Current_BGM_Volume = 30;
    global().Current_SFX_Volume = 80.5;
    global().save_game_setting();
    EXPECT_TRUE(log().contains("已保存游戏设置"));
    ASSERT_TRUE(std::filesystem::exists(setting_file(user_dir())));

    // What the next start-up would find.
    global().Game_Setting = Global::default_game_setting();
    // Every live value is moved away from the saved one. Without this the checks after the load
    // would pass even if the load did nothing.
    global().set_Language(0);
    global().set_Item_Selection(1);
    global().Current_BGM_Volume = global().Current_SFX_Volume = 100;
    global().load_game_set();
    EXPECT_EQ(global().Current_Language, "en");
    EXPECT_EQ(TranslationServer::get().get_locale(), "en");
    EXPECT_TRUE(game_data().Item_Selection_With_Mouse_Wheel);
    EXPECT_EQ(global().Current_BGM_Volume, 30);
    EXPECT_EQ(global().Current_SFX_Volume, 80.5);
    // Headless there is no window, so it was not full screen.
    EXPECT_EQ(global().Game_Setting.get("Full_Screen"), Variant(false));
    // The round trip through the file neither loses a key nor adds one.
    EXPECT_EQ(global().Game_Setting.keys(), Global::default_game_setting().keys());
}

TEST_F(SettingsFile, AFailedWriteLeavesTheEarlierFileAsItWas) {
    // This first save succeeds and gives the folder and the file that the failed one must leave
    // alone.
    global().save_game_setting();
    const std::filesystem::path file = setting_file(user_dir());
    const std::string before = read_text(file);
    ASSERT_FALSE(before.empty());
    // Makes the next save differ from the file, so that equal bytes at the end mean that nothing
    // was written.
    global().set_Language(1);
    log().clear();
    {
        // Root writes into read-only folders, so the refusal is injected there.
        const bool as_root = geteuid() == 0;
        // The hook answers with an error number for the step to fail, or 0 to let it go ahead. For
        // an ordinary user it stays out of the way and the folder's mode does the refusing, so
        // both routes end in EACCES, the 13 in the log.
        ScopedWriteFault fault([as_root](WriteStep step) { return as_root && step == WriteStep::Open ? EACCES : 0; });
        // Taking write permission from the folder stops files from being created or replaced in
        // it, even though the file's own mode is untouched.
        chmod(file.parent_path().c_str(), 0555);
        global().save_game_setting();
        // Given back at once, since nothing in the folder could be deleted while it is read-only.
        chmod(file.parent_path().c_str(), 0755);
    }
    EXPECT_TRUE(log().contains("保存游戏设置失败"));
    EXPECT_TRUE(log().contains("错误代码 13"));
    EXPECT_FALSE(log().contains("已保存游戏设置"));
    EXPECT_EQ(read_text(file), before);
    EXPECT_EQ(global().Current_Language, "en");  // the game goes on with what it has
}

class SavedBindings : public GameFixture {
protected:
    void before_singletons() override {
        // Two of the five entries are usable: 70 and 90 are the codes of F and Z. The others fail
        // for different reasons: an action that does not exist, text in place of a code, and the
        // number 3, which is not taken as a key.
        write_text(setting_file(user_dir()),
                   R"({"Input_Map": {"reload": 70, "no_such_action": 71, "shoot": "left", "roll": 3, "jump": 90}})");
    }
};

TEST_F(SavedBindings, AreInForceRightAfterStartUpAndOnlyKnownOnesAreKept) {
    const InputMap& map = InputMap::get_singleton();
    EXPECT_TRUE(map.event_is_action(InputEventKey('F', true), "reload"));
    // A saved key replaces the default one and is not added beside it, so R no longer reloads.
    EXPECT_FALSE(map.event_is_action(InputEventKey('R', true), "reload"));
    EXPECT_TRUE(map.event_is_action(InputEventKey('Z', true), "jump"));
    // The dropped ones keep their defaults.
    EXPECT_TRUE(map.event_is_action(InputEventMouseButton(1, true, {}), "shoot"));
    EXPECT_TRUE(map.event_is_action(InputEventKey(KEY_SPACE, true), "roll"));
    // The refused entries are also gone from the stored record, so the next save will not write
    // them back.
    EXPECT_EQ(global().Game_Setting.get("Input_Map"), Variant(Dictionary{{"reload", 70}, {"jump", 90}}));
    EXPECT_TRUE(global().InputMap_Has_Load);
    // One line for each of the three refused entries.
    EXPECT_EQ(log().count("忽略无效的按键设置"), 3);
}

// ---- chat echo, adverts, content packs, fingerprint ----

class Services : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);  // the interface joins at the end of the first frame
    }
    // Follows two pointers unchecked; it can be used once the first frame has run, which SetUp
    // sees to.
    Chat_Console& chat() { return *global().UI->Chat_Console; }
    // The chat shows lines only once there is a player, so tests that read it call this first. A
    // failed assertion in here ends this helper, not the test.
    void new_game() {
        global().start_teach_level();
        run_frames(1);
        ASSERT_NE(global().get_player(), nullptr);
    }
    // Needs at least one line in the console, as back() on an empty list is undefined. The colour
    // sits in the label's modulate, not in its text.
    Color last_line_colour() { return chat().lines().back()->get_self_modulate(); }
};

TEST_F(Services, TheChatEchoShowsLinesOnlyWhileThereIsAPlayer) {
    ASSERT_NE(global().UI, nullptr);
    ASSERT_NE(global().UI->Chat_Console, nullptr);
    // No game has been started yet, so the line is dropped and the console stays hidden.
    global().send_msg("无人", "Yellow");
    EXPECT_TRUE(chat().lines().empty());
    EXPECT_FALSE(chat().is_visible());

    new_game();
    // "Purple" is no known colour name and must come out white instead of failing.
    const struct {
        const char* color;
        Color tint;
    } cases[] = {{"Red", Color::from_rgba8(239, 37, 37)},
                 {"Yellow", Color::from_rgba8(239, 184, 37)},
                 {"White", Color::from_rgba8(255, 255, 255)},
                 {"Purple", Color::from_rgba8(255, 255, 255)}};
    for (const auto& c : cases) {
        global().send_msg(cat("line ", c.color), c.color);
        EXPECT_EQ(chat().lines().back()->get_text(), cat("line ", c.color));
        EXPECT_EQ(last_line_colour(), c.tint) << c.color;
    }
    EXPECT_EQ(chat().lines().size(), 4u);
    EXPECT_TRUE(chat().is_visible());
    // Counted from the last line at 60 frames a second, with two frames to spare.
    run_frames(int(Chat_Console::HIDE_SECONDS * 60) + 2);
    EXPECT_FALSE(chat().is_visible());
}

TEST_F(Services, ABurstOfLinesKeepsTheColumnWithinItsHeight) {
    new_game();
    // i % 3 * 40 gives tails of 0, 40 and 80 letters, so the lines differ in length and a plain
    // count of lines would not be enough to hold the height.
    for (int i = 0; i < 60; ++i) global().send_msg(cat("第", i, "行 ", std::string(i % 3 * 40, 'w')), "White");
    const std::vector<Label*> lines = chat().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 60u);
    // rfind with position 0 tests for a prefix. The newest line must survive, so it is older ones
    // that give way.
    EXPECT_EQ(lines.back()->get_text().rfind("第59行", 0), 0u);
    double height = 0;
    // Adds up the minimum heights of the lines still kept, the same measure the limit is held
    // against here.
    for (Label* l : lines) height += l->get_combined_minimum_size().y;
    EXPECT_LE(height, Chat_Console::HEIGHT_LIMIT);
    // A peer's endless line is cut.
    global().send_msg(std::string(5000, 'x'), "White");
    // size() counts bytes, so MAX_TEXT is a limit in bytes; 5000 one-byte letters show the cut.
    EXPECT_EQ(chat().lines().back()->get_text().size(), size_t(Chat_Console::MAX_TEXT));
}

TEST_F(Services, TheEffectsVolumeReachesSoundNodesInterfaceAndAmbienceButNotTheMusic) {
    std::vector<double> heard;
    // Stands in for the sound nodes that listen to the signal, and records every value it carries.
    Connection c = global().signal_set_SFX_Volume.connect([&heard](double v) { heard.push_back(v); });
    global().set_SFX_Volume(50);
    EXPECT_EQ(heard, std::vector<double>{50});
    ASSERT_EQ(sound_ui().StreamPlayer_List.size(), 3u);
    // Half the setting is -30 dB and, further down, a setting of 0 is -60 dB. The music stays at 0
    // dB because its own setting is still 100.
    for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) EXPECT_DOUBLE_EQ(p->get_volume_db(), -30);
    EXPECT_DOUBLE_EQ(sound_ui().AMB_Player->get_volume_db(), -30);
    EXPECT_DOUBLE_EQ(sound_ui().BGM_Player->get_volume_db(), 0);

    global().set_BGM_Volume(0);
    EXPECT_DOUBLE_EQ(sound_ui().BGM_Player->get_volume_db(), -60);
    EXPECT_DOUBLE_EQ(sound_ui().AMB_Player->get_volume_db(), -30);
    // Still one entry: changing the music did not send the effects signal.
    EXPECT_EQ(heard.size(), 1u);
    // The handler holds a reference to the local list, so it has to be cut off before that list
    // goes out of scope.
    c.disconnect();
}

TEST_F(Services, WithoutAnAdvertProviderNothingIsShown) {
    // Global looks for a provider while it starts; with none registered the pointer stays null and
    // the start-up log says so.
    EXPECT_EQ(global().AD_Singleton, nullptr);
    EXPECT_TRUE(log().contains("未找到广告插件"));
    new_game();
    log().clear();
    global().show_AD();
    EXPECT_TRUE(log().contains("没有找到广告插件"));
    // There is a player, so a chat line would have shown. The missing provider is reported in the
    // log alone.
    EXPECT_TRUE(chat().lines().empty());
}

class WithAdverts : public Services {
protected:
    // Registered before the singletons are built, since Global decides at start-up whether there
    // are adverts.
    void before_singletons() override { provider.emplace(); }
    void TearDown() override {
        // The game goes down first and the provider after it, so the provider is there for as long
        // as the game may use it.
        Services::TearDown();
        provider.reset();
    }
    // An optional, so that its life begins and ends in the two hooks above and not with the
    // fixture object.
    std::optional<ff::test::ScopedAdProvider> provider;
};

TEST_F(WithAdverts, AVerifiedRewardAfterAnAdvertIsAnnounced) {
    ASSERT_EQ(global().AD_Singleton, &RewardedAd::get());
    EXPECT_TRUE(log().contains("加载广告插件"));
    new_game();
    global().show_AD();
    // One call asks the provider for one advert. The reward is announced later, when report_reward
    // is called.
    EXPECT_EQ((*provider)->shown, 1);
    EXPECT_EQ(chat().lines().back()->get_text(), "显示广告");
    RewardedAd::get().report_reward();
    EXPECT_EQ(chat().lines().back()->get_text(), "发放奖励");
    EXPECT_EQ(last_line_colour(), Color::from_rgba8(239, 184, 37));
    // A second report has no advert behind it.
    RewardedAd::get().report_reward();
    EXPECT_EQ(log().count("发放奖励"), 1);
}

TEST_F(Services, AContentPackAddsItsMissionToTheCatalogue) {
    const Dictionary mission{{"Index", "DLC_0"},    {"Name", "K_DLC_0"},
                             {"Title", "K_DLC_0"},  {"Intelligence_Type", "Normal"},
                             {"Map_Area", "City"},  {"Start_Map_Path", "Maps/Map_Base"}};
    global().add_DLC("Pack One", mission);
    EXPECT_EQ(global().DLC_List.keys(), (Array{"Pack One"}));
    // A newly added pack is enabled and keeps its mission under its own name.
    EXPECT_EQ(global().DLC_List.get("Pack One"), Variant(Dictionary{{"Enable", true}, {"Mission", mission}}));
    ASSERT_NE(game_data().Mission_Data, nullptr);
    // The catalogue files the mission under its "Index", not under the name of the pack.
    EXPECT_EQ(game_data().Mission_Data->All_Intelligence_Data.get("DLC_0"), Variant(mission));

    // Without an "Index" there is no key to file it under, so the pack stays out of the list too
    // and the log names it.
    global().add_DLC("Broken", Dictionary{{"Name", "K_X"}});
    EXPECT_FALSE(global().DLC_List.has("Broken"));
    EXPECT_TRUE(log().contains("内容包的任务缺少编号，未注册：Broken"));
}

TEST_F(Services, TheFingerprintDigestsTheHeadOfEachFile) {
    // Shorter than 1024 bytes, so the whole of it goes into the digest.
    const std::string package(300, 'p');
    std::string executable(2000, 'e');
    executable[1500] = 'X';  // past the first 1024 bytes: no part of the digest
    write_text(user_dir() / "package", package);
    write_text(user_dir() / "empty", "");
    write_text(user_dir() / "program", executable);
    // The digest runs over both heads joined, package first. An empty second file adds nothing,
    // which leaves the digest of the package alone, while a missing file on either side gives no
    // code at all.
    const struct {
        const char* package;
        const char* executable;
        std::string expected;
    } cases[] = {{"package", "empty", md5_hex(package)},
                 {"package", "program", md5_hex(package + executable.substr(0, 1024))},
                 {"package", "no_such_program", ""},
                 {"no_such_package", "program", ""}};
    for (const auto& c : cases) {
        // Emptied every round, or a case that expects no code would find the one from the round
        // before.
        global().Hash_Code = "";
        global().Hash_Package_File = user_dir() / c.package;
        global().Hash_Executable_File = user_dir() / c.executable;
        log().clear();
        global().create_hash();
        EXPECT_EQ(global().Hash_Code, c.expected) << c.package << " " << c.executable;
        // The prefix "no_such_" fits both missing names, so one check covers a missing package and
        // a missing program.
        if (c.expected.empty())
            EXPECT_TRUE(log().contains(cat("没有找到用于生成哈希值的文件:no_such_"))) << c.package;
        else
            EXPECT_TRUE(log().contains(cat("当前文件哈希值：", c.expected)));
    }
    // By default: the content manifest, then the game's program, which the
    // test binary is not.
    global().Hash_Package_File.clear();
    global().Hash_Executable_File.clear();
    log().clear();
    global().create_hash();
    EXPECT_EQ(global().Hash_Code, "");
    EXPECT_TRUE(log().contains("没有找到用于生成哈希值的文件:featherfront"));
}

}  // namespace
}  // namespace ff::game::test

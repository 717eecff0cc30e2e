/*
 * Checks how names and game paths become disk paths, and which ones are refused. check_file_name
 * judges a single name; user_path and content_path join a path with slashes to their root, and
 * user_file adds a player's name to a folder. The content root comes from an environment variable
 * when that is set, so the tests that set it depend on the fixture to remove it.
 */
#include "engine/io/Paths.h"

#include "tests/support/Headless.h"

#include <string>

namespace ff {
namespace {

TEST(FileName, AcceptsOrdinaryNames) {
    // Dots are refused only where the whole name is "." or "..", so "..x" passes. The length limit
    // counts bytes, and a name exactly at it is accepted.
    const std::string cases[] = {"Anna", "存档一", "my save 2", "2024", "a.b", ".hidden", "Ünïcode-名字_1",
                                 "..x", std::string(MAX_FILE_NAME_BYTES, 'a')};
    for (const std::string& name : cases) {
        Status s = check_file_name(name);
        EXPECT_TRUE(s.ok()) << name << ": " << s.error;
    }
}

TEST(FileName, RefusesWhatCouldLeaveTheFolderOrBreakIt) {
    // The name with a NUL is built with its length, 3; from the bare literal it would end at the
    // NUL and test just "a". A name ending in the partial suffix is refused because list_dir would
    // hide the file.
    const std::string cases[] = {
        "",
        ".",
        "..",
        "../x",
        "a/b",
        "/abs",
        "a\\b",
        "..\\x",
        std::string("a\0b", 3),
        "line\nbreak",
        "tab\there",
        "del\x7f",
        "next\xc2\x85line",  // U+0085, a line break to some systems
        "csi\xc2\x9b",       // U+009B, a terminal escape
        "\xff\xfe",          // not UTF-8
        "\xc0\xaf",          // overlong '/'
        "\xed\xa0\x80",      // a surrogate
        std::string(MAX_FILE_NAME_BYTES + 1, 'a'),
        std::string("save") + std::string(PARTIAL_SUFFIX),
    };
    for (const std::string& name : cases) {
        Status s = check_file_name(name);
        EXPECT_FALSE(s.ok()) << "accepted: " << name;
        EXPECT_FALSE(s.error.empty());
    }
}

class Resolver : public test::Headless {
protected:
    void TearDown() override {
        // The environment belongs to the whole process, so a value left set would reach later
        // tests.
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        Headless::TearDown();
    }
};

TEST_F(Resolver, JoinsGamePathsUnderTheirRootAndRefusesEscapes) {
    // The folder need not exist, as only the joined paths are compared.
    setenv("FEATHERFRONT_CONTENT_DIR", "/data/content", 1);
    EXPECT_EQ(user_root(), user_dir());
    EXPECT_EQ(content_root(), fs::path("/data/content"));

    Result<fs::path> save = user_path("saves/Anna");
    ASSERT_TRUE(save.ok()) << save.error;
    EXPECT_EQ(save.value, user_dir() / "saves" / "Anna");
    EXPECT_EQ(content_path("Dialogue/Intro.json").value, fs::path("/data/content/Dialogue/Intro.json"));

    // "saves/../../x" starts inside the root and climbs out of it, while "saves//x" and "saves/"
    // contain an empty component.
    for (const char* bad : {"", "../etc/passwd", "saves/../../x", "/etc/passwd", "saves//x", "saves/", "a\\..\\b"}) {
        EXPECT_FALSE(user_path(bad).ok()) << bad;
        EXPECT_FALSE(content_path(bad).ok()) << bad;
    }
}

TEST_F(Resolver, PlayerNamesAreOneComponent) {
    Result<fs::path> ok = user_file("saves", "我的 存档");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.value, user_dir() / "saves" / "我的 存档");
    // "a/b" has the shape of a valid game path, but a player's name may not reach into a
    // subfolder.
    for (const char* bad : {"../Game_Setting", "a/b", "..", ""}) {
        Result<fs::path> r = user_file("saves", bad);
        EXPECT_FALSE(r.ok()) << bad;
        // A refusal leaves the path empty, so the folder itself is not handed back in place of a
        // file.
        EXPECT_TRUE(r.value.empty());
    }
    EXPECT_TRUE(log().contains("文件名被拒绝"));
}

TEST_F(Resolver, ContentRootWithoutOverrideIsAContentFolder) {
    unsetenv("FEATHERFRONT_CONTENT_DIR");
    EXPECT_FALSE(content_root().empty());
    // Only the last component is compared; where the folder lies is left open.
    EXPECT_EQ(content_root().filename(), "content");
}

}  // namespace
}  // namespace ff

/*
 * Checks file writing, reading, listing and removal on a real disk, inside the user folder that
 * the Headless base supplies. Most tests write through write_file_atomic and then read back,
 * comparing both the reported status and what is left on disk. Failures come from an injected
 * fault, a missing or read-only folder, or a path of the wrong kind. The last test joins these
 * calls with the path and JSON helpers, as saving a game does.
 */
#include "engine/io/Files.h"

#include "engine/io/Paths.h"
#include "engine/io/VariantJson.h"
#include "tests/support/Headless.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace ff {
namespace {

class Files : public test::Headless {
protected:
    fs::path path(const char* name) { return user_dir() / name; }
    std::string content(const fs::path& p) { return read_file(p).value; }
};

TEST_F(Files, AtomicWriteCreatesAndReplaces) {
    const fs::path p = path("Game_Setting");
    ASSERT_TRUE(write_file_atomic(p, "first").ok());
    EXPECT_EQ(content(p), "first");
    // The sizes go from 5 bytes to 300000 to 0, so bytes left over from a longer file would show
    // in the next check.
    ASSERT_TRUE(write_file_atomic(p, std::string(300000, 'x')).ok());
    EXPECT_EQ(content(p).size(), 300000u);
    ASSERT_TRUE(write_file_atomic(p, "").ok());
    EXPECT_EQ(content(p), "");
}

// Each step failing, as a full disk, a failed sync or a crash before the
// rename would: failure is reported and the old file is whole.
TEST_F(Files, FailedWriteAtAnyStepKeepsTheOldFile) {
    const fs::path p = path("save");
    ASSERT_TRUE(write_file_atomic(p, "old content").ok());
    const struct { WriteStep step; int err; } cases[] = {
        {WriteStep::Open, EACCES}, {WriteStep::Write, ENOSPC}, {WriteStep::Sync, EIO}, {WriteStep::Rename, EIO}};
    for (const auto& c : cases) {
        // The hook is asked at each step and returns the errno to fail with, or 0 to let the step
        // run. In the Rename row the opening, writing and syncing all succeed first. The fault
        // ends with the loop body, so the write after the loop runs without one.
        ScopedWriteFault fault([&](WriteStep s) { return s == c.step ? c.err : 0; });
        Status s = write_file_atomic(p, "new content that must not appear");
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.code, c.err);
        EXPECT_FALSE(s.error.empty());
        EXPECT_EQ(content(p), "old content");
        auto listed = list_dir(user_dir());
        ASSERT_EQ(listed.value.size(), 1u);
        // Asked of the disk directly, because list_dir hides names with this suffix and the count
        // above would not reveal a leftover.
        EXPECT_FALSE(fs::exists(user_dir() / "save.ff-partial"));
    }
    EXPECT_TRUE(write_file_atomic(p, "after the fault").ok());
    EXPECT_EQ(content(p), "after the fault");
}

TEST_F(Files, WriteIntoAMissingFolderFails) {
    // The write does not create missing parent folders; that is left to make_dirs.
    Status s = write_file_atomic(user_dir() / "no_such_folder" / "x", "data");
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.code, ENOENT);
    EXPECT_TRUE(log().contains("无法创建临时文件"));
}

TEST_F(Files, WriteIntoAReadOnlyFolderFails) {
    // Root may write whatever the mode bits say, so the refusal expected below would not happen.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const fs::path dir = user_dir() / "ro";
    ASSERT_TRUE(make_dirs(dir).ok());
    ASSERT_TRUE(write_file_atomic(dir / "x", "old").ok());
    chmod(dir.c_str(), 0555);
    // EXPECT rather than ASSERT, so that a failure still reaches the chmod that makes the folder
    // writable again.
    EXPECT_FALSE(write_file_atomic(dir / "x", "new").ok());
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(content(dir / "x"), "old");
}

TEST_F(Files, ListsSortedWithFoldersMarkedAndLeftoversHidden) {
    ASSERT_TRUE(make_dirs(user_dir() / "saves" / "deeper").ok());
    ASSERT_TRUE(write_file_atomic(user_dir() / "saves" / "b", "1").ok());
    ASSERT_TRUE(write_file_atomic(user_dir() / "saves" / "存档", "2").ok());
    ASSERT_TRUE(write_file_atomic(user_dir() / "saves" / "a b", "3").ok());
    ASSERT_TRUE(write_file_atomic(user_dir() / "saves" / "x.ff-partial", "crash leftover").ok());

    auto r = list_dir(user_dir() / "saves");
    ASSERT_TRUE(r.ok());
    std::vector<std::string> names;
    // The slash is added here to make folders visible in the comparison; list_dir itself reports
    // them through is_dir.
    for (const DirEntry& e : r.value) names.push_back(e.name + (e.is_dir ? "/" : ""));
    // Folders are sorted among the files, not ahead of them, and the Chinese name comes last
    // because its UTF-8 bytes are above ASCII.
    EXPECT_EQ(names, (std::vector<std::string>{"a b", "b", "deeper/", "存档"}));

    EXPECT_FALSE(list_dir(user_dir() / "missing").ok());
    EXPECT_TRUE(log().contains("无法列出文件夹"));
}

TEST_F(Files, ReadRemoveAndExists) {
    const fs::path p = path("f");
    EXPECT_FALSE(read_file(p).ok());
    EXPECT_FALSE(remove_file(p).ok());
    ASSERT_TRUE(write_file_atomic(p, "0123456789").ok());
    EXPECT_TRUE(file_exists(p));
    EXPECT_FALSE(dir_exists(p));
    // The second argument caps the bytes read: 4 of the 10 come back, and that is a success, not
    // an error.
    EXPECT_EQ(read_file(p, 4).value, "0123");
    EXPECT_EQ(read_file(p, 1000).value, "0123456789");
    EXPECT_FALSE(read_file(user_dir()).ok());  // a folder is not a file
    EXPECT_TRUE(make_dirs(user_dir() / "a" / "b").ok());
    // Making folders that already exist succeeds too, so callers need not check first.
    EXPECT_TRUE(make_dirs(user_dir() / "a" / "b").ok());
    EXPECT_FALSE(make_dirs(p / "sub").ok());  // under a file
    EXPECT_FALSE(remove_file(user_dir() / "a").ok());  // folders are not removed as files
    EXPECT_TRUE(remove_file(p).ok());
    EXPECT_FALSE(file_exists(p));
}

// The way a save travels: a player's name, the saves folder, the codec, the disk.
TEST_F(Files, SaveRecordSurvivesTheDiskUnderAPlayersName) {
    const Dictionary record{{"Name", "小鸡 1"}, {"Money", 120}, {"NEWS", Dictionary{{"Intelligence_Price", 5000.0}}}};
    ASSERT_TRUE(make_dirs(user_path("saves").value).ok());
    Result<fs::path> file = user_file("saves", "小鸡 1");
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(write_file_atomic(file.value, variant_to_json(record).value).ok());

    Result<Variant> back = variant_from_json(read_file(file.value).value, "存档 小鸡 1");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value, Variant(record));
    // JSON does not tell 5000.0 from 5000 by type, so the codec has to keep the mark of a float
    // for the number to come back as one.
    EXPECT_EQ(back.value.get<Dictionary>().get("NEWS").get<Dictionary>().get("Intelligence_Price").type(), Variant::FLOAT);

    const std::string text = read_file(file.value).value;
    // Half of the text has lost at least the outermost closing brace, so it cannot parse as a
    // whole record.
    ASSERT_TRUE(write_file_atomic(file.value, text.substr(0, text.size() / 2)).ok());
    LogCapture cut;
    EXPECT_FALSE(variant_from_json(read_file(file.value).value, "存档 小鸡 1").ok());
    EXPECT_TRUE(cut.contains("内容不完整"));
}

}  // namespace
}  // namespace ff

/*
 * Checks loading CSV translation tables and looking up texts by key in the current locale. Tables
 * enter as text through add_table or from the content folder through load_content_tables, and tr
 * then reads from them. The server is one shared object, so its tables and locale would pass from
 * test to test if the fixture did not reset them on both sides.
 */
#include "engine/io/TranslationServer.h"

#include "engine/io/Files.h"
#include "tests/support/Headless.h"

#include <string>
#include <vector>

namespace ff {
namespace {

// Covers the awkward parts of CSV: CRLF row ends, doubled quotes, a line break inside a quoted
// cell, a blank row and an empty cell. It holds four keys.
constexpr const char* TABLE =
    "keys,zh,en\r\n"
    "K_Game_Saved,游戏已保存,Game saved\r\n"
    "K_Quote,\"他说：\"\"走！\"\"\",\"He said, \"\"Go!\"\"\"\r\n"
    "K_Lines,\"第一行\n第二行\",\"line one\nline two\"\r\n"
    "\r\n"
    "K_Only_Zh,只有中文,\r\n";

class Translations : public test::Headless {
protected:
    TranslationServer& ts = TranslationServer::get();
    void SetUp() override {
        Headless::SetUp();
        ts.clear();
        ts.set_locale("zh");
    }
    void TearDown() override {
        ts.clear();
        ts.set_locale("zh");
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        Headless::TearDown();
    }
};

TEST_F(Translations, TranslatesInBothLocales) {
    ASSERT_TRUE(ts.add_table(TABLE, "test.csv").ok());
    const struct { const char *key, *zh, *en; } cases[] = {
        {"K_Game_Saved", "游戏已保存", "Game saved"},
        {"K_Quote", "他说：\"走！\"", "He said, \"Go!\""},
        {"K_Lines", "第一行\n第二行", "line one\nline two"},
    };
    for (const auto& c : cases) EXPECT_EQ(ts.tr(c.key), c.zh) << c.key;
    // The table is not loaded again: both languages stay in memory and the locale chooses between
    // them.
    ts.set_locale("en");
    EXPECT_EQ(ts.get_locale(), "en");
    for (const auto& c : cases) EXPECT_EQ(ts.tr(c.key), c.en) << c.key;
}

TEST_F(Translations, MissingKeyComesBackAsItselfLoggedOnce) {
    ASSERT_TRUE(ts.add_table(TABLE, "test.csv").ok());
    EXPECT_EQ(ts.tr("K_Nowhere"), "K_Nowhere");
    EXPECT_EQ(ts.tr("K_Nowhere"), "K_Nowhere");
    // Two lookups leave one log line, so a text drawn every frame would not flood the log.
    EXPECT_EQ(log().count("K_Nowhere"), 1);
    ts.set_locale("en");
    // The lookup does not borrow the Chinese text; the key itself comes back.
    EXPECT_EQ(ts.tr("K_Only_Zh"), "K_Only_Zh");  // an empty cell is a missing text
    EXPECT_TRUE(log().contains("缺少翻译（en）：K_Only_Zh"));
}

TEST_F(Translations, SwitchingLocaleSignalsOnlyOnChange) {
    std::vector<String> seen;
    Connection c = ts.signal_locale_changed.connect([&](const String& l) { seen.push_back(l); });
    ts.set_locale("en");
    ts.set_locale("en");
    // The locale is "en" at this point, so falling back to zh is a real change and signals. The
    // set_locale("zh") after it changes nothing, which leaves two signals from four calls.
    ts.set_locale("fr");  // falls back to zh
    ts.set_locale("zh");
    // The callback holds a reference to the local vector, and the server outlives this test.
    c.disconnect();
    EXPECT_EQ(seen, (std::vector<String>{"en", "zh"}));
    EXPECT_EQ(ts.get_locale(), "zh");
    EXPECT_TRUE(log().contains("不支持的语言 fr"));
}

TEST_F(Translations, TableWithoutTheColumnsIsRefused) {
    EXPECT_FALSE(ts.add_table("key,zh\nK_A,甲\n", "bad.csv").ok());
    EXPECT_FALSE(ts.add_table("", "empty.csv").ok());
    // A refused table leaves none of its rows behind; here the header says "key" where "keys" is
    // needed.
    EXPECT_FALSE(ts.has("K_A"));
    EXPECT_TRUE(log().contains("bad.csv"));
    // Columns may come in any order; short rows just lack texts.
    ASSERT_TRUE(ts.add_table("en,keys,zh\nB,K_B,乙\nC,K_C\n", "reordered.csv").ok());
    EXPECT_EQ(ts.tr("K_B"), "乙");
    // The row "C,K_C" stops before the zh column, so K_C has only an English text.
    EXPECT_EQ(ts.tr("K_C"), "K_C");
}

TEST_F(Translations, LoadsEveryTableOfTheContentFolder) {
    const fs::path content = user_dir() / "content";
    ASSERT_TRUE(make_dirs(content / "translations").ok());
    ASSERT_TRUE(write_file_atomic(content / "translations" / "a.csv", TABLE).ok());
    ASSERT_TRUE(write_file_atomic(content / "translations" / "b.csv", "keys,zh,en\nK_Game_Saved,已保存,Saved\nK_B,乙,B\n").ok());
    // A well-formed table under another extension, to show that only .csv files are loaded.
    ASSERT_TRUE(write_file_atomic(content / "translations" / "notes.txt", "keys,zh,en\nK_X,x,x\n").ok());
    setenv("FEATHERFRONT_CONTENT_DIR", content.c_str(), 1);

    // Counts distinct keys, not rows: four from a.csv plus K_B from b.csv, whose K_Game_Saved
    // replaces the earlier one.
    EXPECT_EQ(ts.load_content_tables(), 5u);
    EXPECT_EQ(ts.tr("K_Game_Saved"), "已保存");  // the later table wins
    EXPECT_EQ(ts.tr("K_B"), "乙");
    EXPECT_FALSE(ts.has("K_X"));

    setenv("FEATHERFRONT_CONTENT_DIR", (user_dir() / "nothing").c_str(), 1);
    // Drops the five loaded keys, so the 0 below speaks for the missing folder alone.
    ts.clear();
    EXPECT_EQ(ts.load_content_tables(), 0u);
    EXPECT_TRUE(log().contains("没有找到翻译表"));
}

}  // namespace
}  // namespace ff

/*
 * Draws text through the shared text cache and through small caches of its own, then checks the
 * pictures' pixels and sizes, which picture each key returns, and what the log says. The font
 * paths, two environment variables, the open fonts and the shared cache outlive a test, so the
 * fixture resets them around each one. Pictures are compared by reference to tell a cache hit from
 * a new picture, and by pixel to tell what was drawn. The log checks look for parts of the Chinese
 * messages, so rewording those messages means changing the needles here.
 */
#include "engine/render/TextCache.h"

#include "engine/render/BuiltinFont.h"
#include "engine/render/Font.h"
#include "tests/support/Headless.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ff {
namespace {

namespace fs = std::filesystem;

const Color ORANGE = Color::from_rgba8(255, 128, 0);

struct Ink {
    int solid = 0;        // opaque pixels of exactly the text colour
    int transparent = 0;  // alpha 0
    // The bounds start inside out: with no ink max_x stays -1, so a check that it is at least 10
    // also fails on an empty picture.
    int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
};

Ink ink_of(const Texture& t, Color color, int y0 = 0, int y1 = -1) {
    Ink ink;
    if (y1 < 0) y1 = t.get_height();
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < t.get_width(); ++x) {
            const Color p = t.get_pixel(x, y);
            if (p.a == 0) {
                ++ink.transparent;
                continue;
            }
            if (p == color) ++ink.solid;
            ink.min_x = std::min(ink.min_x, x), ink.max_x = std::max(ink.max_x, x);
            ink.min_y = std::min(ink.min_y, y), ink.max_y = std::max(ink.max_y, y);
        }
    return ink;
}

bool same_pixels(const Texture& a, const Texture& b) {
    if (a.get_width() != b.get_width() || a.get_height() != b.get_height()) return false;
    for (int y = 0; y < a.get_height(); ++y)
        for (int x = 0; x < a.get_width(); ++x)
            if (a.get_pixel(x, y) != b.get_pixel(x, y)) return false;
    return true;
}

class Text : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        unsetenv("FEATHERFRONT_FONT");
        reset();
    }
    void TearDown() override {
        unsetenv("FEATHERFRONT_FONT");
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        reset();
        Headless::TearDown();
    }
    static void reset() {
        set_font_path("");
        set_system_font_file(DEFAULT_SYSTEM_FONT);
        // The paths are set first and the fonts closed after, so the next lookup opens them by the
        // new paths.
        close_fonts();
        text_cache().clear();
    }
    // A content folder of our own, with the system font under `names`.
    fs::path content_with_fonts(const std::vector<std::string>& names) {
        const fs::path dir = user_dir() / "content";
        fs::create_directories(dir / "Fonts");
        // create_symlink throws when the name is already there, so asking for the same name twice
        // in one test needs the content folder removed in between.
        for (const std::string& n : names) fs::create_symlink(DEFAULT_SYSTEM_FONT, dir / "Fonts" / n);
        setenv("FEATHERFRONT_CONTENT_DIR", dir.c_str(), 1);
        return dir;
    }
    static TextStyle style(int size, Color color = ORANGE) {
        TextStyle s;
        s.size = size;
        s.color = color;
        return s;
    }
};

TEST_F(Text, RendersChineseAndLatinWithTheCjkFace) {
    ASSERT_TRUE(fs::exists(DEFAULT_SYSTEM_FONT)) << "scripts/setup installs fonts-wqy-microhei";
    constexpr int SIZE = 32;
    struct Case {
        const char* text;
        int min_w, max_w;
    };
    // At 32 pixels the five full-width characters of the first text take about 5 * 32 = 160,
    // between the bounds 128 and 192; the five narrower Latin letters must fit in 32 to 128.
    for (const Case& c : {Case{"你好，世界", 4 * SIZE, 6 * SIZE}, Case{"Hello", SIZE, 4 * SIZE}}) {
        const TextureRef t = text_cache().get(style(SIZE), c.text);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->is_placeholder());
        EXPECT_GE(t->get_width(), c.min_w) << c.text;
        EXPECT_LE(t->get_width(), c.max_w) << c.text;
        EXPECT_GE(t->get_height(), SIZE) << c.text;
        EXPECT_LE(t->get_height(), 2 * SIZE) << c.text;
        const Ink ink = ink_of(*t, ORANGE);
        EXPECT_GT(ink.solid, 40) << c.text;
        EXPECT_GT(ink.transparent, t->get_width() * t->get_height() / 3) << c.text;
        EXPECT_EQ(t->get_pixel(0, 0).a, 0) << c.text;
        EXPECT_EQ(t->get_pixel(t->get_width() - 1, t->get_height() - 1).a, 0) << c.text;
        EXPECT_EQ(text_cache().measure(style(SIZE), c.text), t->get_size()) << c.text;
    }
    // Real glyphs, not one missing-glyph box for every character.
    EXPECT_FALSE(same_pixels(*text_cache().get(style(SIZE), "你"), *text_cache().get(style(SIZE), "好")));
    EXPECT_FALSE(Font::get("", SIZE).is_builtin());
    EXPECT_EQ(log().count("字体"), 0);
}

TEST_F(Text, WrappedParagraphStacksItsLines) {
    constexpr int SIZE = 20;
    TextStyle s = style(SIZE);
    s.wrap_width = 200;
    const char* paragraph = "丛林深处发现了敌人的补给站。指挥官，请带领小队摧毁它，然后在天亮之前返回基地。";
    const TextureRef one_line = text_cache().get(style(SIZE), paragraph);
    const TextureRef t = text_cache().get(s, paragraph);
    const Font& font = Font::get("", SIZE);
    // A picture of n lines is (n - 1) skips plus one font height tall, solved here for n: with
    // height 24 and skip 26, 76 pixels give (76 - 24) / 26 + 1 = 3.
    const int lines = (t->get_height() - font.get_height()) / font.get_line_skip() + 1;
    EXPECT_EQ(t->get_width(), 200);
    EXPECT_GE(lines, 3);
    EXPECT_GT(one_line->get_width(), 2 * 200);
    EXPECT_GT(t->get_height(), 2 * one_line->get_height());
    for (int i = 0; i < lines; ++i) {
        const int top = i * font.get_line_skip();
        // The division above rounds down, so the last band ends at or above the picture's bottom
        // and ink_of reads no row outside it.
        EXPECT_GT(ink_of(*t, ORANGE, top, top + font.get_height()).solid, 20) << "line " << i;
    }
    EXPECT_EQ(text_cache().measure(s, paragraph), t->get_size());
}

TEST_F(Text, AlignsEachLineWithinTheWrapWidth) {
    struct Case {
        TextAlign align;
        // A line w pixels wide has its middle at w / 2 when left-aligned and at 300 - w / 2 when
        // right-aligned. With the tolerance of 25, the values 20 and 280 accept widths up to 90,
        // and the three ranges stay well apart.
        double expected_mid;
    };
    for (const Case& c : {Case{TextAlign::LEFT, 20}, Case{TextAlign::CENTER, 150}, Case{TextAlign::RIGHT, 280}}) {
        TextStyle s = style(20);
        s.wrap_width = 300;
        s.align = c.align;
        const TextureRef t = text_cache().get(s, "Hi 你好");
        const Ink ink = ink_of(*t, ORANGE);
        EXPECT_EQ(t->get_width(), 300);
        EXPECT_NEAR((ink.min_x + ink.max_x) / 2.0, c.expected_mid, 25) << int(c.align);
    }
}

TEST_F(Text, SameKeyGivesTheSamePictureAndAnyChangedPartAnother) {
    // The other face is a link to the same font file, so the face variant differs from the base in
    // its path and not in its glyphs.
    content_with_fonts({"alt.ttc"});
    TextStyle base = style(18);
    base.wrap_width = 120;
    const std::string text = "分数 100";
    const TextureRef first = text_cache().get(base, text);
    EXPECT_EQ(text_cache().get(base, std::string(text)), first);

    struct Variant {
        const char* what;
        TextStyle style;
        std::string text;
    };
    std::vector<Variant> variants;
    auto with = [&](const char* what, auto change) {
        TextStyle s = base;
        change(s);
        variants.push_back({what, s, text});
    };
    with("face", [](TextStyle& s) { s.face = "Fonts/alt.ttc"; });
    with("size", [](TextStyle& s) { s.size = 19; });
    with("wrap width", [](TextStyle& s) { s.wrap_width = 121; });
    with("colour", [](TextStyle& s) { s.color.a = 0.5; });
    with("alignment", [](TextStyle& s) { s.align = TextAlign::RIGHT; });
    variants.push_back({"text", base, "分数 101"});
    for (const Variant& v : variants) {
        const TextureRef t = text_cache().get(v.style, v.text);
        EXPECT_NE(t, first) << v.what;
        EXPECT_EQ(text_cache().get(v.style, v.text), t) << v.what;
    }
    EXPECT_EQ(text_cache().get(base, text), first);
    EXPECT_EQ(log().count("字体"), 0);
}

// A NaN would make a key unequal to itself: never found, never evicted.
TEST_F(Text, OddStylesStillGiveOnePicturePerKey) {
    // Three keys take turns in a cache for two, so the first get of each step finds its key
    // evicted and draws again, and the second must hit.
    TextCache cache(2);
    TextStyle nan_style = style(16, Color(std::nan(""), 2.0, -1.0));
    nan_style.wrap_width = std::nan("");
    TextStyle huge = style(16);
    huge.wrap_width = 1e300;
    TextStyle tiny = style(0);
    for (int round = 0; round < 3; ++round)
        for (const TextStyle* s : {&nan_style, &huge, &tiny}) {
            const TextureRef t = cache.get(*s, "Hi");
            EXPECT_EQ(cache.get(*s, "Hi"), t);
            EXPECT_LE(cache.get_entry_count(), 2u);
        }
    EXPECT_EQ(cache.get(nan_style, "Hi")->get_pixel(1, 1).a, 0);
    // 1e300 does not fit an int, so the wrap width has to be limited before it becomes a pixel
    // count; 16384 is that limit.
    EXPECT_EQ(cache.get(huge, "Hi")->get_width(), 16384);
    EXPECT_EQ(cache.measure(nan_style, "Hi"), cache.get(nan_style, "Hi")->get_size());
}

TEST_F(Text, EvictsTheLeastRecentlyUsedBeyondItsBounds) {
    TextCache cache(3);
    const TextStyle s = style(16);
    // Weak references, so the test itself does not keep b alive and expired() tells whether the
    // cache let it go.
    std::weak_ptr<Texture> a = cache.get(s, "a"), b = cache.get(s, "b");
    const TextureRef c = cache.get(s, "c");
    const TextureRef a_again = cache.get(s, "a");  // now b is the oldest
    EXPECT_EQ(a_again, a.lock());
    // The fourth key goes over the limit of three. The order by last use is b, c, a, so b is
    // dropped.
    cache.get(s, "d");
    EXPECT_EQ(cache.get_entry_count(), 3u);
    EXPECT_TRUE(b.expired());
    EXPECT_EQ(cache.get(s, "a"), a_again);
    EXPECT_EQ(cache.get(s, "c"), c);

    // A counter label changing every frame stays within the bounds.
    const size_t one = size_t(c->get_width()) * size_t(c->get_height()) * 4;
    // Ten keys cannot reach the count limit of 1000, so here the byte limit alone decides what
    // stays. The digits may differ in width, so ten pictures can need a little more than 10 * one,
    // and the test asks for at least five to remain rather than all ten.
    TextCache by_bytes(1000, 10 * one);
    TextCache by_count(64);
    for (int i = 0; i < 2000; ++i) {
        by_bytes.get(s, std::to_string(i % 10));  // one character each: about `one` bytes
        by_count.get(s, "击杀 " + std::to_string(i));
    }
    EXPECT_LE(by_bytes.get_byte_count(), 10 * one);
    EXPECT_GE(by_bytes.get_entry_count(), 5u);
    EXPECT_EQ(by_count.get_entry_count(), 64u);
    by_count.clear();
    EXPECT_EQ(by_count.get_byte_count(), 0u);
}

TEST_F(Text, MissingFontsFallBackInOrderAndLogEachOnce) {
    struct Case {
        const char* what;
        const char* env;
        const char* settings;
        bool system_present;
        bool bundled_present;
        std::vector<const char*> logged;  // each exactly once
        bool builtin;
    };
    // The first source that opens ends the search, and each one that failed before it is logged.
    // The last case has a good override, so the missing system font goes unmentioned; the third
    // reaches the bundled font and logs the system font alone.
    const Case cases[] = {
        {"bad override, system font", "/nonexistent/font.ttf", "", true, false, {"FEATHERFRONT_FONT"}, false},
        {"bad settings path, system font", nullptr, "/nonexistent/settings.ttc", true, false, {"设置中的字体"}, false},
        {"no system font, bundled one", nullptr, "", false, true, {"系统字体"}, false},
        {"nothing at all", "/nonexistent/font.ttf", "", false, false,
         {"FEATHERFRONT_FONT", "系统字体", "游戏自带字体", "内置点阵字体"}, true},
        {"override good, system gone", DEFAULT_SYSTEM_FONT, "", false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.env) setenv("FEATHERFRONT_FONT", c.env, 1);
        else unsetenv("FEATHERFRONT_FONT");
        set_font_path(c.settings);
        set_system_font_file(c.system_present ? fs::path(DEFAULT_SYSTEM_FONT) : user_dir() / "no-such-font.ttc");
        const fs::path content = c.bundled_present ? content_with_fonts({"wqy-microhei.ttc"}) : user_dir() / "empty";
        setenv("FEATHERFRONT_CONTENT_DIR", content.c_str(), 1);
        close_fonts();
        log().clear();

        TextureRef hello;
        // Nine lookups over two sizes must log each fault once, not once per size or text. The
        // last one is "Hello" at 16, the picture measured below.
        for (int size : {16, 24, 16})
            for (const char* text : {"Hello", "你好 Hello", "Hello"}) hello = text_cache().get(style(size), text);
        for (const char* needle : c.logged) EXPECT_EQ(log().count(needle), 1) << needle;
        EXPECT_EQ(int(log().lines().size()), int(c.logged.size()));
        EXPECT_EQ(Font::get("", 16).is_builtin(), c.builtin);

        const Font& font = Font::get("", 16);
        if (c.builtin) {
            // The bitmap says what is wrong and keeps the ASCII of the text.
            const int scale = builtin_font_scale(16);
            EXPECT_EQ(hello->get_width(), builtin_text_width("[font missing] Hello", scale));
            EXPECT_EQ(hello->get_height(), builtin_font_height(scale));
            // The Han characters are dropped but the space after them stays, so two spaces follow
            // the bracket: one from the message and one from the text.
            EXPECT_EQ(text_cache().measure(style(24), "你好 Hello").x,
                      builtin_text_width("[font missing]  Hello", builtin_font_scale(24)));
            EXPECT_GT(ink_of(*hello, ORANGE).solid, 100);
        } else {
            EXPECT_EQ(hello->get_height(), font.get_height());
        }
        // Removes the links, not the font they point to; in the cases without a bundled font there
        // is no such folder, and remove_all accepts that.
        fs::remove_all(user_dir() / "content");
    }
}

TEST_F(Text, ReopenedFontsDropTheOldPictures) {
    const TextureRef before = text_cache().get(style(16), "Hello");
    set_system_font_file(user_dir() / "gone.ttc");
    const TextureRef after = text_cache().get(style(16), "Hello");
    // The test still holds the old picture, so a new one cannot land at the same address and look
    // equal.
    EXPECT_NE(after, before);
    EXPECT_TRUE(Font::get("", 16).is_builtin());
    EXPECT_GT(after->get_width(), before->get_width());  // the error message is longer than the text
}

TEST_F(Text, AFaceThatWillNotOpenUsesTheDefaultOne) {
    TextStyle s = style(20);
    s.face = "Fonts/none.ttf";
    const TextureRef t = text_cache().get(s, "你好");
    text_cache().get(s, "再见");
    EXPECT_TRUE(same_pixels(*t, *text_cache().get(style(20), "你好")));
    EXPECT_EQ(log().count("Fonts/none.ttf"), 1);
    EXPECT_EQ(log().count("内置点阵字体"), 0);
}

// A pasted megabyte gives a picture within a texture's bounds, cut and said so.
TEST_F(Text, HugeTextIsCutToAPictureARendererTakes) {
    struct Case {
        const char* what;
        std::string unit;
        double wrap;
    };
    const Case cases[] = {
        {"one endless line", "a", 0},
        {"many short lines", "ab\n", 0},
        {"a wrapped paragraph", "word ", 300},
        {"Han wrapped", "字", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        while (text.size() < (1 << 20)) text += c.unit;
        TextStyle s = style(16);
        s.wrap_width = c.wrap;
        log().clear();
        const TextureRef t = text_cache().get(s, text);
        EXPECT_LE(t->get_width(), 16384);
        EXPECT_LE(t->get_height(), 16384);
        // Both sides at 16384 would be 16 times this area, so the limits work together: a picture
        // 16384 wide can be 1024 high at most.
        EXPECT_LE(int64_t(t->get_width()) * t->get_height(), int64_t(4096) * 4096);
        EXPECT_GE(ink_of(*t, ORANGE, 0, 16).max_x, 10);  // the first line shows
        EXPECT_EQ(text_cache().measure(s, text), t->get_size());
        EXPECT_EQ(log().count("文字过长"), 1);
        text_cache().clear();
    }
}

// Text with nothing to draw still gives a picture, and no error.
TEST_F(Text, InvisibleTextIsNoFault) {
    for (const char* text : {"\u200D", "\u200B", "\u200D\n\u200D", " ", ""}) {
        log().clear();
        const TextureRef t = text_cache().get(style(16), text);
        EXPECT_EQ(ink_of(*t, ORANGE).solid, 0) << text;
        EXPECT_TRUE(log().lines().empty()) << text;
    }
}

}  // namespace
}  // namespace ff

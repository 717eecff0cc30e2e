/*
 * Checks a label's text from translation key to pixels: which string is shown, how it breaks into
 * lines, how many characters are visible, and where the ink lands. Expected widths and heights are
 * computed from the font at run time, so the layout tests hold no fixed glyph sizes. The drawing
 * tests render a frame and scan a strip of it for bright pixels. Loops over cases free their label
 * at the end of each pass, so one case does not draw into the next.
 */
#include "engine/ui/Label.h"

#include "engine/render/Font.h"
#include "engine/render/TextCache.h"
#include "tests/engine/ui/WidgetInput.h"

#include <string>
#include <vector>

namespace ff {
namespace {

// K_Missing has no row here on purpose: the test of unknown keys needs a key that finds no text.
constexpr const char* TABLE =
    "keys,zh,en\n"
    "K_Start,开始游戏,Start game\n"
    "K_Quit,退出,Quit\n";

class LabelTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The tests expect the zh column until they switch locale themselves.
        use_table(TABLE);
    }
    Label* label(const String& text) {
        auto* l = root()->add_new<Label>("Label");
        l->set_text(text);
        return l;
    }
    static double width_of(const String& s) { return Font::get("", DEFAULT_FONT_SIZE).measure_width(s); }
};

TEST_F(LabelTest, ShowsTheKeysTextAndFollowsALocaleSwitch) {
    Label* l = label("K_Start");
    run_frames(1);
    EXPECT_EQ(l->get_text(), "K_Start");
    EXPECT_EQ(l->get_shown_text(), "开始游戏");
    const double zh_width = l->get_minimum_size().x;

    set_locale("en");
    run_frames(1);
    EXPECT_EQ(l->get_text(), "K_Start");
    EXPECT_EQ(l->get_shown_text(), "Start game");
    EXPECT_NE(l->get_minimum_size().x, zh_width);
    EXPECT_GE(l->get_size().x, l->get_minimum_size().x);

    // Out of the tree during a switch: caught up when it comes back.
    root()->remove_child(l);
    // No frame runs between this switch and the check below, so the label must be up to date as
    // soon as it is back in the tree and asked.
    set_locale("zh");
    root()->add_child(l);
    EXPECT_EQ(l->get_shown_text(), "开始游戏");
}

TEST_F(LabelTest, TextThatIsNoKeyShowsAsItStands) {
    struct Case {
        String text, shown;
        bool translate;
        bool logged;
    } cases[] = {
        {"Score: 12", "Score: 12", true, false},
        {"K_Quit", "退出", true, false},
        {"K_Missing", "K_Missing", true, true},  // a key without text: itself, logged
        {"K_Quit", "K_Quit", false, false},      // a player named K_Quit stays K_Quit
        {"", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, the K_Missing entry logged by the third case would still be found in the
        // two cases after it.
        log().clear();
        Label* l = root()->add_new<Label>("L");
        l->set_translate(c.translate);
        l->set_text(c.text);
        EXPECT_EQ(l->get_shown_text(), c.shown);
        EXPECT_EQ(log().contains("K_Missing"), c.logged);
        l->free();
    }
}

TEST_F(LabelTest, AutowrapBreaksWithinTheWidth) {
    struct Case {
        String text;
        String fits;  // the widest line that must fit
        std::vector<String> lines;
    } cases[] = {
        {"aaa bbb ccc", "aaa bbb", {"aaa bbb", "ccc"}},
        {"一二三四五六七", "一二三", {"一二三", "四五六", "七"}},
        {"开始游戏。结束", "开始游戏。", {"开始游戏。", "结束"}},
        {"one\ntwo three", "two three", {"one", "two three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = label(c.text);
        l->set_autowrap(true);
        // Autowrap has to be on before this: without it the longest line sets the minimum width
        // and the label would refuse to be this narrow. The extra pixel keeps rounding from
        // breaking the line that must fit, and the height of 10 is there to be outgrown.
        l->set_size({width_of(c.fits) + 1, 10});
        EXPECT_EQ(l->get_lines(), c.lines);
        EXPECT_EQ(l->get_line_count(), int(c.lines.size()));
        const Font& font = Font::get("", DEFAULT_FONT_SIZE);
        // The last line adds its full height and the ones before it a line skip each: three lines
        // make two skips plus one height.
        const double tall = (c.lines.size() - 1) * font.get_line_skip() + font.get_height();
        EXPECT_EQ(l->get_minimum_size().y, tall);
        EXPECT_EQ(l->get_size().y, tall);  // grew to hold every line, and no more
        l->free();
    }
}

TEST_F(LabelTest, WithoutAutowrapOnlyNewlinesBreak) {
    Label* l = label("aaa bbb ccc\nd");
    l->set_size({10, 10});
    EXPECT_EQ(l->get_lines(), (std::vector<String>{"aaa bbb ccc", "d"}));
    EXPECT_EQ(l->get_minimum_size().x, width_of("aaa bbb ccc"));
    EXPECT_GE(l->get_size().x, width_of("aaa bbb ccc"));
}

TEST_F(LabelTest, VisibleCharactersCountTheLaidOutLines) {
    Label* l = label("aaa bbb ccc");
    l->set_autowrap(true);
    l->set_size({width_of("aaa bbb") + 1, 10});
    EXPECT_EQ(l->get_total_character_count(), 10);  // the space at the break is not shown
    // Half of the 10 laid-out characters (7 on the first line, 3 on the second) is 5.
    l->set_percent_visible(0.5);
    EXPECT_EQ(l->get_visible_characters(), 5);
    EXPECT_DOUBLE_EQ(l->get_percent_visible(), 0.5);
    // Any negative count is stored as -1, which means everything is shown, hence a fraction of
    // 1.0. A fraction above 1 ends up there too.
    l->set_visible_characters(-7);
    EXPECT_EQ(l->get_visible_characters(), -1);
    EXPECT_DOUBLE_EQ(l->get_percent_visible(), 1.0);
    l->set_percent_visible(2);
    EXPECT_EQ(l->get_visible_characters(), -1);
}

// The columns holding anything but the background in a strip of the frame.
struct Ink {
    int left = -1, right = -1, count = 0;
};
// The far edges x1 and y1 are excluded. A strip without ink returns left and right as -1 and count
// 0; count is in pixels, not columns.
Ink ink_in(const test::Pixels& px, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const test::Rgba p = px.pixel(x, y);
            // Dim pixels, such as the faint edges of glyphs, fall under this sum and do not count
            // as ink.
            if (p.r + p.g + p.b < 200) continue;
            ++ink.count;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
        }
    return ink;
}

TEST_F(LabelTest, TypewriterShowsTheFirstCharactersWhereTheyWillStay) {
    Label* l = label("WWWWWWWWWW");
    l->set_position({100, 100});
    run_frames(1);
    const Ink all = ink_in(draw_frame(), 0, 90, 1280, 140);
    ASSERT_GT(all.count, 0);
    l->set_visible_characters(5);
    const Ink half = ink_in(draw_frame(), 0, 90, 1280, 140);
    EXPECT_EQ(half.left, all.left);
    // Ten equal letters, so five reach half as far from the label's left edge at x 100. The 4
    // pixels allow for the blank space around a glyph.
    EXPECT_NEAR(half.right - 100, (all.right - 100) / 2.0, 4);
    l->set_percent_visible(0);
    EXPECT_EQ(ink_in(draw_frame(), 0, 90, 1280, 140).count, 0);
}

TEST_F(LabelTest, AlignPlacesEachLineInTheRect) {
    struct Case {
        Label::Align align;
        double expect_left;  // of the ink, from the label's left edge
    };
    const double w = width_of("WWW");
    const Case cases[] = {{Label::ALIGN_LEFT, 0}, {Label::ALIGN_CENTER, (300 - w) / 2}, {Label::ALIGN_RIGHT, 300 - w}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        Label* l = label("WWW");
        l->set_rect(Rect2(100, 100, 300, 60));
        l->set_align(c.align);
        l->set_valign(Label::VALIGN_BOTTOM);
        // The whole frame is scanned, so the bottom alignment cannot move the text out of the
        // strip.
        const Ink ink = ink_in(draw_frame(), 0, 0, 1280, 720);
        EXPECT_NEAR(ink.left - 100, c.expect_left, 4);
        l->free();
    }
}

TEST_F(LabelTest, ClipTextKeepsTheTextInsideItsRect) {
    Label* l = label("WWWWWWWWWWWWWWWWWWWW");
    // Clipping drops the text's width from the minimum size; otherwise the 60-pixel rect set below
    // would be widened to fit all the letters.
    l->set_clip_text(true);
    EXPECT_EQ(l->get_minimum_size().x, 0);
    l->set_rect(Rect2(100, 100, 60, 40));
    const test::Pixels px = draw_frame();
    EXPECT_GT(ink_in(px, 100, 100, 160, 140).count, 0);
    EXPECT_EQ(ink_in(px, 160, 90, 1280, 150).count, 0);
}

}  // namespace
}  // namespace ff

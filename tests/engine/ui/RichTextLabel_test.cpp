/*
 * Tests of coloured text, first the parser that cuts a string into runs of one colour, then the
 * label that wraps, keeps and draws them. The parser is checked on plain strings without a scene.
 * The label tests share a fixture whose box is sized from the default font to show exactly three
 * lines, so that line counts and scroll positions do not depend on the font.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/render/Font.h"
#include "engine/ui/ColorTags.h"
#include "tests/support/Headless.h"

#include <vector>

namespace ff {
namespace {

constexpr Color RED(1, 0, 0), YELLOW(1, 1, 0), WHITE(1, 1, 1);
const Color ORANGE = Color::from_rgba8(0xef, 0x25, 0x25);

// A tag that cannot be read, such as one with an unknown colour or five hex digits, stays in the
// text, and so does a closing tag with nothing to close. Closing an inner colour goes back to the
// outer one, so c is red again. Plain stretches around unread tags stay one run.
TEST(ColorTags, RunsAndMalformedTags) {
    using R = std::vector<ColorRun>;
    struct Case {
        const char* text;
        R runs;
    } cases[] = {
        {"plain", {{"plain", {}}}},
        {"[color=#ef2525]hit[/color] ok", {{"hit", ORANGE}, {" ok", {}}}},
        {"[color=red]a[color=yellow]b[/color]c[/color]d", {{"a", RED}, {"b", YELLOW}, {"c", RED}, {"d", {}}}},
        {"[color=white]open", {{"open", WHITE}}},
        {"[color=#12345]x", {{"[color=#12345]x", {}}}},
        {"[color=blue]x[/color]", {{"[color=blue]x[/color]", {}}}},
        {"[/color]x", {{"[/color]x", {}}}},
        {"[b]x[/b] [color=red", {{"[b]x[/b] [color=red", {}}}},
        {"[color=#ef2525ff]a", {{"a", ORANGE}}},
        {"[color=#gg0000]a", {{"[color=#gg0000]a", {}}}},
        {"[[color=red]]", {{"[", {}}, {"]", RED}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const R got = parse_color_tags(c.text);
        // Stops the test on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(got.size(), c.runs.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.runs[i].text);
            EXPECT_EQ(got[i].color, c.runs[i].color);
        }
    }
}

class RichTextLabelTest : public test::Headless {
protected:
    RichTextLabel* chat = nullptr;
    int line_skip = 0, line_height = 0;
    void SetUp() override {
        Headless::SetUp();
        chat = root()->add_new<RichTextLabel>("Chat");
        const Font& f = Font::get("", DEFAULT_FONT_SIZE);
        line_skip = f.get_line_skip();
        line_height = f.get_height();
        // The last line needs only its height, not the full step to a next line.
        chat->set_rect(Rect2(0, 0, 600, line_height + 2 * line_skip));  // three lines
    }
};

// Six lines with a limit of four drop "one" and "two". Four lines in a box for three put the first
// visible line at 1 when the newest is in view. The newline after "six" opens no empty paragraph.
TEST_F(RichTextLabelTest, KeepsTheNewestLinesAndFollowsThem) {
    chat->set_max_lines(4);
    chat->set_scroll_following(true);
    for (const char* line : {"one", "two", "three", "four", "five", "six"})
        chat->append_text(String("[color=yellow]P1:[/color] ") + line + "\n");
    EXPECT_EQ(chat->get_paragraph_count(), 4);
    EXPECT_EQ(chat->get_text(), "P1: three\nP1: four\nP1: five\nP1: six");
    EXPECT_EQ(chat->get_line_count(), 4);
    EXPECT_EQ(chat->get_visible_line_count(), 3);
    EXPECT_EQ(chat->get_first_visible_line(), 1);

    chat->scroll_to_line(0);
    EXPECT_EQ(chat->get_first_visible_line(), 0);
    chat->append_text("seven\n");  // new text brings it back to the newest
    EXPECT_EQ(chat->get_first_visible_line(), 1);

    chat->set_scroll_following(false);
    chat->scroll_to_line(0);
    chat->append_text("eight\n");
    // Without following, new text leaves the reader's position alone.
    EXPECT_EQ(chat->get_first_visible_line(), 0);
}

TEST_F(RichTextLabelTest, PlayersTextKeepsItsBracketsAndColoursStayInTheirCall) {
    chat->push_color(YELLOW);
    // Text added this way is not parsed, so a player cannot colour the chat by typing a tag.
    chat->add_text("[color=red]not a tag");
    chat->pop();
    chat->pop();  // nothing left to pop
    chat->add_text(" | ");
    chat->append_text("[color=red]left open");
    chat->append_text(" after");
    EXPECT_EQ(chat->get_text(), "[color=red]not a tag | left open after");
    EXPECT_EQ(chat->get_paragraph_count(), 1);
}

TEST_F(RichTextLabelTest, LongLinesWrapAndMalformedBytesShowAsReplacement) {
    // Just wide enough for two words, so the four words take two lines and the x after the newline
    // makes the third.
    chat->set_size({Font::get("", DEFAULT_FONT_SIZE).measure_width("aaaa bbbb") + 1.0, chat->get_size().y});
    chat->append_text("aaaa bbbb [color=red]cccc dddd[/color]\nx\xff");
    EXPECT_EQ(chat->get_line_count(), 3);
    // Wrapping leaves the text itself unchanged: the space at the break stays and no newline is
    // put in.
    EXPECT_EQ(chat->get_text(), "aaaa bbbb cccc dddd\nx\xef\xbf\xbd");
    chat->clear();
    EXPECT_EQ(chat->get_line_count(), 0);
    EXPECT_EQ(chat->get_text(), "");
}

TEST_F(RichTextLabelTest, RunsDrawInTheirColours) {
    chat->set_position({100, 100});
    chat->append_text("[color=red]WWWW[/color][color=#00ff00]WWWW[/color]");
    const test::Pixels px = draw_frame();
    int reds = 0, greens = 0;
    for (int y = 100; y < 100 + line_height; ++y)
        for (int x = 100; x < 700; ++x) {
            const test::Rgba p = px.pixel(x, y);
            // Counts strongly coloured pixels only, leaving out the blended edges of the glyphs.
            // The limits below are low because the exact number depends on the font.
            if (p.r > 200 && p.g < 60) ++reds;
            if (p.g > 200 && p.r < 60) ++greens;
        }
    EXPECT_GT(reds, 20);
    EXPECT_GT(greens, 20);
}

}  // namespace
}  // namespace ff

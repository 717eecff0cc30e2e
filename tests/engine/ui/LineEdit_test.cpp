/*
 * Tests of LineEdit, run through the widget tree: typed text, keys, actions and clicks go in, and
 * the text, the caret position and the two signals are read back. The fixture gives each test one
 * focused field and records what its signals announce, so a test can tell an edit from input that
 * was refused. Caret positions count characters, not bytes. The click tests rebuild the expected
 * pixel positions from the same font and style box that the field reports, so they hold for
 * whatever font is loaded.
 */
#include "engine/ui/LineEdit.h"

#include "engine/input/Keys.h"
#include "engine/io/Utf8.h"
#include "engine/render/Font.h"
#include "engine/ui/StyleBox.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/WidgetInput.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

namespace ff {
namespace {

class LineEditTest : public test::WidgetTest {
protected:
    LineEdit* edit = nullptr;
    // Filled by the signal handlers in the order of emission; the tests compare the whole list, so
    // an extra announcement fails as surely as a lost one.
    std::vector<String> changes, entered;

    void SetUp() override {
        WidgetTest::SetUp();
        edit = root()->add_new<LineEdit>("Name");
        edit->set_rect(Rect2(100, 100, 300, 40));
        edit->signal_text_changed.connect([this](const String& t) { changes.push_back(t); });
        edit->signal_text_entered.connect([this](const String& t) { entered.push_back(t); });
        // Typing and keys act on the focused field, so without this the input of the tests would
        // not reach it. The frame that follows lets the new widget settle first.
        edit->grab_focus();
        run_frames(1);
    }
};

// One continuous walk: each step starts from the text and caret the previous one left, so steps
// cannot be reordered or dropped alone. After two lefts the caret in "ab中" is at 1, so "x" gives
// "axb中" with the caret at 2; backspace then takes the x and delete takes the b. The steps at
// either end check that moving or deleting past it does nothing.
TEST_F(LineEditTest, TypedTextGoesInAtTheCaretAndKeysEditIt) {
    struct Step {
        const char* text;  // typed, or null for the key
        int64_t key;
        String expect;
        int caret;
    } steps[] = {
        {"ab", 0, "ab", 2},       {"中", 0, "ab中", 3},     {nullptr, KEY_LEFT, "ab中", 2},
        {nullptr, KEY_LEFT, "ab中", 1}, {"x", 0, "axb中", 2},    {nullptr, KEY_BACKSPACE, "ab中", 1},
        {nullptr, KEY_DELETE, "a中", 1}, {nullptr, KEY_END, "a中", 2}, {nullptr, KEY_RIGHT, "a中", 2},
        {nullptr, KEY_DELETE, "a中", 2}, {nullptr, KEY_BACKSPACE, "a", 1}, {nullptr, KEY_HOME, "a", 0},
        {nullptr, KEY_BACKSPACE, "a", 0}, {nullptr, KEY_LEFT, "a", 0},
    };
    for (const Step& s : steps) {
        if (s.text)
            type(s.text);
        else
            key(s.key);
        EXPECT_EQ(edit->get_text(), s.expect);
        EXPECT_EQ(edit->get_caret_position(), s.caret);
    }
    // Only the edits that changed the text were announced.
    EXPECT_EQ(changes, (std::vector<String>{"ab", "ab中", "axb中", "ab中", "a中", "a"}));
}

// The limit counts characters: "ab" leaves room for two of the three typed, though each of those
// takes three bytes. The later "x" finds the field full and must not be announced, which is why
// the list holds only two entries.
TEST_F(LineEditTest, MaxLengthCountsCharactersAndRefusesTheRest) {
    edit->set_max_length(4);
    type("ab");
    type("中文字");  // only two of the three fit
    EXPECT_EQ(edit->get_text(), "ab中文");
    type("x");
    EXPECT_EQ(edit->get_text(), "ab中文");
    EXPECT_EQ(changes, (std::vector<String>{"ab", "ab中文"}));

    edit->set_max_length(2);  // cuts what is there
    EXPECT_EQ(edit->get_text(), "ab");
    // The limit holds for text set by code as well as for typing, and the caret may not stay
    // beyond the shortened text.
    edit->set_text("一二三四");
    EXPECT_EQ(edit->get_text(), "一二");
    EXPECT_LE(edit->get_caret_position(), 2);
}

TEST_F(LineEditTest, InvalidUtf8AndControlCharactersAreRefused) {
    type("ok");
    // The second string begins with a good character, yet nothing of it may go in: a malformed
    // string is refused whole, not cut to its valid part.
    const String bad[] = {"\xff", "a\xc3", "\xed\xa0\x80", "\xc0\xaf"};
    for (const String& b : bad) {
        // Emptied each time so that the message found below belongs to this string and not to an
        // earlier one.
        log().clear();
        type(b);
        EXPECT_EQ(edit->get_text(), "ok");
        EXPECT_TRUE(log().contains("无效的 UTF-8"));
    }
    edit->set_text("\xff");
    EXPECT_EQ(edit->get_text(), "ok");
    // Control characters, unlike malformed bytes, do not sink the whole input: they are dropped
    // and the 1 and 2 around them are kept.
    type("\n1\t2\x7f");
    EXPECT_EQ(edit->get_text(), "ok12");
}

TEST_F(LineEditTest, UiAcceptEntersTheText) {
    type("Chick");
    action("ui_accept", true);
    EXPECT_EQ(entered, std::vector<String>{"Chick"});
    // The release of the action must not enter the text a second time.
    action("ui_accept", false);
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(LineEditTest, NotEditableTakesNoText) {
    type("ab");
    edit->set_editable(false);
    EXPECT_FALSE(edit->is_taking_text());
    type("c");
    key(KEY_BACKSPACE);
    EXPECT_EQ(edit->get_text(), "ab");
    // Only editing is off. The caret still moves, here from 2 to 1, so keys do reach the field and
    // the backspace above was refused, not lost.
    key(KEY_LEFT);
    EXPECT_EQ(edit->get_caret_position(), 1);
}

TEST_F(LineEditTest, TextInputIsOnOnlyWhileFocused) {
    EXPECT_TRUE(edit->is_taking_text());
    EXPECT_TRUE(SDL_IsTextInputActive());
    auto* other = root()->add_new<LineEdit>("Chat");
    // SDL text input is one switch for the whole program, so the field losing focus must not leave
    // it off once the next one has taken over.
    other->grab_focus();
    EXPECT_FALSE(edit->is_taking_text());
    EXPECT_TRUE(other->is_taking_text());
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Freeing the focused field has to end text input too, and at once: no frame runs before the
    // check.
    other->free();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(LineEditTest, TheCaretBlinksWhileFocusedAndShowsAfterEachEdit) {
    // Frames in one half of the blink at 60 frames a second, rounded up so that running this many
    // is enough to reach the switch.
    const int phase = int(std::ceil(LineEdit::CARET_BLINK * 60));
    EXPECT_TRUE(edit->is_caret_visible());
    run_frames(phase);
    EXPECT_FALSE(edit->is_caret_visible());
    type("a");
    EXPECT_TRUE(edit->is_caret_visible());
    // Counted from the edit, not from the last switch: two frames short of a full phase the caret
    // still shows, and two more hide it.
    run_frames(phase - 2);
    EXPECT_TRUE(edit->is_caret_visible());
    run_frames(2);
    EXPECT_FALSE(edit->is_caret_visible());
    run_frames(phase);
    EXPECT_TRUE(edit->is_caret_visible());

    edit->release_focus();
    // Either state is allowed after the focus goes; what matters is that three more phases leave
    // it unchanged.
    const bool shown = edit->is_caret_visible();
    run_frames(phase * 3);
    EXPECT_EQ(edit->is_caret_visible(), shown);  // stopped
}

// The table has an English entry for the key. Text equal to that key must stay as typed, and the
// placeholder getter gives back the key, not its translation.
TEST_F(LineEditTest, PlaceholderIsAKeyTheTextIsNot) {
    use_table("keys,zh,en\nK_Name,名字,Name\n");
    edit->set_placeholder("K_Name");
    edit->set_text("K_Name");
    EXPECT_EQ(edit->get_text(), "K_Name");
    set_locale("en");
    EXPECT_EQ(edit->get_placeholder(), "K_Name");
}

// A click through the tree puts the caret at the character boundary nearest
// to it, in secret mode by the stars drawn, not the characters hidden.
TEST_F(LineEditTest, AClickPutsTheCaretAtTheNearestBoundary) {
    struct Case {
        const char* text;
        bool secret;
    };
    const Case cases[] = {{"abcdefgh", false}, {"你好世界，再见", false}, {"你好世界", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit->set_text(c.text);
        edit->set_secret(c.secret);
        const TextStyle s = control_text_style(*edit);
        const Font& font = Font::get(s.face, s.size);
        // One star for each character, so four characters of three bytes each measure as four
        // stars.
        const String shown = c.secret ? String(std::string(utf8_length(c.text), '*')) : String(c.text);
        const Rect2 area = edit->get_stylebox("normal")->get_content_rect(edit->get_global_rect());
        const int n = int(utf8_length(c.text));
        auto click_at = [&](double x) {
            const Vector2 at(x, area.position.y + 5);
            tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, true, at));
            tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, false, at));
            run_frames(1);
            return edit->get_caret_position();
        };
        for (int k = 0; k <= n; ++k) {
            // Boundary k lies after the first k drawn characters. A click one pixel to either side
            // is still nearest to it, so both must give k.
            const double boundary = area.position.x + font.measure_width(utf8_prefix(shown, k));
            EXPECT_EQ(click_at(boundary + 1), k) << "just right of boundary " << k;
            if (k > 0) {
                EXPECT_EQ(click_at(boundary - 1), k) << "just left of boundary " << k;
            }
        }
        // Clicks beyond the text fall to its ends: left of the content gives 0, and the far right
        // of the box gives the last position.
        EXPECT_EQ(click_at(area.position.x - 3), 0);
        EXPECT_EQ(click_at(area.position.x + area.size.x - 2), n);
    }
}

// A line longer than the box scrolls with its caret as it moves, drawn or
// not: a click after frames no one drew lands where the player sees it.
TEST_F(LineEditTest, TheTextScrollsWithTheCaretInFramesThatAreNotDrawn) {
    const String text(80, 'a');
    edit->set_text(text);
    key(KEY_END);
    const TextStyle s = control_text_style(*edit);
    const Font& font = Font::get(s.face, s.size);
    const Rect2 area = edit->get_stylebox("normal")->get_content_rect(edit->get_global_rect());
    const auto width_to = [&](int k) { return double(font.measure_width(utf8_prefix(text, k))); };
    // With the caret at the end, the text is shifted until its end sits 2 px inside the right
    // edge. A line of 800 px in a box of 290 px would be shifted by 512.
    const double scroll = width_to(80) - area.size.x + 2;
    ASSERT_GT(scroll, 0);
    int nearest = 0;
    for (int k = 1; k <= 80; ++k)
        if (std::abs(width_to(k) - (scroll + 1)) < std::abs(width_to(nearest) - (scroll + 1))) nearest = k;
    // An unscrolled field would answer 0 to a click at its left edge, so a nearest boundary of 0
    // could not show that the scroll was counted.
    ASSERT_GT(nearest, 0);
    const Vector2 at(area.position.x + 1, area.position.y + 5);
    tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, true, at));
    run_frames(1);
    EXPECT_EQ(edit->get_caret_position(), nearest);
}

}  // namespace
}  // namespace ff

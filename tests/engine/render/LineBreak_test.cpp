#include "engine/render/LineBreak.h"

#include "engine/io/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ff {
namespace {

// Every character is 10 px wide, so a width of 10 * k holds k characters.
double ten_per_char(std::string_view s) { return 10.0 * double(utf8_length(s)); }

using Lines = std::vector<String>;

// A width of 0 turns wrapping off, leaving only newlines to split the text. `what` is printed when
// the case fails.
struct Case {
    const char* what;
    std::string text;
    double width;
    Lines lines;
};

TEST(LineBreak, BreaksAsEachCaseExpects) {
    // In "closing mark takes the character before", 20 px has room for 你好, but the next line would
    // then start with ，, so 好 moves down with it: 你 / 好，/ 世界. The malformed literals are split in
    // two because a hex escape would otherwise swallow the following b, c or d as further digits.
    const Case cases[] = {
        {"words at spaces, spaces dropped", "the quick brown fox", 110, {"the quick", "brown fox"}},
        {"several spaces at one break", "aa   bb", 30, {"aa", "bb"}},
        {"leading spaces kept", "  ab cd", 50, {"  ab", "cd"}},
        {"no width: only newlines", "one two three four", 0, {"one two three four"}},
        {"Han between any two", "我们一起出发吧", 30, {"我们一", "起出发", "吧"}},
        {"kana and Hangul", "ありがとう안녕하세요", 40, {"ありがと", "う안녕하", "세요"}},
        {"Latin next to Han", "开始Start游戏", 50, {"开始", "Start", "游戏"}},
        {"closing mark takes the character before", "你好，世界", 20, {"你", "好，", "世界"}},
        {"closing mark fits at the line end", "你好，世界", 30, {"你好，", "世界"}},
        {"full stop and ellipsis", "走吧。快……", 30, {"走吧。", "快……"}},
        {"ASCII closing after Han", "一二三.", 30, {"一二", "三."}},
        {"ASCII closing after a space", "hi there !", 80, {"hi", "there !"}},
        {"percent after a number", "进度100%", 50, {"进度", "100%"}},
        {"opening mark stays with what follows", "他说「走」", 30, {"他说", "「走」"}},
        {"ASCII opening after Han", "名字(Name)", 60, {"名字", "(Name)"}},
        {"quotation marks", "他说“好”", 30, {"他说", "“好”"}},
        {"over-long word cut by characters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"over-long word then words", "abcdefg hi jk", 40, {"abcd", "efg", "hi", "jk"}},
        {"cut keeps a comma off the next line", "abcd, ef", 40, {"abc", "d,", "ef"}},
        {"character wider than the line", "字字", 5, {"字", "字"}},
        {"explicit newlines", "a\nb\n\nc", 0, {"a", "b", "", "c"}},
        {"newline inside a wrapped text", "one two\nthree", 70, {"one two", "three"}},
        {"CRLF", "one\r\ntwo", 0, {"one", "two"}},
        {"trailing newline", "end\n", 100, {"end", ""}},
        {"empty text", "", 100, {""}},
        {"only spaces", "    ", 20, {""}},
        {"malformed bytes", "a\xff" "b", 0, {"a\xEF\xBF\xBD" "b"}},
        {"truncated sequence", "ok\xe4\xbd", 0, {"ok\xEF\xBF\xBD\xEF\xBF\xBD"}},
        {"replacement counts as a character", "ab\xff" "cd", 30, {"ab\xEF\xBF\xBD", "cd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(break_lines(c.text, c.width, ten_per_char), c.lines) << c.what;
}

// Whatever the text, the rules hold on every line and nothing but spaces is lost.
TEST(LineBreak, EveryLineKeepsTheRules) {
    const std::string closers[] = {"，", "。", "！", "）", "」", "》", "…", ",", ".", "!", ")"};
    const std::string openers[] = {"（", "「", "《", "“", "(", "["};
    const std::string texts[] = {
        "敌人来了！快跑（别回头）。我们在「基地」会合，好吗？",
        "Mission complete! Return to base (now), commander.",
        "第1关：Jungle（丛林）—小心地雷……还有 snipers!",
        "《小鸡战记》“开始”【设置】『退出』",
        "supercalifragilisticexpialidocious, indeed.",
    };
    for (const std::string& text : texts)
        for (double width : {30.0, 50.0, 70.0, 130.0}) {
            const Lines lines = break_lines(text, width, ten_per_char);
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string& l = lines[i];
                const std::string where = text + " @" + std::to_string(int(width)) + " line " + l;
                // Holds because these texts contain no newlines and no long runs of spaces;
                // explicit newlines may give empty lines, as the table above shows.
                EXPECT_FALSE(l.empty()) << where;
                EXPECT_TRUE(ten_per_char(l) <= width || utf8_length(l) == 1) << where;
                if (i > 0) {
                    // rfind with position 0 can match only at the start, so 0 means the line
                    // begins with the mark. The first line is exempt, since no earlier line could
                    // take the mark.
                    for (const std::string& c : closers) EXPECT_NE(l.rfind(c, 0), 0u) << where;
                }
                if (i + 1 < lines.size()) {
                    // The size check comes first because the unsigned subtraction would wrap on a
                    // line shorter than the mark.
                    for (const std::string& o : openers)
                        EXPECT_FALSE(l.size() >= o.size() && l.compare(l.size() - o.size(), o.size(), o) == 0)
                            << where;
                }
                joined += l;
            }
            // Spaces are dropped from both sides because breaks discard them. Filtering byte by
            // byte is sound in UTF-8, where a space byte never occurs inside a longer character.
            std::string expected;
            for (char ch : text)
                if (ch != ' ') expected += ch;
            std::string got;
            for (char ch : joined)
                if (ch != ' ') got += ch;
            EXPECT_EQ(got, expected) << text << " @" << width;
        }
}

// A long text, whether a word that never breaks or many lines, costs
// measuring in proportion to its length, not to its length squared.
TEST(LineBreak, MeasuresALongTextAboutOnce) {
    struct Case {
        const char* what;
        std::string unit;
        double width;
    };
    const Case cases[] = {
        {"one endless word, narrow", "a", 100},
        {"one endless word, wide", "a", 10000},
        {"words", "word ", 100},
        {"Han", "字", 100},
    };
    for (const Case& c : cases) {
        std::string text;
        while (text.size() < 100000) text += c.unit;
        size_t measured = 0;
        // Counts bytes, not calls, so measuring a long prefix again and again shows up in the
        // total.
        const MeasureText counting = [&measured](std::string_view s) {
            measured += s.size();
            return ten_per_char(s);
        };
        const Lines lines = break_lines(text, c.width, counting);
        EXPECT_EQ(lines.size(), break_lines(text, c.width, ten_per_char).size()) << c.what;
        EXPECT_TRUE(ten_per_char(lines.front()) <= c.width) << c.what;
        // For the wide word, a line holds 1000 characters. Measuring every prefix would cost about
        // 500,000 bytes a line, some 50 million over 100 lines, against a limit of 4 million.
        EXPECT_LT(measured, 40 * text.size()) << c.what;
    }
}

}  // namespace
}  // namespace ff

/*
 * Sends Variant values through variant_to_json and variant_from_json and checks that type, value
 * and key order survive, then feeds both readers text they must refuse. The two readers differ on
 * "__type": variant_from_json turns such objects into engine values and refuses malformed ones,
 * while read_json keeps the key as ordinary data. Refusals are checked through the returned Result
 * and through the log lines a LogCapture collects, so the capture has to exist before the call it
 * watches.
 */
#include "engine/io/VariantJson.h"

#include "engine/io/JsonReader.h"
#include "tests/support/Headless.h"

#include <cmath>
#include <limits>
#include <string>

namespace ff {

// GoogleTest finds this by argument-dependent lookup, so it must stay in ff itself: inside the
// unnamed namespace below it would not be found. The type name is printed because values may
// differ only in being int or float.
static void PrintTo(const Variant& v, std::ostream* os) { *os << v.as_string() << " (" << v.type_name() << ")"; }

namespace {

// Equal and of the same type all the way down (Variant's == is strict on types),
// and dictionaries in the same key order.
void expect_same_order(const Variant& a, const Variant& b) {
    // Expects b to hold the same kind of container as a. Leaves match neither branch and are not
    // compared here; the caller checks values with == and uses this walk for the order of keys.
    if (const Dictionary* da = a.get_if<Dictionary>()) {
        const Dictionary& db = b.get<Dictionary>();
        // A fatal check leaves this call at once, so the loop below never indexes past the shorter
        // dictionary.
        ASSERT_EQ(da->size(), db.size());
        for (int64_t i = 0; i < da->size(); ++i) {
            EXPECT_EQ(da->items()[size_t(i)].first, db.items()[size_t(i)].first);
            expect_same_order(da->items()[size_t(i)].second, db.items()[size_t(i)].second);
        }
    } else if (const Array* aa = a.get_if<Array>()) {
        for (int64_t i = 0; i < aa->size(); ++i) expect_same_order((*aa)[i], b.get<Array>()[i]);
    }
}

Variant round_trip(const Variant& v) {
    // The checks here are EXPECT, not ASSERT, because GoogleTest's fatal assertions only work in
    // functions returning void.
    Result<std::string> text = variant_to_json(v);
    EXPECT_TRUE(text.ok()) << text.error;
    Result<Variant> back = variant_from_json(text.value, "测试");
    EXPECT_TRUE(back.ok()) << back.error << " in " << text.value;
    return back.value;
}

constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();

TEST(VariantJson, RoundTripsAreExact) {
    // Several entries sit on a border. double(I64_MAX) rounds up to 9223372036854775808, one past
    // the largest int64, so it must come back as a float. JSON has no number for infinity, and its
    // object keys are text, so a dictionary holding 1, 1.0 and "1" as keys needs another form to
    // keep them apart.
    const Variant cases[] = {
        Variant(),
        true,
        false,
        0,
        -1,
        I64_MIN,
        I64_MAX,
        3.0,
        -0.5,
        1e300,
        5e-324,
        0.1,
        double(I64_MAX),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        "",
        "存档损坏，已恢复为默认值",
        "quotes \" and \\ and \n newlines \t \x01",
        Vector2(1.5, -2),
        Vector2(),
        Rect2(1, 2, 3, 4.25),
        Color(0.1, 0.2, 0.3, 0.4),
        Transform2D::from(0.7, {10, -20}, {2, 3}),
        Vector2(std::numeric_limits<double>::infinity(), 1),
        Array(),
        Dictionary(),
        Array{1, 1.0, "1", Array{Array{}}, Dictionary{{"k", Dictionary{}}}},
        Dictionary{{"z", 1}, {"a", 2.0}, {"m", Array{Vector2(1, 2), Color()}}, {"名字", "小鸡"}},
        Dictionary{{1, "int key"}, {1.0, "float key"}, {"1", "text key"}, {Vector2(1, 1), true}},
        Dictionary{{"__type", "Vector2"}, {"x", 1}, {"y", 2}},  // the game's own key, not a tag
        Array{Dictionary{{"__type", 5}}},
    };
    for (const Variant& v : cases) {
        Variant back = round_trip(v);
        EXPECT_EQ(back, v) << variant_to_json(v).value;
        expect_same_order(v, back);
    }
}

TEST(VariantJson, NanComesBackAsNan) {
    // NaN is unequal even to itself, so it cannot join the table above, which compares with ==.
    Variant back = round_trip(std::numeric_limits<double>::quiet_NaN());
    ASSERT_EQ(back.type(), Variant::FLOAT);
    EXPECT_TRUE(std::isnan(back.get<double>()));
}

TEST(VariantJson, KeepsIntAndFloatApartInTheText) {
    // The ".0" keeps 3.0 from being read back as an int; 1e+20 needs none, as its exponent already
    // marks a float.
    EXPECT_EQ(variant_to_json(Dictionary{{"i", 3}, {"f", 3.0}, {"big", 1e20}}).value,
              R"({"i":3,"f":3.0,"big":1e+20})");
    EXPECT_EQ(variant_from_json("3.0", "t").value.type(), Variant::FLOAT);
    EXPECT_EQ(variant_from_json("3", "t").value.type(), Variant::INT);
    // Beyond int64 a whole number can only be a float.
    EXPECT_EQ(variant_from_json("18446744073709551615", "t").value.type(), Variant::FLOAT);
}

TEST(VariantJson, InvalidUtf8IsReplacedWhenWritten) {
    // Three kinds of bad UTF-8: 0xff can start no sequence, 0xc3 needs a continuation byte but
    // meets "(", and ed a0 80 encodes a surrogate, which UTF-8 forbids.
    Dictionary d{{"bad\xff key", "a\xc3(b\xed\xa0\x80"}};
    Result<std::string> text = variant_to_json(d);
    ASSERT_TRUE(text.ok());
    Result<Variant> back = variant_from_json(text.value, "t");
    ASSERT_TRUE(back.ok());
    const auto& [k, v] = back.value.get<Dictionary>().items()[0];
    // One bad byte becomes one U+FFFD, whose UTF-8 form is ef bf bd, and the text around it stays.
    EXPECT_EQ(k, Variant("bad\xEF\xBF\xBD key"));
    EXPECT_EQ(v.get<String>().find('\xff'), std::string::npos);
    EXPECT_NE(v.get<String>().find("\xEF\xBF\xBD"), std::string::npos);
}

TEST(VariantJson, ContainerHoldingItselfIsAnErrorNotACrash) {
    LogCapture log;
    Array a;
    a.push_back(a);
    Result<std::string> text = variant_to_json(a);
    a.clear();  // break the cycle so the test does not leak
    EXPECT_FALSE(text.ok());
    EXPECT_TRUE(text.value.empty());
    EXPECT_TRUE(log.contains("无法写出数据"));
}

// Whatever the writer accepts near the depth limit, the reader takes back:
// a save must never be written that its own game then refuses to load.
TEST(VariantJson, WhatIsWrittenAtTheDepthLimitReadsBack) {
    LogCapture log;
    // These differ in how many JSON levels they add beyond their own nesting. In the tagged pairs
    // form the reader takes, {1: []} needs an object, the list of pairs, one pair and the inner
    // array: four levels for two containers.
    const Variant innermost[] = {
        Array(),
        1,
        Vector2(1, 2),
        Dictionary{{1, Array()}},               // written as [key, value] pairs
        Dictionary{{Array{Array()}, "a"}},      // a container as the key
        Dictionary{{"__type", Dictionary()}},   // the game's own "__type" key
    };
    for (const Variant& inner : innermost) {
        int written = 0;
        // Starting 8 below the limit lets the loop cross from accepted depths to refused ones.
        // Refusals are skipped, since only text that was written has to read back.
        for (int depth = MAX_JSON_DEPTH - 8; depth <= MAX_JSON_DEPTH; ++depth) {
            Variant v = inner;
            for (int i = 0; i < depth; ++i) v = Array{v};
            Result<std::string> text = variant_to_json(v);
            if (!text.ok()) continue;
            ++written;
            Result<Variant> back = variant_from_json(text.value, "t");
            EXPECT_TRUE(back.ok()) << inner.as_string() << " under " << depth << ": " << back.error;
            // Variant's == stops looking this deep; the text shows the same value.
            EXPECT_EQ(variant_to_json(back.value).value, text.value) << inner.as_string() << " under " << depth;
        }
        // Without this the test would pass even if the writer refused every depth.
        EXPECT_GT(written, 0) << inner.as_string();
    }
}

TEST(VariantJson, ObjectReferencesAreWrittenAsNull) {
    LogCapture log;
    // An unsavable reference does not fail the write. It leaves null in its place, so the elements
    // after it keep their index.
    EXPECT_EQ(variant_to_json(Array{ObjectId{3, 1}, 1}).value, "[null,1]");
    EXPECT_TRUE(log.contains("对象引用无法保存"));
}

TEST(VariantJson, BadTextIsAnErrorWithALogLine) {
    // Exactly MAX_JSON_DEPTH brackets are accepted, while the table below holds one more and
    // expects an error, which pins the limit from both sides.
    const std::string deep_ok = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
    EXPECT_TRUE(variant_from_json(deep_ok, "t").ok());
    const std::string cases[] = {
        "",
        "   \n",
        "{\"Name\": \"An",
        "{\"Name\": 1,",
        "[1, 2",
        "{\"a\": 1} trailing",
        "{'a': 1}",
        "\"\xff\xfe\"",
        "{\"Name\": \"\xc3\x28\"}",
        std::string(MAX_JSON_DEPTH + 1, '[') + std::string(MAX_JSON_DEPTH + 1, ']'),
        std::string(100000, '['),
        std::string(50000, '{') ,
    };
    for (const std::string& text : cases) {
        // A new capture for each text, so a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        Result<Variant> r = variant_from_json(text, "存档 Anna");
        EXPECT_FALSE(r.ok()) << text.substr(0, 40);
        EXPECT_TRUE(r.value.is_nil());
        EXPECT_TRUE(log.contains("JSON 读取失败（存档 Anna）")) << text.substr(0, 40);
    }
}

TEST(VariantJson, TaggedObjectsOfTheWrongShapeAreErrors) {
    // A tag fixes the exact set of keys and their types: a missing y, an extra z or a text
    // component each fail. The last entry shows that one bad tag deep inside fails the whole read.
    const char* cases[] = {
        R"({"__type": "Vector2", "x": 1})",
        R"({"__type": "Vector2", "x": 1, "y": "2"})",
        R"({"__type": "Vector2", "x": 1, "y": 2, "z": 3})",
        R"({"__type": "Vector2", "x": 1, "z": 2})",
        R"({"__type": "Rect2", "x": 1, "y": 2, "w": 3})",
        R"({"__type": "Color", "r": 1, "g": 1, "b": 1, "a": null})",
        R"({"__type": "Transform2D", "xx": 1, "xy": 0, "yx": 0, "yy": 1, "ox": 0})",
        R"({"__type": "float", "value": "big"})",
        R"({"__type": "float", "value": 1})",
        R"({"__type": "Dictionary", "pairs": [[1]]})",
        R"({"__type": "Dictionary", "pairs": {}})",
        R"({"__type": "Dictionary"})",
        R"({"__type": "Node2D"})",
        R"({"__type": 7})",
        R"({"ok": [1, {"__type": "Vector2", "x": []}]})",
    };
    for (const char* text : cases) {
        LogCapture log;
        Result<Variant> r = variant_from_json(text, "t");
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_TRUE(r.value.is_nil()) << text;
        EXPECT_TRUE(log.contains("类型标记")) << text;
    }
    // Components may be written as whole numbers by hand.
    EXPECT_EQ(variant_from_json(R"({"y": 2, "__type": "Vector2", "x": 1})", "t").value, Variant(Vector2(1, 2)));
}

TEST(JsonReader, ReadsPlainJsonInOrderAndIgnoresTags) {
    // The text opens with a UTF-8 byte order mark, which the reader must skip.
    Result<Variant> r = read_json("\xEF\xBB\xBF{\"b\": [1, 2.5, \"三\"], \"a\": {\"__type\": \"Vector2\"}, \"c\": null}",
                                  "对话 Dialogue/Test.json");
    ASSERT_TRUE(r.ok()) << r.error;
    const Dictionary& d = r.value.get<Dictionary>();
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(d.keys(), (Array{"b", "a", "c"}));
    EXPECT_EQ(d.get("b"), Variant(Array{1, 2.5, "三"}));
    EXPECT_EQ(d.get("a"), Variant(Dictionary{{"__type", "Vector2"}}));

    LogCapture log;
    Result<Variant> bad = read_json("[1, 2", "对话 Dialogue/Test.json");
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error.find("不完整"), std::string::npos) << bad.error;
    EXPECT_TRUE(log.contains("对话 Dialogue/Test.json"));
}

TEST(JsonReader, FollowsTheJsonGrammar) {
    const struct { const char* text; Variant want; } good[] = {
        {"0", 0},
        {"-0", 0},
        {"-12", -12},
        {"-9223372036854775808", I64_MIN},
        {"9223372036854775808", 9223372036854775808.0},
        {"1E2", 100.0},
        {"1e-2", 0.01},
        {"-0.5e+1", -5.0},
        {" \t\r\n true \n", true},
        {"null", Variant()},
        {R"("\u00e9\u4e2d\/\"\\\b\f\n\r\t")", "é中/\"\\\b\f\n\r\t"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("a\u0000b")", std::string("a\0b", 3)},
        {"[[], {}, [{}]]", Array{Array(), Dictionary(), Array{Dictionary()}}},
        {R"({"a": 1, "a": 2})", Dictionary{{"a", 2}}},
    };
    for (const auto& c : good) {
        Result<Variant> r = read_json(c.text, "t");
        EXPECT_TRUE(r.ok()) << c.text << ": " << r.error;
        EXPECT_EQ(r.value, c.want) << c.text;
    }
    // Among these, 1e400 is valid grammar but beyond a double's range, and a surrogate escape is
    // refused unless a high one is followed by a low one.
    const char* bad[] = {
        "01", "-", "1.", ".5", "+1", "1e", "1e+", "0x10", "1e400", "NaN", "Infinity",
        "tru", "nul", "True", "[1,]", "[,1]", "{\"a\" 1}", "{\"a\":}", "{,}", "{\"a\":1,}", "{1: 2}",
        "\"tab\there\"", "\"\\x\"", "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"",
        "[1] [2]", "\"unterminated", "/* comment */ 1",
    };
    for (const char* text : bad) {
        LogCapture log;
        EXPECT_FALSE(read_json(text, "t").ok()) << text;
    }
}

}  // namespace
}  // namespace ff

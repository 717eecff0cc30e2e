/*
 * Checks the value semantics of Variant, Array and Dictionary: sharing on copy, splitting on
 * duplicate, equality with matching hashes, conversions and out-of-range access. Most tests build
 * small values, change them through one handle and look at the result through another. The wider
 * rules are tables of cases that run through one loop, with SCOPED_TRACE naming the failing row.
 * Container tests often depend on the order of their steps, since later expectations build on
 * earlier edits.
 */
#include "engine/core/Variant.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace ff {

// Readable gtest failure output; static so other suites may print their own way.
static void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.as_string() << " (" << v.type_name() << ")";
}
static void PrintTo(const Array& a, std::ostream* os) { PrintTo(Variant(a), os); }

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(VariantArray, CopiesShareAndDuplicatesSplitAtTheRightDepth) {
    Array inner{1, 2};
    Array outer{inner, "x"};

    Array alias = outer;
    Variant boxed = outer;
    // Both pushes land in the one array that outer, alias and boxed share: two elements, then
    // three, then four.
    alias.push_back(3);
    boxed.get<Array>().push_back(4);
    EXPECT_EQ(outer.size(), 4);
    EXPECT_TRUE(boxed.as_array().same_ref(outer));

    Array shallow = outer.duplicate(false);
    Array deep = outer.duplicate(true);
    shallow.push_back("only in shallow");
    EXPECT_EQ(outer.size(), 4);
    // Equality goes by content, so a deep copy equals its source although the nested array in it
    // is a different one.
    EXPECT_EQ(deep, outer);

    inner.push_back(99);  // reaches the shallow copy through the shared inner array only
    // The inner array is now 1, 2, 99. The shallow copy holds that same array and sees three
    // elements; the deep copy made its own before the push and still has two.
    EXPECT_EQ(shallow[0].get<Array>().size(), 3);
    EXPECT_EQ(deep[0].get<Array>().size(), 2);
    EXPECT_TRUE(shallow[0].get<Array>().same_ref(inner));
    EXPECT_FALSE(deep[0].get<Array>().same_ref(inner));

    Variant vdeep = Variant(outer).duplicate(true);
    EXPECT_FALSE(vdeep.get<Array>()[0].get<Array>().same_ref(inner));
    EXPECT_EQ(vdeep, Variant(outer));
}

TEST(VariantDictionary, CopiesShareAndDuplicatesSplitAtTheRightDepth) {
    Array list{1};
    Dictionary nested{{"n", 1}};
    Dictionary d{{"list", list}, {"nested", nested}};

    Dictionary alias = d;
    alias.set("added", true);
    EXPECT_TRUE(d.has("added"));

    Dictionary shallow = d.duplicate(false);
    Dictionary deep = d.duplicate(true);
    // The shallow copy has its own table of entries, so erasing there leaves the key in d. Only
    // the values inside are shared, as the two edits below show.
    shallow.erase("added");
    EXPECT_TRUE(d.has("added"));

    list.push_back(2);
    nested.set("m", 2);
    EXPECT_EQ(shallow.get("list").as_array().size(), 2);
    EXPECT_EQ(shallow.get("nested").as_dictionary().size(), 2);
    EXPECT_EQ(deep.get("list").as_array().size(), 1);
    EXPECT_EQ(deep.get("nested").as_dictionary().size(), 1);
}

TEST(VariantDictionary, KeepsInsertionOrderThroughSetEraseAndReset) {
    Dictionary d;
    d.set("a", 1);
    d.set("b", 2);
    d["c"] = 3;
    d.set("d", 4);
    // The first erase reports that it removed something, the second that there was nothing left to
    // remove.
    EXPECT_TRUE(d.erase("b"));
    EXPECT_FALSE(d.erase("b"));
    d.set("a", 10);  // re-set keeps its place
    d["c"] = 30;
    d.set("b", 20);  // erased then set again goes to the end

    // Erasing b leaves a, c, d. Setting a and c again changes their values in place, and the new b
    // joins at the end.
    EXPECT_EQ(d.keys(), (Array{"a", "c", "d", "b"}));
    EXPECT_EQ(d.values(), (Array{10, 30, 4, 20}));
    std::vector<std::string> seen;
    for (const auto& [k, v] : d.items()) seen.push_back(k.as_string() + "=" + v.as_string());
    EXPECT_EQ(seen, (std::vector<std::string>{"a=10", "c=30", "d=4", "b=20"}));
}

// Enough keys to outgrow a linear scan, with erases in between, so the
// lookup index has to stay in step with the entries.
TEST(VariantDictionary, LargeTableStaysOrderedAndFindable) {
    Dictionary d;
    for (int i = 0; i < 300; ++i) d.set(i, i * 10);
    // Removes the 100 multiples of 3. The next line puts the 50 multiples of 6 back with negative
    // values, which makes 200 + 50 = 250 entries, the returned ones at the end.
    for (int i = 0; i < 300; i += 3) EXPECT_TRUE(d.erase(i));
    for (int i = 0; i < 300; i += 6) d.set(i, -i);

    std::vector<int64_t> expected;
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) expected.push_back(i);
    for (int i = 0; i < 300; i += 6) expected.push_back(i);

    ASSERT_EQ(d.size(), int64_t(expected.size()));
    for (size_t n = 0; n < expected.size(); ++n) {
        int64_t k = expected[n];
        SCOPED_TRACE(k);
        EXPECT_EQ(d.items()[n].first, Variant(k));
        ASSERT_TRUE(d.find(k));
        // The value tells which write survived: key 4 still has 40 from the first loop, while key
        // 6 has -6 from its second insertion and not the old 60.
        EXPECT_EQ(*d.find(k), Variant(k % 6 == 0 ? -k : k * 10));
    }
    // 3 was erased and, not being a multiple of 6, didn't come back; 300 lies just past the last
    // key ever set.
    EXPECT_FALSE(d.has(3));
    EXPECT_FALSE(d.has(300));
    d.clear();
    EXPECT_FALSE(d.has(1));
    // Setting a key that existed before the clear would go wrong if the lookup still remembered
    // its old position.
    d.set(1, 1);
    EXPECT_EQ(d.size(), 1);
}

TEST(VariantDictionary, MissingKeysReadAsDefaultWithoutInserting) {
    Dictionary d{{"hp", 3}};
    EXPECT_EQ(d.get("mp"), Variant());
    // The default is handed back and not stored, as the unchanged size below confirms.
    EXPECT_EQ(d.get("mp", 7), Variant(7));
    EXPECT_EQ(d.find("mp"), nullptr);
    EXPECT_EQ(d.size(), 1);
    EXPECT_TRUE(d["mp"].is_nil());  // the script-style write target does insert
    EXPECT_EQ(d.size(), 2);
    EXPECT_TRUE(d.has_all(Array{"hp", "mp"}));
    EXPECT_FALSE(d.has_all(Array{"hp", "xp"}));
}

// A table handed out shared: no holder can change it, and each refused write says so.
TEST(VariantDictionary, ReadOnlyRefusesEveryWriteAndStaysAsItWas) {
    Dictionary d{{"hp", 3}, {"name", "crate"}};
    // Shares the table with d, so making d read-only applies to this handle as well.
    Dictionary holder = d;
    d.make_read_only();
    EXPECT_TRUE(holder.is_read_only());
    // An independent copy to compare with. A plain copy would share the table, and the comparison
    // would then hold whatever was written.
    const Dictionary before = d.duplicate();

    struct Case {
        const char* what;
        std::function<void(Dictionary&)> write;
        int logged;
    } cases[] = {
        {"set existing", [](Dictionary& x) { x.set("hp", 0); }, 1},
        {"set new", [](Dictionary& x) { x.set("mp", 1); }, 1},
        {"erase", [](Dictionary& x) { EXPECT_FALSE(x.erase("hp")); }, 1},
        {"clear", [](Dictionary& x) { x.clear(); }, 1},
        {"operator[] existing", [](Dictionary& x) { x["hp"] = 0; }, 1},
        {"operator[] new", [](Dictionary& x) { x["mp"] = 1; }, 1},
        {"through find", [](Dictionary& x) { *x.find("hp") = 0; }, 0},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write(holder);
        EXPECT_EQ(log.count("字典是只读的"), c.logged);
        EXPECT_EQ(d, before);
        EXPECT_EQ(d.size(), 2);
        log.clear();
    }
    // Lookups still read the table, and two of them never share one copy.
    Variant* hp = holder.find("hp");
    Variant* name = holder.find("name");
    ASSERT_TRUE(hp && name);
    EXPECT_EQ(*hp, Variant(3));
    EXPECT_EQ(*name, Variant("crate"));
    EXPECT_EQ(holder.find("mp"), nullptr);
    EXPECT_EQ(holder["hp"], Variant(3));

    // Read-only belongs to the table and isn't carried over by duplicate(), so a copy is the way
    // to get an editable version.
    Dictionary copy = d.duplicate();
    EXPECT_FALSE(copy.is_read_only());
    copy.set("hp", 0);
    EXPECT_EQ(copy.get("hp"), Variant(0));
    EXPECT_EQ(d.get("hp"), Variant(3));
}

TEST(Variant, IntAndFloatStayDistinctAsValuesAndKeys) {
    EXPECT_EQ(Variant(3).type(), Variant::INT);
    EXPECT_EQ(Variant(3u).type(), Variant::INT);
    EXPECT_EQ(Variant(int64_t(3)).type(), Variant::INT);
    EXPECT_EQ(Variant(3.0).type(), Variant::FLOAT);
    EXPECT_EQ(Variant(3.0f).type(), Variant::FLOAT);
    EXPECT_EQ(Variant(true).type(), Variant::BOOL);
    EXPECT_NE(Variant(3), Variant(3.0));

    Dictionary d;
    d.set(1, "int");
    d.set(1.0, "float");
    d.set(true, "bool");
    // 1, 1.0 and true are three separate keys. Were types mixed in the comparison, later sets
    // would overwrite earlier ones and the size would be smaller.
    EXPECT_EQ(d.size(), 3);
    EXPECT_EQ(d.get(1), Variant("int"));
    EXPECT_EQ(d.get(1.0), Variant("float"));
    EXPECT_EQ(d.get(true), Variant("bool"));

    Array a{1, 1.0};
    // Removes the float and leaves the int in front of it alone, since searching an array also
    // compares the type.
    a.erase(1.0);
    EXPECT_EQ(a, Array{1});
    EXPECT_EQ(a.find(1.0), -1);
}

TEST(Variant, EqualityAndHashAgree) {
    struct Case {
        const char* name;
        Variant a, b;
        bool equal;
    };
    // The same pairs in a different order. They must be equal and hash alike, so a dictionary's
    // hash can't depend on insertion order.
    Dictionary ab{{"a", 1}, {"b", Array{2, 3}}};
    Dictionary ba{{"b", Array{2, 3}}, {"a", 1}};
    const std::vector<Case> cases = {
        {"nil", Variant(), Variant(), true},
        {"nil vs null object", Variant(), Variant(ObjectId{}), false},
        {"nil vs false", Variant(), false, false},
        {"bool vs int", true, 1, false},
        {"int", 42, int64_t(42), true},
        {"int differs", 42, 43, false},
        {"int vs float", 1, 1.0, false},
        {"float", 0.5, 0.5, true},
        {"signed zeros", 0.0, -0.0, true},
        {"nan", NaN, NaN, true},
        {"nan vs number", NaN, 0.0, false},
        {"string by content", "run", std::string("run"), true},
        {"string vs int", "1", 1, false},
        {"vector2", Vector2(1, 2), Vector2(1, 2), true},
        {"vector2 differs", Vector2(1, 2), Vector2(2, 1), false},
        {"vector2 signed zero", Vector2(0.0, 1), Vector2(-0.0, 1), true},
        {"vector2 nan", Vector2(NaN, 1), Vector2(NaN, 1), true},
        {"rect2", Rect2(1, 2, 3, 4), Rect2(1, 2, 3, 4), true},
        {"rect2 differs", Rect2(1, 2, 3, 4), Rect2(1, 2, 3, 5), false},
        {"color", Color(1, 0, 0), Color(1, 0, 0, 1), true},
        {"color alpha", Color(1, 0, 0, 1), Color(1, 0, 0, 0.5), false},
        {"transform", Transform2D({1, 0}, {0, 1}, {5, 6}), Transform2D({1, 0}, {0, 1}, {5, 6}), true},
        {"transform origin", Transform2D({1, 0}, {0, 1}, {5, 6}), Transform2D(), false},
        {"object id", ObjectId{3, 1}, ObjectId{3, 1}, true},
        {"object generation", ObjectId{3, 1}, ObjectId{3, 2}, false},
        {"array by content", Array{1, "a"}, Array{1, "a"}, true},
        {"array order", Array{1, 2}, Array{2, 1}, false},
        {"array int vs float", Array{1}, Array{1.0}, false},
        {"array length", Array{1}, Array{1, Variant()}, false},
        {"empty array vs dict", Array(), Dictionary(), false},
        {"dict order ignored", ab, ba, true},
        {"dict value differs", Dictionary{{"a", 1}}, Dictionary{{"a", 2}}, false},
        {"dict key differs", Dictionary{{"a", 1}}, Dictionary{{"b", 1}}, false},
        {"dict key int vs float", Dictionary{{1, 1}}, Dictionary{{1.0, 1}}, false},
        {"dict subset", Dictionary{{"a", 1}}, Dictionary{{"a", 1}, {"b", 2}}, false},
        {"nested", Array{ab, Array{Vector2(1, 1)}}, Array{ba, Array{Vector2(1, 1)}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tested in both directions and through != as well, because a comparison that looks at one
        // side only would let the subset and length cases pass.
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.a, c.a.duplicate(true));
        // Hashes are compared for equal pairs only, as unequal values may collide. The zeros and
        // NaN rows matter most here: 0.0 and -0.0 differ in their bits but are equal, so hashing
        // the raw bits would break key lookup.
        if (c.equal) {
            EXPECT_EQ(c.a.hash(), c.b.hash());
        }
    }
}

TEST(VariantDictionary, KeysMatchByValue) {
    Dictionary d;
    d.set(Array{1, 2}, "array");
    d.set(Dictionary{{"x", 1}, {"y", 2}}, "dict");
    d.set(Vector2(4, 5), "vec");
    d.set(std::string("name"), "string");
    d.set(NaN, "nan");
    d.set(0.0, "zero");
    d.set(ObjectId{7, 2}, "object");

    // The lookups use newly built containers, so a match can come from the content and not from
    // sharing the stored key. The dictionary key is even written in the other order.
    EXPECT_EQ(d.get(Array{1, 2}), Variant("array"));
    EXPECT_EQ(d.get(Dictionary{{"y", 2}, {"x", 1}}), Variant("dict"));
    EXPECT_EQ(d.get(Vector2(4, 5)), Variant("vec"));
    EXPECT_EQ(d.get("name"), Variant("string"));
    EXPECT_EQ(d.get(std::nan("")), Variant("nan"));
    EXPECT_EQ(d.get(-0.0), Variant("zero"));
    EXPECT_EQ(d.get(ObjectId{7, 2}), Variant("object"));
    EXPECT_FALSE(d.has(Array{2, 1}));
    // The same first number with another generation is a different object, so it must not find the
    // entry.
    EXPECT_FALSE(d.has(ObjectId{7, 3}));
}

// The -1 passed as default shows where no conversion takes place: bools, numeric strings such as
// "12" and containers all return it. Floats are cut towards zero, so -3.9 gives -3, and 1e300 is
// held at the largest int64. NaN counts as true but has no integer value, so it falls back to the
// default.
TEST(Variant, Conversions) {
    struct Case {
        Variant v;
        bool b;
        int64_t i;  // as_int(-1)
        double f;   // as_float(-1)
        std::string s;
    };
    const std::vector<Case> cases = {
        {Variant(), false, -1, -1, "null"},
        {true, true, -1, -1, "true"},
        {false, false, -1, -1, "false"},
        {0, false, 0, 0, "0"},
        {-7, true, -7, -7, "-7"},
        {0.0, false, 0, 0, "0.0"},
        {3.0, true, 3, 3, "3.0"},
        {-3.9, true, -3, -3.9, "-3.9"},
        {2.75, true, 2, 2.75, "2.75"},
        {0.1, true, 0, 0.1, "0.1"},
        {1e300, true, std::numeric_limits<int64_t>::max(), 1e300, "1e+300"},
        {NaN, true, -1, NaN, "nan"},
        {"", false, -1, -1, ""},
        {"12", true, -1, -1, "12"},
        {Vector2(), false, -1, -1, "(0, 0)"},
        {Vector2(1.5, -2), true, -1, -1, "(1.5, -2)"},
        {Rect2(), false, -1, -1, "Rect2(0, 0)(0, 0)"},
        {Color(0, 0, 0, 0), false, -1, -1, "Color(0, 0, 0, 0)"},
        {Color(1, 0.5, 0), true, -1, -1, "Color(1, 0.5, 0, 1)"},
        {Transform2D(), false, -1, -1, "Transform2D(1, 0)(0, 1)(0, 0)"},
        {ObjectId{}, false, -1, -1, "<null>"},
        {ObjectId{5, 2}, true, -1, -1, "<Object#5:2>"},
        {Array(), false, -1, -1, "[]"},
        {Array{1, 2.0, "a", Array{Variant()}}, true, -1, -1, "[1, 2.0, a, [null]]"},
        {Dictionary(), false, -1, -1, "{}"},
        {Dictionary{{"a", 1}, {2, Vector2(1, 2)}}, true, -1, -1, "{a:1, 2:(1, 2)}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s + " (" + c.v.type_name() + ")");
        EXPECT_EQ(c.v.as_bool(), c.b);
        EXPECT_EQ(c.v.as_int(-1), c.i);
        // NaN doesn't compare equal to itself as a double, so EXPECT_EQ would fail even for the
        // right result.
        if (std::isnan(c.f)) {
            EXPECT_TRUE(std::isnan(c.v.as_float(-1)));
        } else {
            EXPECT_EQ(c.v.as_float(-1), c.f);
        }
        EXPECT_EQ(c.v.as_string(), c.s);
    }
}

TEST(Variant, FloatTextReadsBackExactly) {
    // Values whose shortest exact text is long or extreme: 0.1 + 0.2 needs 0.30000000000000004,
    // and 5e-324 is the smallest positive double. Rounding the text would make the parsed number
    // differ.
    for (double d : {1.0 / 3.0, 0.1 + 0.2, -1e-300, 123456789.125, 5e-324}) {
        std::string s = Variant(d).as_string();
        SCOPED_TRACE(s);
        double back = 0;
        auto res = std::from_chars(s.data(), s.data() + s.size(), back);
        EXPECT_EQ(res.ec, std::errc());
        EXPECT_EQ(back, d);
    }
}

TEST(Variant, TypedReadersFallBackToDefaults) {
    Array a{1};
    Dictionary d{{"k", 1}};
    EXPECT_TRUE(Variant(a).as_array().same_ref(a));
    EXPECT_TRUE(Variant(d).as_dictionary().same_ref(d));
    // Asking for the wrong container type yields an empty one, not an error or a converted value.
    EXPECT_TRUE(Variant(d).as_array().empty());
    EXPECT_TRUE(Variant(a).as_dictionary().empty());
    EXPECT_EQ(Variant(7).as_vector2(Vector2(1, 1)), Vector2(1, 1));
    EXPECT_EQ(Variant(Vector2(2, 3)).as_vector2(), Vector2(2, 3));
    EXPECT_EQ(Variant(ObjectId{4, 1}).as_object_id(), (ObjectId{4, 1}));
    // An integer with the same raw bits as an id stays an integer; it can't be turned into an
    // object reference.
    EXPECT_TRUE(Variant(int64_t(ObjectId{4, 1}.raw())).as_object_id().is_null());

    // The cast gives the null pointer a type. The result is an OBJECT holding a null id, which is
    // not the same as nil.
    Variant none = static_cast<const Object*>(nullptr);
    EXPECT_EQ(none.type(), Variant::OBJECT);
    EXPECT_TRUE(none.as_object_id().is_null());
    EXPECT_EQ(none.as_object(), nullptr);
    EXPECT_EQ(Variant("x").as_object(), nullptr);
}

TEST(Variant, TypeNames) {
    // Indexed by the enum value, so the names must stand in the order of Variant::Type. A new type
    // needs its entry here too, because the loop runs up to TYPE_MAX.
    const char* expected[] = {"Nil",   "bool",  "int",         "float",  "String", "Vector2",
                              "Rect2", "Color", "Transform2D", "Object", "Array",  "Dictionary"};
    for (int t = 0; t < Variant::TYPE_MAX; ++t)
        EXPECT_STREQ(Variant::type_name(Variant::Type(t)), expected[t]);
    EXPECT_STREQ(Variant(2.0).type_name(), "float");
}

TEST(VariantArray, CheckedAccessAndEditsOutOfRange) {
    Array a{"a", "b", "c"};
    EXPECT_EQ(a.get(0), Variant("a"));
    // Negative indices count from the end: with three elements -1 is c and -3 is a, while -4 is
    // out of range like 3 and reads as nil.
    EXPECT_EQ(a.get(-1), Variant("c"));
    EXPECT_EQ(a.get(-3), Variant("a"));
    EXPECT_TRUE(a.get(3).is_nil());
    EXPECT_TRUE(a.get(-4).is_nil());

    a.remove(3);
    // Unlike get(), remove() doesn't count negative indices from the end, so c stays. Inserting at
    // 4 is ignored too, as it lies beyond the end, whereas 3 equals the size and appends.
    a.remove(-1);
    a.insert(4, "x");
    EXPECT_EQ(a, (Array{"a", "b", "c"}));
    a.insert(3, "d");
    a.insert(0, "start");
    a.push_front("front");
    EXPECT_EQ(a, (Array{"front", "start", "a", "b", "c", "d"}));
    a.remove(1);
    EXPECT_EQ(a.pop_front(), Variant("front"));
    EXPECT_EQ(a.pop_back(), Variant("d"));
    EXPECT_EQ(a, (Array{"a", "b", "c"}));

    a.push_back("a");
    EXPECT_EQ(a.find("a"), 0);
    // The array is a, b, c, a. Starting at 1 skips the first match and finds index 3; a start of
    // -1 means the last element, which is the same one.
    EXPECT_EQ(a.find("a", 1), 3);
    EXPECT_EQ(a.find("a", -1), 3);
    EXPECT_EQ(a.find("z"), -1);
    a.erase("a");  // first one only
    EXPECT_EQ(a, (Array{"b", "c", "a"}));

    Array empty;
    EXPECT_TRUE(empty.pop_back().is_nil());
    EXPECT_TRUE(empty.pop_front().is_nil());
    EXPECT_TRUE(empty.front().is_nil());
    EXPECT_TRUE(empty.back().is_nil());
    empty.remove(0);
    // Growing fills the new places with nil.
    empty.resize(2);
    EXPECT_EQ(empty, (Array{Variant(), Variant()}));
}

// A container inside itself must not hang or overflow the stack.
TEST(Variant, SelfContainingContainersStayUsable) {
    Array a{1};
    a.push_back(a);
    Dictionary d;
    d.set("self", d);
    for (const Variant& v : {Variant(a), Variant(d)}) {
        SCOPED_TRACE(v.type_name());
        EXPECT_FALSE(v.as_string().empty());
        // Comparing two calls checks that hashing comes to an end on a cycle and gives the same
        // answer again.
        EXPECT_EQ(v.hash(), v.hash());
        EXPECT_EQ(v, v);
        // A deep copy follows nested containers, so without a stop it would keep copying the
        // container inside itself.
        Variant copy = v.duplicate(true);
        EXPECT_EQ(copy.type(), v.type());
    }
    a.clear();  // break the cycles so the sanitizer's leak check stays quiet
    d.clear();
}

}  // namespace
}  // namespace ff

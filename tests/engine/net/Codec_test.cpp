// The message codec: values survive the trip with their types, and every
// malformed or oversized input is refused without touching the output.
#include "engine/net/Codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace ff;
using namespace ff::net;

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the lowest byte first, so 10 becomes 0a 00 00 00. The hand-built inputs use it for
// lengths and counts.
void put_u32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

Bytes encoded(const Variant& v) {
    Bytes b;
    EXPECT_EQ(encode_variant(v, b), CodecError::NONE);
    return b;
}

Message typical_message() {
    return {MessageKind::PUPPET, "/root/Main/Players/Player2/Network_Player_Control", "real_shoot",
            Array{Vector2(120.5, -8), Vector2(300, 40), 0.25, int64_t(3)}};
}

Array nested_arrays(int depth) {
    // Copies of an Array share their storage, so pushing through "at" also grows what "outer"
    // holds. For depth 3 the first pass puts a second array into outer and the next puts a third
    // into that one, giving [[[]]]. Depth 1 skips the loop and returns [].
    Array outer;
    Array at = outer;
    for (int i = 1; i < depth; ++i) {
        Array inner;
        at.push_back(inner);
        at = inner;
    }
    return outer;
}

TEST(Codec, ValuesRoundTripWithTheirTypes) {
    Dictionary info{{"Name", "Kiki"}, {1, 2.0}, {1.0, 2}, {"Pos", Vector2(3, 4)}};
    // The last entry nests to exactly max_depth, the deepest value the codec must take;
    // EncoderKeepsTheLimits tries one level more.
    const std::vector<Variant> values = {
        Variant(), true, false, int64_t(0), int64_t(-1), std::numeric_limits<int64_t>::min(), 1.0, -0.0,
        1e300, String(), String("中文 ok"), String("a\0b", 3), Vector2(1.5, -2), Rect2(1, 2, 3, 4),
        Color(0.1, 0.2, 0.3, 0.4), Transform2D::from(0.5, {7, 8}, {2, 3}), Array{}, Array{1, 1.0, "1", Array{}},
        info, nested_arrays(CodecLimits{}.max_depth),
    };
    for (const Variant& v : values) {
        Variant back;
        ASSERT_EQ(decode_variant(encoded(v), back), CodecError::NONE) << v.as_string();
        EXPECT_EQ(back, v) << v.as_string();  // strict: type and value
    }
    // Int and float keys stay two keys, in their order.
    Variant back;
    ASSERT_EQ(decode_variant(encoded(info), back), CodecError::NONE);
    EXPECT_EQ(back.get<Dictionary>().keys(), (Array{"Name", 1, 1.0, "Pos"}));
    // Key 1 holds 2.0 and key 1.0 holds the int 2, so a FLOAT here proves that the lookup found
    // the int key.
    EXPECT_EQ(back.get<Dictionary>().get(1).type(), Variant::FLOAT);
}

TEST(Codec, MessageRoundTrip) {
    Bytes b;
    ASSERT_EQ(encode_message(typical_message(), b), CodecError::NONE);
    Message m;
    ASSERT_EQ(decode_message(b, m), CodecError::NONE);
    EXPECT_EQ(m.kind, MessageKind::PUPPET);
    EXPECT_EQ(m.path, typical_message().path);
    EXPECT_EQ(m.method, "real_shoot");
    EXPECT_EQ(m.args, typical_message().args);
    // The int 3 must not come back as 3.0, although the arguments before it hold floats.
    EXPECT_EQ(m.args[3].type(), Variant::INT);
    EXPECT_EQ(m.origin, 0);

    // A relayed message keeps its first sender's number.
    Message relayed = typical_message();
    relayed.origin = 3;
    Bytes r;
    ASSERT_EQ(encode_message(relayed, r), CodecError::NONE);
    // Setting an origin adds no bytes to the message.
    EXPECT_EQ(r.size(), b.size());
    ASSERT_EQ(decode_message(r, m), CodecError::NONE);
    EXPECT_EQ(m.origin, 3);
}

// Every prefix of a valid message is refused; a decode never crashes on one.
TEST(Codec, EveryTruncationIsRefused) {
    Bytes full;
    Message m = typical_message();
    // Adds a dictionary with a list inside, so that cuts also fall within nested containers.
    m.args.push_back(Dictionary{{"list", Array{1, "two", 3.0}}});
    ASSERT_EQ(encode_message(m, full), CodecError::NONE);
    // n stops one short of the full size, as the whole message is valid.
    for (size_t n = 0; n < full.size(); ++n) {
        Message out;
        out.method = "untouched";
        const CodecError e = decode_message(std::span(full.data(), n), out);
        // Which error appears depends on the cut: a field broken off midway is TRUNCATED, while a
        // length or count that promises more than remains is LENGTH_PAST_END.
        EXPECT_TRUE(e == CodecError::TRUNCATED || e == CodecError::LENGTH_PAST_END) << n << " " << describe(e);
        EXPECT_EQ(out.method, "untouched");
    }
}

TEST(Codec, MalformedValuesAreRefused) {
    const CodecLimits limits;
    struct Case {
        const char* what;
        Bytes bytes;
        CodecError expected;
    };
    // Braces make this one byte of value 5, the tag of a text, not five bytes. The whole overlong
    // text follows, so its length limit is the only rule broken.
    Bytes long_text{5};
    put_u32(long_text, limits.max_text + 1);
    long_text.resize(long_text.size() + limits.max_text + 1, 'x');
    Bytes text_past_end{5};
    put_u32(text_past_end, 10);
    text_past_end.push_back('x');
    // No elements follow, so this count breaks two rules at once. Expecting TOO_MANY_ELEMENTS
    // means the limit is checked before the remaining bytes.
    Bytes many{10};
    put_u32(many, limits.max_elements + 1);
    // Claims three elements with one byte left. A value takes at least one byte, so the count
    // alone is enough to refuse it.
    Bytes count_past_end{10};
    put_u32(count_past_end, 3);
    count_past_end.push_back(0);
    Bytes dict_past_end{11};
    put_u32(dict_past_end, 2);
    dict_past_end.insert(dict_past_end.end(), {0, 0, 0});  // 2 pairs need 4 bytes at least
    Bytes deep;
    // The <= makes max_depth + 1 arrays, each holding the next, with a nil in the innermost.
    for (int i = 0; i <= limits.max_depth; ++i) {
        deep.push_back(10);
        put_u32(deep, 1);
    }
    deep.push_back(0);
    Bytes nan{4};
    const uint64_t nan_bits = 0x7ff8000000000000ull;
    for (int i = 0; i < 8; ++i) nan.push_back(uint8_t(nan_bits >> (8 * i)));
    // The first component is a valid 0 and only the second is infinite, so a check of the first
    // alone would miss it.
    Bytes inf_vector{6};
    for (int i = 0; i < 8; ++i) inf_vector.push_back(0);
    const uint64_t inf_bits = 0x7ff0000000000000ull;
    for (int i = 0; i < 8; ++i) inf_vector.push_back(uint8_t(inf_bits >> (8 * i)));
    Bytes too_many_values{10};  // 3 x 16384 empty arrays inside arrays: over 65536 values
    put_u32(too_many_values, limits.max_elements);
    // Each inner array counts as five values, itself and four nils, so 16384 of them make 81920.
    // No single array breaks the element limit; only the running total does.
    for (uint32_t i = 0; i < limits.max_elements; ++i) {
        too_many_values.push_back(10);
        put_u32(too_many_values, 4);
        too_many_values.insert(too_many_values.end(), {0, 0, 0, 0});
    }

    Bytes duplicate_key{11};
    put_u32(duplicate_key, 2);
    duplicate_key.insert(duplicate_key.end(), {0, 2, 0, 1});  // nil: true, nil: false

    // The "over message size" bytes are all zero, and a lone zero is a valid nil. Expecting
    // MESSAGE_TOO_LARGE rather than TRAILING_BYTES means the total size is checked before
    // decoding.
    const std::vector<Case> cases = {
        {"duplicate key", duplicate_key, CodecError::DUPLICATE_KEY},
        {"empty", {}, CodecError::TRUNCATED},
        {"unknown tag", {200}, CodecError::UNKNOWN_TAG},
        {"object tag", {12}, CodecError::UNKNOWN_TAG},
        {"int cut", {3, 1, 2}, CodecError::TRUNCATED},
        {"text over limit", long_text, CodecError::TEXT_TOO_LONG},
        {"text past end", text_past_end, CodecError::LENGTH_PAST_END},
        {"array over limit", many, CodecError::TOO_MANY_ELEMENTS},
        {"array past end", count_past_end, CodecError::LENGTH_PAST_END},
        {"dictionary past end", dict_past_end, CodecError::LENGTH_PAST_END},
        {"nesting past limit", deep, CodecError::TOO_DEEP},
        {"NaN", nan, CodecError::NOT_FINITE},
        {"infinite vector", inf_vector, CodecError::NOT_FINITE},
        {"too many values", too_many_values, CodecError::TOO_MANY_VALUES},
        {"trailing bytes", {0, 0}, CodecError::TRAILING_BYTES},
        {"over message size", Bytes(limits.max_message + 1, 0), CodecError::MESSAGE_TOO_LARGE},
    };
    for (const Case& c : cases) {
        // Starts with a known value so that a decoder writing part of its result before failing
        // would be noticed.
        Variant out = "untouched";
        EXPECT_EQ(decode_variant(c.bytes, out), c.expected) << c.what;
        EXPECT_EQ(out, Variant("untouched")) << c.what;
    }
}

TEST(Codec, MalformedMessagesAreRefused) {
    Bytes good;
    ASSERT_EQ(encode_message(typical_message(), good), CodecError::NONE);
    Bytes unknown_kind = good;
    // The first byte carries the kind; 9 and 0 both lie outside the known ones.
    unknown_kind[0] = 9;
    Bytes zero_kind = good;
    zero_kind[0] = 0;
    Bytes trailing = good;
    trailing.push_back(0);
    // Eight zero bytes after the kind stand for an empty path and method, then comes an int (tag
    // 3) of value 1 where the argument list belongs.
    Bytes args_not_list{1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0};
    // Gives only a length and no path text, so the limit has to be judged before the bytes are
    // looked for.
    Bytes long_path{1};
    put_u32(long_path, CodecLimits{}.max_path + 1);
    for (const auto& [bytes, expected] : std::vector<std::pair<Bytes, CodecError>>{
             {unknown_kind, CodecError::UNKNOWN_KIND},
             {zero_kind, CodecError::UNKNOWN_KIND},
             {trailing, CodecError::TRAILING_BYTES},
             {args_not_list, CodecError::ARGS_NOT_A_LIST},
             {long_path, CodecError::TEXT_TOO_LONG},
         }) {
        Message out;
        EXPECT_EQ(decode_message(bytes, out), expected) << describe(expected);
        EXPECT_TRUE(out.path.empty());
    }
}

// What a peer would refuse is never sent, and a failed encode adds nothing.
TEST(Codec, EncoderKeepsTheLimits) {
    const CodecLimits limits;
    Array self_holding;
    // The array now contains itself and has no bottom. The encoder is expected to stop at the
    // depth limit with TOO_DEEP instead of recursing on.
    self_holding.push_back(self_holding);
    Array too_many;
    too_many.resize(limits.max_elements + 1);
    // The five texts of 60000 bytes each pass the text limit, but together they make 300000 bytes
    // and break the message limit.
    const std::vector<std::pair<Variant, CodecError>> cases = {
        {Variant(static_cast<const Object*>(nullptr)), CodecError::UNSENDABLE},
        {std::nan(""), CodecError::NOT_FINITE},
        {Vector2(1, std::numeric_limits<double>::infinity()), CodecError::NOT_FINITE},
        {String(limits.max_text + 1, 'x'), CodecError::TEXT_TOO_LONG},
        {too_many, CodecError::TOO_MANY_ELEMENTS},
        {nested_arrays(limits.max_depth + 1), CodecError::TOO_DEEP},
        {self_holding, CodecError::TOO_DEEP},
        {Array{String(60000, 'a'), String(60000, 'b'), String(60000, 'c'), String(60000, 'd'), String(60000, 'e')},
         CodecError::MESSAGE_TOO_LARGE},
    };
    for (const auto& [value, expected] : cases) {
        // The byte already present must survive: the encoder appends to its output, and on failure
        // has to take back whatever it added.
        Bytes out{42};
        EXPECT_EQ(encode_variant(value, out), expected) << describe(expected);
        EXPECT_EQ(out, Bytes{42});
    }
    self_holding.clear();  // breaks the cycle so the array can be freed
    Message m = typical_message();
    m.method = String(limits.max_method + 1, 'm');
    Bytes out;
    EXPECT_EQ(encode_message(m, out), CodecError::TEXT_TOO_LONG);
    EXPECT_TRUE(out.empty());
}

}  // namespace

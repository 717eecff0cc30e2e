/*
 * Turns Variants into JSON text and back. Writing appends to one string: Writer::write switches on
 * the type and recurses through array and dictionary, and a depth error is kept in the Writer, so
 * variant_to_json must look at it before handing the text out. Reading goes through
 * detail::parse_json, which is given untag as the hook for tagged objects. The field names in
 * Writer::write and in untag must stay the same, or saved values no longer load.
 */
#include "engine/io/VariantJson.h"

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace ff {
namespace {

// ---- writing ----------------------------------------------------------------

// Writes text straight out: building a JSON document first would cost more
// than the rest of a save together.
struct Writer {
    std::string out;
    std::string error;
    // Counted during the walk so that variant_to_json logs one warning with a total instead of one
    // per reference.
    int objects_dropped = 0;

    void text(std::string_view s) {
        static constexpr char HEX[] = "0123456789abcdef";
        out += '"';
        size_t run = 0;  // start of the bytes that go out unchanged
        // Bytes that need no change only move i, and the run is copied in one go when a byte must
        // be replaced. For a"b the quote at i = 1 flushes the a, writes the escape and sets run to
        // 2.
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = uint8_t(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
                ++i;
                continue;
            }
            // A malformed byte gives 0 and an ASCII byte 1, so both fall through to the switch;
            // only whole sequences of two to four bytes are skipped as they are.
            const size_t n = c < 0x80 ? 1 : utf8_sequence_length(s, i);
            if (n > 1) {
                i += n;
                continue;
            }
            out.append(s.substr(run, i - run));
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default:
                    if (c < 0x20) out.append({'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 15]});
                    else out += "\xEF\xBF\xBD";  // not UTF-8: the replacement character
            }
            // Just one byte is used up, so a three-byte sequence cut after two bytes gives two
            // replacement characters.
            run = ++i;
        }
        out.append(s.substr(run));
        out += '"';
    }

    template <class N>
    void digits(N v) {
        // Large enough for both uses: an int64_t takes at most 20 characters and the shortest form
        // of a double at most 24, so the to_chars error code is not looked at.
        char buf[32];
        out.append(buf, size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
    }

    void number(double v) {
        // JSON has no literal for NaN or infinity, so these become the tagged object that
        // special_float reads.
        if (!std::isfinite(v)) {
            out += R"({"__type":"float","value":)";
            out += std::isnan(v) ? R"("nan"})" : (v > 0 ? R"("inf"})" : R"("-inf"})");
            return;
        }
        const size_t from = out.size();
        digits(v);  // the shortest text that reads back as the same double
        // to_chars gives "3" for 3.0, which would read back as an int, while 1e+30 already shows
        // that it is a float. The search starts at `from` because earlier output may hold a point
        // or an e.
        if (out.find_first_of(".e", from) == std::string::npos) out += ".0";  // stays a float
    }

    void key(std::string_view k) {
        text(k);
        out += ':';
    }

    // The names and order of the fields come from the caller. Values go through number, so an
    // infinite component is itself written as a tagged float object.
    void tagged(std::string_view type, std::initializer_list<std::pair<std::string_view, double>> fields) {
        out += '{';
        key(TYPE_TAG);
        text(type);
        for (const auto& [name, v] : fields) {
            out += ',';
            key(name);
            number(v);
        }
        out += '}';
    }

    void array(const Array& a, int depth) {
        out += '[';
        for (int64_t i = 0; i < a.size(); ++i) {
            if (i) out += ',';
            write(a[i], depth + 1);
        }
        out += ']';
    }

    // One unsuitable key puts the whole dictionary in pair form. A String key equal to TYPE_TAG
    // counts as unsuitable because the reader would take it for a tag. An empty dictionary is
    // plain and is written as {}.
    static bool plain_keys(const Dictionary& d) {
        for (const auto& [k, v] : d.items()) {
            const String* s = k.get_if<String>();
            if (!s || *s == TYPE_TAG) return false;
        }
        return true;
    }

    void dictionary(const Dictionary& d, int depth) {
        const bool plain = plain_keys(d);
        // In the pair form a key or value sits in the pair, in "pairs", in
        // the tag object: three levels down, as the reader counts them.
        const int inner = depth + (plain ? 1 : 3);
        out += '{';
        if (!plain) {
            key(TYPE_TAG);
            // A dictionary that maps 1 to true becomes {"__type":"Dictionary","pairs":[[1,true]]}.
            out += R"("Dictionary","pairs":[)";
        }
        bool first = true;
        for (const auto& [k, v] : d.items()) {
            if (!first) out += ',';
            first = false;
            if (plain) {
                key(k.get<String>());
            } else {
                out += '[';
                write(k, inner);
                out += ',';
            }
            write(v, inner);
            if (!plain) out += ']';
        }
        out += plain ? "}" : "]}";
    }

    void write(const Variant& v, int depth) {
        // Tested before the type, so a plain number at this depth fails as well. The first error
        // is kept, and the containers above still close their brackets, which leaves text in out
        // that must not be used.
        if (depth >= MAX_JSON_DEPTH) {
            if (error.empty()) error = cat("嵌套超过 ", MAX_JSON_DEPTH, " 层（容器可能包含自身）");
            return;
        }
        switch (v.type()) {
            case Variant::NIL: out += "null"; return;
            case Variant::BOOL: out += v.get<bool>() ? "true" : "false"; return;
            case Variant::INT: digits(v.get<int64_t>()); return;
            case Variant::FLOAT: number(v.get<double>()); return;
            case Variant::STRING: text(v.get<String>()); return;
            case Variant::VECTOR2: {
                const Vector2 p = v.get<Vector2>();
                tagged("Vector2", {{"x", p.x}, {"y", p.y}});
                return;
            }
            case Variant::RECT2: {
                const Rect2 r = v.get<Rect2>();
                tagged("Rect2", {{"x", r.position.x}, {"y", r.position.y}, {"w", r.size.x}, {"h", r.size.y}});
                return;
            }
            case Variant::COLOR: {
                const Color c = v.get<Color>();
                tagged("Color", {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
                return;
            }
            case Variant::TRANSFORM2D: {
                const Transform2D t = v.get<Transform2D>();
                tagged("Transform2D", {{"xx", t.x.x}, {"xy", t.x.y}, {"yx", t.y.x}, {"yy", t.y.y},
                                       {"ox", t.origin.x}, {"oy", t.origin.y}});
                return;
            }
            // The null keeps the place in an array or the key in a dictionary, so the values
            // around it do not shift.
            case Variant::OBJECT: ++objects_dropped; out += "null"; return;
            case Variant::ARRAY: array(v.get<Array>(), depth); return;
            case Variant::DICTIONARY: dictionary(v.get<Dictionary>(), depth); return;
            case Variant::TYPE_MAX: break;
        }
        out += "null";
    }
};

// ---- reading tagged objects ---------------------------------------------------

Result<Variant> shape_error(std::string_view type) {
    return Result<Variant>::failure(cat("类型标记 ", type, " 的内容不符合格式"));
}

// Exactly the named numeric fields besides the tag, in any order.
template <size_t N>
bool numbers(const Dictionary& d, const char* const (&names)[N], double (&out)[N]) {
    // The exact size together with finding each name rules out extra fields: a Vector2 must have 3
    // entries, the tag, x and y. When this returns false, out may be partly filled and must be
    // ignored.
    if (d.size() != int64_t(N) + 1) return false;
    for (size_t i = 0; i < N; ++i) {
        const Variant* v = d.find(Variant(names[i]));
        if (!v || !v->is_num()) return false;
        out[i] = v->as_float();
    }
    return true;
}

Result<Variant> special_float(const Dictionary& d) {
    const Variant* v = d.find(Variant("value"));
    const String* s = v ? v->get_if<String>() : nullptr;
    // Two entries are the tag and "value"; anything more is refused.
    if (d.size() != 2 || !s) return shape_error("float");
    if (*s == "nan") return {Variant(std::nan(""))};
    if (*s == "inf") return {Variant(HUGE_VAL)};
    if (*s == "-inf") return {Variant(-HUGE_VAL)};
    return shape_error("float");
}

Result<Variant> pair_dictionary(const Dictionary& d) {
    const Variant* v = d.find(Variant("pairs"));
    const Array* pairs = v ? v->get_if<Array>() : nullptr;
    if (d.size() != 2 || !pairs) return shape_error("Dictionary");
    // Built in a local, so one bad pair drops the whole dictionary and no half-filled one is
    // returned.
    Dictionary out;
    for (const Variant& p : *pairs) {
        const Array* kv = p.get_if<Array>();
        if (!kv || kv->size() != 2) return shape_error("Dictionary");
        out.set((*kv)[0], (*kv)[1]);
    }
    return {Variant(std::move(out))};
}

// Picks the type by its tag and builds the value from the fields. In each branch the order of
// names sets the order of f, so it must follow the arguments of the constructor below it.
Result<Variant> untag(Dictionary& d) {
    // The result of find is used without a null check, so d must already be known to hold
    // TYPE_TAG. Its value may still be something other than text, which the next line refuses.
    const String* type = d.find(Variant(TYPE_TAG))->get_if<String>();
    if (!type) return Result<Variant>::failure("类型标记不是文字");
    if (*type == "Vector2") {
        static const char* const names[] = {"x", "y"};
        double f[2];
        if (!numbers(d, names, f)) return shape_error(*type);
        return {Variant(Vector2(f[0], f[1]))};
    }
    if (*type == "Rect2") {
        static const char* const names[] = {"x", "y", "w", "h"};
        double f[4];
        if (!numbers(d, names, f)) return shape_error(*type);
        return {Variant(Rect2(f[0], f[1], f[2], f[3]))};
    }
    if (*type == "Color") {
        static const char* const names[] = {"r", "g", "b", "a"};
        double f[4];
        if (!numbers(d, names, f)) return shape_error(*type);
        return {Variant(Color(f[0], f[1], f[2], f[3]))};
    }
    if (*type == "Transform2D") {
        // The x axis, the y axis and then the origin, the same layout that Writer::write gives a
        // Transform2D.
        static const char* const names[] = {"xx", "xy", "yx", "yy", "ox", "oy"};
        double f[6];
        if (!numbers(d, names, f)) return shape_error(*type);
        return {Variant(Transform2D({f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]}))};
    }
    if (*type == "float") return special_float(d);
    if (*type == "Dictionary") return pair_dictionary(d);
    // An unknown tag is an error and not a plain dictionary, so data of an unsupported type cannot
    // slip through as something else.
    return Result<Variant>::failure("未知的类型标记");
}

}  // namespace

Result<std::string> variant_to_json(const Variant& value) {
    Writer w;
    w.write(value, 0);
    // After an error w.out lacks the values that were too deep, so it is dropped and only the
    // message goes back.
    if (!w.error.empty()) {
        std::string message = cat("无法写出数据：", w.error);
        log_error(message);
        return Result<std::string>::failure(std::move(message));
    }
    if (w.objects_dropped) log_warning(cat("对象引用无法保存，已写为空值：", w.objects_dropped, " 处"));
    return {std::move(w.out)};
}

Result<Variant> variant_from_json(std::string_view text, std::string_view source) {
    // Uses the same TYPE_TAG constant as the Writer, so both directions agree on the marker. Being
    // static, the hook has an address that stays valid during parsing.
    static constexpr detail::TagHook hook{TYPE_TAG, &untag};
    return detail::parse_json(text, source, &hook);
}

}  // namespace ff

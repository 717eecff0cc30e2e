/*
 * Encodes Variants and messages as tagged bytes and decodes them under CodecLimits. Writer and
 * Reader mirror each other: value handles a one-byte tag and its payload and is called again for
 * the contents of containers with depth + 1, so a change to one side needs the same change to the
 * other. Writer methods hand a CodecError up the calls, while Reader methods return false and keep
 * the first error. The encode functions go through write_all, which removes partial output; the
 * decode functions fill locals and assign out last.
 */
#include "engine/net/Codec.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace ff::net {
namespace {

// The position in this list is the byte on the wire, from T_NIL = 0 to T_DICTIONARY = 11.
// Inserting or reordering entries makes peers with the old list misread values.
enum Tag : uint8_t {
    T_NIL, T_FALSE, T_TRUE, T_INT, T_FLOAT, T_STRING, T_VECTOR2, T_RECT2, T_COLOR, T_TRANSFORM2D, T_ARRAY,
    T_DICTIONARY, T_COUNT
};

// Appends to the caller's vector and keeps references to it and to the limits, so both must
// outlive the Writer. values_ is not reset, so each encoding needs a new one.
class Writer {
public:
    Writer(std::vector<uint8_t>& out, const CodecLimits& limits) : out_(out), limits_(limits) {}

    void u8(uint8_t v) { out_.push_back(v); }
    void u32(uint32_t v) { le(v); }
    void u64(uint64_t v) { le(v); }
    CodecError f64(double v) {
        // The tag is already written when this fails, as in value, so the caller must cut the
        // output back.
        if (!std::isfinite(v)) return CodecError::NOT_FINITE;
        u64(std::bit_cast<uint64_t>(v));
        return CodecError::NONE;
    }
    CodecError floats(std::initializer_list<double> vs) {
        for (double v : vs)
            if (CodecError e = f64(v); e != CodecError::NONE) return e;
        return CodecError::NONE;
    }
    // Four bytes of length, counted in bytes and not characters, then the text without a
    // terminator: "ab" takes 6 bytes.
    CodecError text(const String& s, uint32_t limit) {
        if (s.size() > limit) return CodecError::TEXT_TOO_LONG;
        u32(uint32_t(s.size()));
        raw(s.data(), s.size());
        return CodecError::NONE;
    }
    CodecError count(int64_t n) {
        // Compared as 64-bit before the cast below, so a large size cannot wrap into a small
        // count.
        if (n > int64_t(limits_.max_elements)) return CodecError::TOO_MANY_ELEMENTS;
        u32(uint32_t(n));
        return CodecError::NONE;
    }
    CodecError value(const Variant& v, int depth);

private:
    CodecError container(const Variant& v, int depth);
    void raw(const void* p, size_t n) {
        const size_t at = out_.size();
        out_.resize(at + n);
        // memcpy must not be given a null pointer even for zero bytes, and data() of an empty
        // vector may be null.
        if (n) std::memcpy(out_.data() + at, p, n);
    }
    template <class U>
    void le(U v) {
        uint8_t b[sizeof(U)];
        // Shifting makes the byte order independent of the host: 0x01020304 goes out as 04 03 02
        // 01.
        for (size_t i = 0; i < sizeof(U); ++i) b[i] = uint8_t(v >> (8 * i));
        raw(b, sizeof b);
    }

    std::vector<uint8_t>& out_;
    const CodecLimits& limits_;
    uint32_t values_ = 0;
};

// Counts each value it meets, containers and keys included: the array [1, 2] costs 3, and so does
// a dictionary with one entry.
CodecError Writer::value(const Variant& v, int depth) {
    if (++values_ > limits_.max_values) return CodecError::TOO_MANY_VALUES;
    switch (v.type()) {
        case Variant::NIL: u8(T_NIL); return CodecError::NONE;
        case Variant::BOOL: u8(v.get<bool>() ? T_TRUE : T_FALSE); return CodecError::NONE;
        // The cast keeps the bit pattern, so -1 travels as eight FF bytes and Reader casts it
        // back.
        case Variant::INT: u8(T_INT); u64(uint64_t(v.get<int64_t>())); return CodecError::NONE;
        case Variant::FLOAT: u8(T_FLOAT); return f64(v.get<double>());
        case Variant::STRING: u8(T_STRING); return text(v.get<String>(), limits_.max_text);
        case Variant::VECTOR2: {
            const Vector2& p = v.get<Vector2>();
            u8(T_VECTOR2);
            return floats({p.x, p.y});
        }
        case Variant::RECT2: {
            const Rect2& r = v.get<Rect2>();
            u8(T_RECT2);
            return floats({r.position.x, r.position.y, r.size.x, r.size.y});
        }
        case Variant::COLOR: {
            const Color& c = v.get<Color>();
            u8(T_COLOR);
            return floats({c.r, c.g, c.b, c.a});
        }
        case Variant::TRANSFORM2D: {
            const Transform2D& t = v.get<Transform2D>();
            u8(T_TRANSFORM2D);
            return floats({t.x.x, t.x.y, t.y.x, t.y.y, t.origin.x, t.origin.y});
        }
        case Variant::ARRAY:
        case Variant::DICTIONARY: return container(v, depth);
        // Object references end here, as does a type that has no tag.
        default: return CodecError::UNSENDABLE;
    }
}

// With max_depth = 1 a flat array passes at depth 0, but an array inside it arrives with depth 1
// and is refused.
CodecError Writer::container(const Variant& v, int depth) {
    // A shared array may hold itself; the depth limit ends that too.
    if (depth >= limits_.max_depth) return CodecError::TOO_DEEP;
    if (v.type() == Variant::ARRAY) {
        const Array& a = v.get<Array>();
        u8(T_ARRAY);
        if (CodecError e = count(a.size()); e != CodecError::NONE) return e;
        for (const Variant& item : a)
            if (CodecError e = value(item, depth + 1); e != CodecError::NONE) return e;
        return CodecError::NONE;
    }
    const Dictionary& d = v.get<Dictionary>();
    u8(T_DICTIONARY);
    if (CodecError e = count(d.size()); e != CodecError::NONE) return e;
    // Key first, then its item, without any separator; Reader::dictionary relies on this order.
    for (const auto& [key, item] : d.items()) {
        if (CodecError e = value(key, depth + 1); e != CodecError::NONE) return e;
        if (CodecError e = value(item, depth + 1); e != CodecError::NONE) return e;
    }
    return CodecError::NONE;
}

// A cursor over the caller's bytes, which must outlive it. p_ and left_ move together, and each
// read checks left_ before it touches p_. After a false the position has no use, so callers stop
// and ask for error().
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, const CodecLimits& limits)
        : p_(bytes.data()), left_(bytes.size()), limits_(limits) {}

    size_t left() const { return left_; }

    bool u8(uint8_t& v) {
        if (left_ < 1) return fail(CodecError::TRUNCATED);
        v = *p_++;
        --left_;
        return true;
    }
    bool u32(uint32_t& v) { return le(v); }
    bool u64(uint64_t& v) { return le(v); }
    template <class U>
    bool le(U& v) {
        if (left_ < sizeof(U)) return fail(CodecError::TRUNCATED);
        v = 0;
        // The byte is widened to U before the shift; as a promoted int it could not be shifted by
        // 32 or more.
        for (size_t i = 0; i < sizeof(U); ++i) v |= U(p_[i]) << (8 * i);
        p_ += sizeof(U);
        left_ -= sizeof(U);
        return true;
    }
    bool f64(double& v) {
        uint64_t bits = 0;
        if (!u64(bits)) return false;
        v = std::bit_cast<double>(bits);
        // v is already set when this returns false, so callers must throw it away.
        return std::isfinite(v) || fail(CodecError::NOT_FINITE);
    }
    template <size_t N>
    bool floats(double (&vs)[N]) {
        for (double& v : vs)
            if (!f64(v)) return false;
        return true;
    }
    bool text(String& s, uint32_t limit) {
        uint32_t n = 0;
        if (!u32(n)) return false;
        if (n > limit) return fail(CodecError::TEXT_TOO_LONG);
        // Both tests come before assign, so a length of four billion in a short packet fails
        // without reserving memory.
        if (n > left_) return fail(CodecError::LENGTH_PAST_END);
        s.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        left_ -= n;
        return true;
    }
    // Each entry takes at least one byte per value it holds.
    bool count(uint32_t& n, size_t values_per_entry) {
        if (!u32(n)) return false;
        if (n > limits_.max_elements) return fail(CodecError::TOO_MANY_ELEMENTS);
        // Multiplied in 64 bits so the product cannot wrap. A dictionary that claims 10 entries
        // needs at least 20 bytes, so with 19 left it fails before any entry is read.
        if (uint64_t(n) * values_per_entry > left_) return fail(CodecError::LENGTH_PAST_END);
        return true;
    }
    bool value(Variant& out, int depth);
    // Returns false so that a check can return it directly, and keeps the first error because that
    // one names the cause.
    bool fail(CodecError e) {
        if (error_ == CodecError::NONE) error_ = e;
        return false;
    }
    CodecError error() const { return error_; }

private:
    bool array(Variant& out, int depth);
    bool dictionary(Variant& out, int depth);

    const uint8_t* p_;
    size_t left_;
    const CodecLimits& limits_;
    uint32_t values_ = 0;
    CodecError error_ = CodecError::NONE;
};

// Counts values as Writer::value does, so with equal limits both sides stop at the same value. out
// is assigned only after the payload has been read whole.
bool Reader::value(Variant& out, int depth) {
    if (++values_ > limits_.max_values) return fail(CodecError::TOO_MANY_VALUES);
    uint8_t tag = 0;
    if (!u8(tag)) return false;
    switch (tag) {
        case T_NIL: out = Variant(); return true;
        case T_FALSE: out = false; return true;
        case T_TRUE: out = true; return true;
        case T_INT: {
            uint64_t bits = 0;
            if (!u64(bits)) return false;
            out = int64_t(bits);
            return true;
        }
        case T_FLOAT: {
            double v = 0;
            if (!f64(v)) return false;
            out = v;
            return true;
        }
        case T_STRING: {
            String s;
            if (!text(s, limits_.max_text)) return false;
            out = std::move(s);
            return true;
        }
        case T_VECTOR2: {
            double f[2];
            if (!floats(f)) return false;
            out = Vector2(f[0], f[1]);
            return true;
        }
        case T_RECT2: {
            double f[4];
            if (!floats(f)) return false;
            out = Rect2(f[0], f[1], f[2], f[3]);
            return true;
        }
        case T_COLOR: {
            double f[4];
            if (!floats(f)) return false;
            out = Color(f[0], f[1], f[2], f[3]);
            return true;
        }
        case T_TRANSFORM2D: {
            double f[6];
            if (!floats(f)) return false;
            Transform2D t;
            // Same order as Writer: x axis, y axis, origin.
            t.x = {f[0], f[1]};
            t.y = {f[2], f[3]};
            t.origin = {f[4], f[5]};
            out = t;
            return true;
        }
        case T_ARRAY: return array(out, depth);
        case T_DICTIONARY: return dictionary(out, depth);
        default: return fail(CodecError::UNKNOWN_TAG);
    }
}

bool Reader::array(Variant& out, int depth) {
    if (depth >= limits_.max_depth) return fail(CodecError::TOO_DEEP);
    uint32_t n = 0;
    if (!count(n, 1)) return false;
    Array a;
    // count has already held n to max_elements and to the bytes left, so this size is bounded by
    // what really arrived. The elements are then decoded in place.
    a.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        if (!value(a[i], depth + 1)) return false;
    out = std::move(a);
    return true;
}

bool Reader::dictionary(Variant& out, int depth) {
    if (depth >= limits_.max_depth) return fail(CodecError::TOO_DEEP);
    uint32_t n = 0;
    if (!count(n, 2)) return false;
    Dictionary d;
    for (uint32_t i = 0; i < n; ++i) {
        Variant key, item;
        if (!value(key, depth + 1) || !value(item, depth + 1)) return false;
        // Must come before set, which would hide the clash. It runs after the item is read, so a
        // broken item is reported ahead of a repeated key.
        if (d.has(key)) return fail(CodecError::DUPLICATE_KEY);
        d.set(key, std::move(item));
    }
    out = std::move(d);
    return true;
}

// A range test on the raw byte, so the kinds must stay without gaps between PUPPET and WELCOME;
// one added after WELCOME needs a new upper bound here.
bool valid_kind(uint8_t k) { return k >= uint8_t(MessageKind::PUPPET) && k <= uint8_t(MessageKind::WELCOME); }

// Runs `write`; on any failure, or when the result is over the size limit,
// takes back what it appended.
template <class F>
CodecError write_all(std::vector<uint8_t>& out, const CodecLimits& limits, F&& write) {
    // out may already hold earlier data, so size and rollback are measured from here: with 100
    // bytes present, a failure cuts back to exactly 100.
    const size_t start = out.size();
    CodecError e = write();
    // Measured after writing, so out can grow past the limit for a moment before it is cut back.
    if (e == CodecError::NONE && out.size() - start > limits.max_message) e = CodecError::MESSAGE_TOO_LARGE;
    if (e != CodecError::NONE) out.resize(start);
    return e;
}

}  // namespace

const char* describe(CodecError e) {
    // With no default, compilers that check enum switches can point out a missing error; the
    // return at the end covers numbers outside the enum.
    switch (e) {
        case CodecError::NONE: return "无错误";
        case CodecError::TRUNCATED: return "数据被截断";
        case CodecError::LENGTH_PAST_END: return "长度超出剩余字节";
        case CodecError::TOO_DEEP: return "嵌套过深";
        case CodecError::TEXT_TOO_LONG: return "文本过长";
        case CodecError::TOO_MANY_ELEMENTS: return "元素过多";
        case CodecError::TOO_MANY_VALUES: return "值的总数过多";
        case CodecError::MESSAGE_TOO_LARGE: return "消息过大";
        case CodecError::UNKNOWN_TAG: return "未知的值类型";
        case CodecError::NOT_FINITE: return "浮点数不是有限值";
        case CodecError::DUPLICATE_KEY: return "字典有重复的键";
        case CodecError::UNKNOWN_KIND: return "未知的消息种类";
        case CodecError::ARGS_NOT_A_LIST: return "参数不是列表";
        case CodecError::TRAILING_BYTES: return "消息末尾有多余字节";
        case CodecError::UNSENDABLE: return "对象引用不能发送";
    }
    return "未知错误";
}

const char* kind_name(MessageKind k) {
    switch (k) {
        case MessageKind::PUPPET: return "puppet";
        case MessageKind::MASTER: return "master";
        case MessageKind::REMOTE: return "remote";
        case MessageKind::WELCOME: return "welcome";
    }
    return "?";
}

CodecError encode_variant(const Variant& v, std::vector<uint8_t>& out, const CodecLimits& limits) {
    // A new Writer for each call starts the value count at zero; depth 0 is the outermost value.
    return write_all(out, limits, [&] { return Writer(out, limits).value(v, 0); });
}

CodecError encode_message(const Message& m, std::vector<uint8_t>& out, const CodecLimits& limits) {
    return write_all(out, limits, [&] {
        Writer w(out, limits);
        // Tested before the first byte is written, so a kind the decoder would refuse is never
        // sent.
        if (!valid_kind(uint8_t(m.kind))) return CodecError::UNKNOWN_KIND;
        w.u8(uint8_t(m.kind));
        if (CodecError e = w.text(m.path, limits.max_path); e != CodecError::NONE) return e;
        if (CodecError e = w.text(m.method, limits.max_method); e != CodecError::NONE) return e;
        // The list goes out as an ordinary array value with its own tag, so it counts toward
        // max_values and takes up one level of max_depth.
        if (CodecError e = w.value(m.args, 0); e != CodecError::NONE) return e;
        w.u8(m.origin);
        return CodecError::NONE;
    });
}

CodecError decode_variant(std::span<const uint8_t> bytes, Variant& out, const CodecLimits& limits) {
    // Refuses oversized input before any of it is read; exactly max_message bytes still pass.
    if (bytes.size() > limits.max_message) return CodecError::MESSAGE_TOO_LARGE;
    Reader r(bytes, limits);
    Variant v;
    if (!r.value(v, 0)) return r.error();
    // A good value followed by even one more byte is refused as a whole, so two values cannot be
    // joined in one buffer.
    if (r.left() != 0) return CodecError::TRAILING_BYTES;
    out = std::move(v);
    return CodecError::NONE;
}

CodecError decode_message(std::span<const uint8_t> bytes, Message& out, const CodecLimits& limits) {
    if (bytes.size() > limits.max_message) return CodecError::MESSAGE_TOO_LARGE;
    Reader r(bytes, limits);
    uint8_t kind = 0;
    Message m;
    if (!r.u8(kind)) return r.error();
    // Checked before the cast to MessageKind, so 0 or 5 never becomes a kind.
    if (!valid_kind(kind)) return CodecError::UNKNOWN_KIND;
    m.kind = MessageKind(kind);
    Variant args;
    if (!r.text(m.path, limits.max_path) || !r.text(m.method, limits.max_method) || !r.value(args, 0))
        return r.error();
    // The arguments are one array, so a call never sees half a list.
    if (args.type() != Variant::ARRAY) return CodecError::ARGS_NOT_A_LIST;
    // Present for each kind of message, even when it is 0, so the layout does not vary.
    if (!r.u8(m.origin)) return r.error();
    if (r.left() != 0) return CodecError::TRAILING_BYTES;
    // get<Array> relies on the type test above. m is complete from here on, and out is replaced in
    // one step.
    m.args = args.get<Array>();
    out = std::move(m);
    return CodecError::NONE;
}

}  // namespace ff::net

/*
 * Turns JSON text into a Variant in one forward pass, with an explicit stack of open containers in
 * place of recursion. The loop in run() alternates between reading a value and reading the
 * separator or closing bracket after it, steered by want_value. Finished values go through put(),
 * which hands them to the innermost open container or makes them the root. An optional hook may
 * replace an object when it closes. The first error stops the pass, and parse_json() logs it with
 * the name of the source.
 */
#include "engine/io/JsonReader.h"

#include "engine/core/Log.h"
#include "engine/io/Utf8.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace ff {
namespace {

// A strict JSON (RFC 8259) reader that builds the Variant as it goes: no
// document tree in between, no recursion, and the nesting is checked before
// anything is allocated. Whole numbers that fit int64 are ints, the rest floats.
class Parser {
public:
    Parser(std::string_view text, const detail::TagHook* hook) : text_(text), hook_(hook) {}

    Variant root;
    std::string error;

    bool run() {
        // Skips a UTF-8 byte order mark. Positions in error messages still count its three bytes.
        if (text_.starts_with("\xEF\xBB\xBF")) i_ = 3;
        skip_ws();
        if (at_end()) return fail("内容为空");
        bool want_value = true;
        for (;;) {
            skip_ws();
            if (want_value) {
                if (!value(want_value)) return false;
                continue;
            }
            // An empty stack means the root value is complete and only whitespace may follow: "1
            // 2" fails at byte 3.
            if (stack_.empty()) return at_end() || syntax();
            if (at_end()) return truncated();
            const char c = text_[i_++];
            if (c == ',') {
                // A comma commits to another member or element. In {"a":1,} the key is missing,
                // and in [1,] the ']' is read as a value, so both are refused.
                if (stack_.back().object && !member_key()) return false;
                want_value = true;
            } else if (c == (stack_.back().object ? '}' : ']')) {
                if (!close()) return false;
            } else {
                // Steps back so that syntax() names the unexpected byte and not the one after it.
                --i_;
                return syntax();
            }
        }
    }

private:
    // One open container. It joins its parent only when closed, so that a hook can still replace
    // it. The key waits here from member_key() until put() stores the value, which may be a whole
    // nested container later.
    struct Frame {
        Variant container;
        std::string key;
        bool object = false;
        bool tagged = false;
    };

    bool at_end() const { return i_ >= text_.size(); }
    void skip_ws() {
        while (!at_end() && (text_[i_] == ' ' || text_[i_] == '\n' || text_[i_] == '\r' || text_[i_] == '\t')) ++i_;
    }
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }
    bool truncated() { return fail(cat("内容不完整，在第 ", text_.size(), " 字节处中断")); }
    bool syntax() { return at_end() ? truncated() : fail(cat("第 ", i_ + 1, " 字节处格式错误")); }
    bool expect(char c) {
        skip_ws();
        if (at_end()) return truncated();
        if (text_[i_] != c) return syntax();
        ++i_;
        return true;
    }

    // Reads one value; a container is opened and the loop reads its contents.
    bool value(bool& want_value) {
        if (at_end()) return truncated();
        // A scalar or an empty container is complete on return, so a separator comes next. Only a
        // container with contents sets this back to true.
        want_value = false;
        switch (text_[i_]) {
            case '{':
                ++i_;
                if (!open(true)) return false;
                skip_ws();
                if (!at_end() && text_[i_] == '}') {
                    ++i_;
                    return close();
                }
                want_value = true;
                return member_key();
            case '[':
                ++i_;
                if (!open(false)) return false;
                skip_ws();
                if (!at_end() && text_[i_] == ']') {
                    ++i_;
                    return close();
                }
                want_value = true;
                return true;
            case '"':
                return string(scratch_) && put(Variant(scratch_));
            case 't': return literal("true") && put(true);
            case 'f': return literal("false") && put(false);
            case 'n': return literal("null") && put(Variant());
            default: return number();
        }
    }

    bool literal(std::string_view word) {
        const std::string_view rest = text_.substr(i_, word.size());
        // Text that ends inside the word counts as cut off, anything else as malformed: "tr" is
        // truncated, "trx" is a syntax error at the 't'.
        if (rest != word) return word.starts_with(rest) && i_ + rest.size() == text_.size() ? truncated() : syntax();
        i_ += word.size();
        return true;
    }

    bool digits() {
        if (at_end()) return truncated();
        if (text_[i_] < '0' || text_[i_] > '9') return syntax();
        while (!at_end() && text_[i_] >= '0' && text_[i_] <= '9') ++i_;
        return true;
    }

    // Also receives any byte that starts no other value, which digits() then rejects. A leading
    // zero ends the integer part, so in "01" the number is 0 and run() refuses the '1' that
    // follows.
    bool number() {
        const size_t start = i_;
        if (text_[i_] == '-') ++i_;
        if (at_end()) return truncated();
        if (text_[i_] == '0') ++i_;
        else if (!digits()) return false;
        bool whole = true;
        if (!at_end() && text_[i_] == '.') {
            ++i_, whole = false;
            if (!digits()) return false;
        }
        if (!at_end() && (text_[i_] == 'e' || text_[i_] == 'E')) {
            ++i_, whole = false;
            if (!at_end() && (text_[i_] == '+' || text_[i_] == '-')) ++i_;
            if (!digits()) return false;
        }
        const char* b = text_.data() + start;
        const char* e = text_.data() + i_;
        if (whole) {
            int64_t v;
            // 9223372036854775807 still fits and stays an int. 9223372036854775808 fails here with
            // a range error and is read again below as a double.
            if (std::from_chars(b, e, v).ec == std::errc()) return put(v);
        }
        // Past the int64 range a whole number can only be kept approximately.
        double d;
        // Something like 1e999 fits no double and is an error. By now i_ is past the number, so
        // the message uses start.
        if (std::from_chars(b, e, d).ec != std::errc()) return fail(cat("第 ", start + 1, " 字节处的数字超出范围"));
        return put(d);
    }

    bool hex4(uint32_t& out) {
        if (i_ + 4 > text_.size()) return truncated();
        out = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            const char c = text_[i_];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return syntax();
            out = out * 16 + uint32_t(d);
        }
        return true;
    }

    // U+20AC takes the three-byte branch and becomes E2 82 AC. Surrogates would be encoded like
    // any other value, so unicode_escape() has to reject or combine them first.
    static void append_utf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    bool unicode_escape(std::string& out) {
        uint32_t cp = 0;
        if (!hex4(cp)) return false;
        // After the four digits, i_ - 5 is the position of the escape's backslash, counted from 1.
        // The same holds for the two messages below.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail(cat("第 ", i_ - 5, " 字节处的 \\u 转义是孤立的代理项"));
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (!text_.substr(i_).starts_with("\\u")) return at_end() ? truncated() : fail(cat("第 ", i_ - 5, " 字节处的 \\u 转义缺少低位代理项"));
            i_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail(cat("第 ", i_ - 5, " 字节处的 \\u 转义不是低位代理项"));
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, cp);
        return true;
    }

    bool escape(std::string& out) {
        ++i_;  // the backslash
        if (at_end()) return truncated();
        const char c = text_[i_++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return unicode_escape(out);
            // Steps back so that the error points at the unknown escape letter.
            default: --i_; return syntax();
        }
    }

    bool string(std::string& out) {
        ++i_;  // the opening quote
        out.clear();
        size_t run = i_;
        for (;;) {
            if (at_end()) return truncated();
            const unsigned char c = uint8_t(text_[i_]);
            if (c == '"' || c == '\\') {
                // Plain bytes are copied in one go when a quote or backslash ends the run. After
                // an escape, the next run starts behind it.
                out.append(text_.substr(run, i_ - run));
                if (c == '"') {
                    ++i_;
                    return true;
                }
                if (!escape(out)) return false;
                run = i_;
            } else if (c < 0x20) {
                return syntax();
            } else if (c < 0x80) {
                ++i_;
            } else if (const size_t n = utf8_sequence_length(text_, i_)) {
                i_ += n;
            } else {
                return fail(cat("第 ", i_ + 1, " 字节处不是有效的 UTF-8 文字"));
            }
        }
    }

    bool member_key() {
        skip_ws();
        if (at_end()) return truncated();
        if (text_[i_] != '"') return syntax();
        Frame& top = stack_.back();
        if (!string(top.key)) return false;
        // The key is compared after its escapes are decoded. The mark stays set for later keys,
        // since the hook runs only when the whole object is closed.
        if (hook_ && top.key == hook_->key) top.tagged = true;
        return expect(':');
    }

    bool open(bool object) {
        // Checked before the push: 128 containers may be open at once, and the 129th is refused.
        if (stack_.size() >= size_t(MAX_JSON_DEPTH)) return fail(cat("嵌套超过 ", MAX_JSON_DEPTH, " 层"));
        stack_.push_back({object ? Variant(Dictionary()) : Variant(Array()), {}, object, false});
        return true;
    }

    bool close() {
        // The container is moved out and its frame popped before put() runs, so that put() finds
        // the parent on top. Inner objects close first, which means a hook sees nested tagged
        // objects already replaced.
        Variant done = std::move(stack_.back().container);
        const bool tagged = stack_.back().tagged;
        stack_.pop_back();
        if (tagged) {
            // Only member_key() sets the tag, and it runs only for object frames, so the container
            // is a Dictionary here.
            Result<Variant> r = hook_->decode(done.get<Dictionary>());
            if (!r.ok()) return fail(std::move(r.error));
            done = std::move(r.value);
        }
        return put(std::move(done));
    }

    bool put(Variant v) {
        if (stack_.empty()) {
            root = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.object) top.container.get<Dictionary>().set(Variant(top.key), std::move(v));
        else top.container.get<Array>().push_back(std::move(v));
        return true;
    }

    std::string_view text_;
    size_t i_ = 0;
    const detail::TagHook* hook_;
    std::vector<Frame> stack_;
    std::string scratch_;  // string values, reused
};

}  // namespace

namespace detail {

Result<Variant> parse_json(std::string_view text, std::string_view source, const TagHook* hook) {
    Parser p(text, hook);
    if (!p.run()) {
        std::string message = cat("JSON 读取失败（", source, "）：", p.error);
        log_warning(message);
        return Result<Variant>::failure(std::move(message));
    }
    return {std::move(p.root)};
}

}  // namespace detail

Result<Variant> read_json(std::string_view text, std::string_view source) {
    return detail::parse_json(text, source, nullptr);
}

}  // namespace ff

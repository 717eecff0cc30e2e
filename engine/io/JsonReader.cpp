#include "engine/io/JsonReader.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <limits>
#include <vector>

namespace ff {
namespace {

using json = nlohmann::json;

// Builds the Variant straight from the parser's events: no document tree in
// between, and the nesting is checked before it is allocated.
class Builder final : public nlohmann::json_sax<json> {
public:
    Builder(size_t size, detail::ObjectHook hook) : size_(size), hook_(hook) {}

    Variant root;
    std::string error;

    bool null() override { return put(Variant()); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(int64_t(v)); }
    bool number_unsigned(number_unsigned_t v) override {
        // Past the int64 range a whole number can only be kept approximately.
        if (v > uint64_t(std::numeric_limits<int64_t>::max())) return put(double(v));
        return put(int64_t(v));
    }
    bool number_float(number_float_t v, const string_t&) override { return put(double(v)); }
    bool string(string_t& v) override { return put(Variant(std::move(v))); }
    bool binary(binary_t&) override { return false; }  // never produced by the text parser

    bool start_object(size_t) override { return open(Variant(Dictionary())); }
    bool key(string_t& k) override {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() override {
        Variant done = std::move(stack_.back().container);
        stack_.pop_back();
        if (hook_) {
            Result<Variant> r = hook_(done.get<Dictionary>());
            if (!r.ok()) {
                error = std::move(r.error);
                return false;
            }
            done = std::move(r.value);
        }
        return put(std::move(done));
    }
    bool start_array(size_t) override { return open(Variant(Array())); }
    bool end_array() override {
        Variant done = std::move(stack_.back().container);
        stack_.pop_back();
        return put(std::move(done));
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        if (std::strstr(ex.what(), "UTF-8")) error = cat("第 ", position, " 字节处不是有效的 UTF-8 文字");
        else if (position >= size_) error = cat("内容不完整，在第 ", position, " 字节处中断");
        else error = cat("第 ", position, " 字节处格式错误");
        return false;
    }

private:
    struct Frame {
        Variant container;
        std::string key;
    };

    bool open(Variant container) {
        if (stack_.size() >= size_t(MAX_JSON_DEPTH)) {
            error = cat("嵌套超过 ", MAX_JSON_DEPTH, " 层");
            return false;
        }
        stack_.push_back({std::move(container), {}});
        return true;
    }

    bool put(Variant v) {
        if (stack_.empty()) {
            root = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (Array* a = top.container.get_if<Array>()) a->push_back(std::move(v));
        else top.container.get<Dictionary>().set(Variant(std::move(top.key)), std::move(v));
        return true;
    }

    size_t size_;
    detail::ObjectHook hook_;
    std::vector<Frame> stack_;
};

bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

namespace detail {

Result<Variant> parse_json(std::string_view text, std::string_view source, ObjectHook hook) {
    Builder b(text.size(), hook);
    bool ok = false;
    if (blank(text)) {
        b.error = "内容为空";
    } else {
        try {
            ok = json::sax_parse(text.begin(), text.end(), &b) && b.error.empty();
        } catch (const std::exception& e) {
            b.error = cat("解析中断（", e.what(), "）");
        }
    }
    if (!ok) {
        std::string message = cat("JSON 读取失败（", source, "）：", b.error);
        log_warning(message);
        return Result<Variant>::failure(std::move(message));
    }
    return {std::move(b.root)};
}

}  // namespace detail

Result<Variant> read_json(std::string_view text, std::string_view source) {
    return detail::parse_json(text, source, nullptr);
}

}  // namespace ff

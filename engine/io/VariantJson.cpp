#include "engine/io/VariantJson.h"

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace ff {
namespace {

using ojson = nlohmann::ordered_json;

// ---- writing ----------------------------------------------------------------

struct Writer {
    std::string error;
    int objects_dropped = 0;

    ojson tagged(std::string_view type, std::initializer_list<std::pair<const char*, double>> fields) {
        ojson j = ojson::object();
        auto& obj = j.get_ref<ojson::object_t&>();
        obj.Container::emplace_back(std::string(TYPE_TAG), std::string(type));
        for (const auto& [name, v] : fields) obj.Container::emplace_back(name, number(v));
        return j;
    }

    ojson number(double v) {
        if (std::isfinite(v)) return v;
        ojson j = ojson::object();
        auto& obj = j.get_ref<ojson::object_t&>();
        obj.Container::emplace_back(std::string(TYPE_TAG), "float");
        obj.Container::emplace_back("value", std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf"));
        return j;
    }

    ojson array(const Array& a, int depth) {
        ojson j = ojson::array();
        auto& arr = j.get_ref<ojson::array_t&>();
        arr.reserve(size_t(a.size()));
        for (const Variant& v : a) arr.push_back(write(v, depth + 1));
        return j;
    }

    static bool plain_keys(const Dictionary& d) {
        for (const auto& [k, v] : d.items()) {
            const String* s = k.get_if<String>();
            if (!s || *s == TYPE_TAG) return false;
        }
        return true;
    }

    ojson dictionary(const Dictionary& d, int depth) {
        ojson j = ojson::object();
        auto& obj = j.get_ref<ojson::object_t&>();
        if (plain_keys(d)) {
            // Keys are unique already: skip ordered_map's search on every insert.
            for (const auto& [k, v] : d.items()) obj.Container::emplace_back(k.get<String>(), write(v, depth + 1));
            return j;
        }
        ojson pairs = ojson::array();
        for (const auto& [k, v] : d.items()) pairs.push_back(ojson::array({write(k, depth + 2), write(v, depth + 2)}));
        obj.Container::emplace_back(std::string(TYPE_TAG), "Dictionary");
        obj.Container::emplace_back("pairs", std::move(pairs));
        return j;
    }

    ojson write(const Variant& v, int depth) {
        if (depth >= MAX_JSON_DEPTH) {
            if (error.empty()) error = cat("嵌套超过 ", MAX_JSON_DEPTH, " 层（容器可能包含自身）");
            return nullptr;
        }
        switch (v.type()) {
            case Variant::NIL: return nullptr;
            case Variant::BOOL: return v.get<bool>();
            case Variant::INT: return v.get<int64_t>();
            case Variant::FLOAT: return number(v.get<double>());
            case Variant::STRING: return v.get<String>();
            case Variant::VECTOR2: {
                const Vector2 p = v.get<Vector2>();
                return tagged("Vector2", {{"x", p.x}, {"y", p.y}});
            }
            case Variant::RECT2: {
                const Rect2 r = v.get<Rect2>();
                return tagged("Rect2", {{"x", r.position.x}, {"y", r.position.y}, {"w", r.size.x}, {"h", r.size.y}});
            }
            case Variant::COLOR: {
                const Color c = v.get<Color>();
                return tagged("Color", {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
            }
            case Variant::TRANSFORM2D: {
                const Transform2D t = v.get<Transform2D>();
                return tagged("Transform2D", {{"xx", t.x.x}, {"xy", t.x.y}, {"yx", t.y.x}, {"yy", t.y.y},
                                              {"ox", t.origin.x}, {"oy", t.origin.y}});
            }
            case Variant::OBJECT: ++objects_dropped; return nullptr;
            case Variant::ARRAY: return array(v.get<Array>(), depth);
            case Variant::DICTIONARY: return dictionary(v.get<Dictionary>(), depth);
            case Variant::TYPE_MAX: break;
        }
        return nullptr;
    }
};

// ---- reading tagged objects ---------------------------------------------------

Result<Variant> shape_error(std::string_view type) {
    return Result<Variant>::failure(cat("类型标记 ", type, " 的内容不符合格式"));
}

// Exactly the named numeric fields besides the tag, in any order.
template <size_t N>
bool numbers(const Dictionary& d, const char* const (&names)[N], double (&out)[N]) {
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
    Dictionary out;
    for (const Variant& p : *pairs) {
        const Array* kv = p.get_if<Array>();
        if (!kv || kv->size() != 2) return shape_error("Dictionary");
        out.set((*kv)[0], (*kv)[1]);
    }
    return {Variant(std::move(out))};
}

Result<Variant> untag(Dictionary& d) {
    const Variant* tag = d.find(Variant(TYPE_TAG));
    if (!tag) return {Variant(d)};
    const String* type = tag->get_if<String>();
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
        static const char* const names[] = {"xx", "xy", "yx", "yy", "ox", "oy"};
        double f[6];
        if (!numbers(d, names, f)) return shape_error(*type);
        return {Variant(Transform2D({f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]}))};
    }
    if (*type == "float") return special_float(d);
    if (*type == "Dictionary") return pair_dictionary(d);
    return Result<Variant>::failure("未知的类型标记");
}

}  // namespace

Result<std::string> variant_to_json(const Variant& value) {
    Writer w;
    ojson j = w.write(value, 0);
    if (!w.error.empty()) {
        std::string message = cat("无法写出数据：", w.error);
        log_error(message);
        return Result<std::string>::failure(std::move(message));
    }
    if (w.objects_dropped) log_warning(cat("对象引用无法保存，已写为空值：", w.objects_dropped, " 处"));
    try {
        return {j.dump(-1, ' ', false, ojson::error_handler_t::replace)};
    } catch (const std::exception& e) {
        std::string message = cat("无法写出数据（", e.what(), "）");
        log_error(message);
        return Result<std::string>::failure(std::move(message));
    }
}

Result<Variant> variant_from_json(std::string_view text, std::string_view source) {
    return detail::parse_json(text, source, &untag);
}

}  // namespace ff

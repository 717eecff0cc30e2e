// The action map as plain values:
//   {"ui_accept": {"deadzone": 0.5, "events": [
//       {"type": "mouse_button", "button_index": 1},
//       {"type": "joypad_motion", "axis": 5, "axis_value": 1.0, "device": -1}]}, ...}
// The text comes from a file the player can edit, so every field is checked;
// one bad binding costs only its own action.
#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"

#include <cmath>
#include <memory>
#include <optional>

namespace ff {

namespace {

// Each cast is tried in turn, and an event of a kind with no branch here ends as a nil Variant,
// which to_variant() skips with a warning. Key and mouse bindings carry no device field, and
// event_from_variant() asks for none.
Variant event_to_variant(const InputEvent& e) {
    if (const auto* k = dynamic_cast<const InputEventKey*>(&e))
        return Dictionary{{"type", "key"}, {"keycode", k->keycode}};
    if (const auto* m = dynamic_cast<const InputEventMouseButton*>(&e))
        return Dictionary{{"type", "mouse_button"}, {"button_index", m->button_index}};
    if (const auto* b = dynamic_cast<const InputEventJoypadButton*>(&e))
        return Dictionary{{"type", "joypad_button"}, {"button_index", b->button_index}, {"device", b->get_device()}};
    if (const auto* a = dynamic_cast<const InputEventJoypadMotion*>(&e))
        return Dictionary{
            {"type", "joypad_motion"}, {"axis", a->axis}, {"axis_value", a->axis_value}, {"device", a->get_device()}};
    return Variant();
}

// Why a value was refused; empty while all is well.
struct Reader {
    // A reference, so the dictionary must outlive the Reader.
    const Dictionary& d;
    std::string error;

    // An integer field within [lo, hi].
    int64_t integer(const char* field, int64_t lo, int64_t hi) {
        const Variant* v = d.find(field);
        // The type must be exactly INT, so 1.0 is refused here although number() would take it.
        if (!v || v->type() != Variant::INT) {
            fail(cat("字段 ", field, " 缺失或不是整数"));
            return 0;
        }
        const int64_t n = v->get<int64_t>();
        // A value out of range is still returned; callers must go by error, not by the result.
        if (n < lo || n > hi) fail(cat("字段 ", field, " 超出范围: ", n));
        return n;
    }
    // A finite number field within [lo, hi].
    double number(const char* field, double lo, double hi) {
        const Variant* v = d.find(field);
        // A missing or non-numeric field becomes NaN, which fails both comparisons, so the negated
        // test below refuses it too. Written as x < lo || x > hi, the test would let NaN through.
        const double x = v && v->is_num() ? v->as_float() : NAN;
        if (!(x >= lo && x <= hi)) fail(cat("字段 ", field, " 缺失或无效"));
        return x;
    }
    void fail(std::string why) {
        // The first failure wins, so the log names the earliest bad field.
        if (error.empty()) error = std::move(why);
    }
};

// The branches build an event even from refused values; the check of error at the end decides
// whether it is handed out or dropped.
InputEventRef event_from_variant(const Variant& v, std::string& error) {
    const Dictionary* d = v.get_if<Dictionary>();
    if (!d) {
        error = "绑定不是字典";
        return nullptr;
    }
    Reader r{*d, {}};
    const Variant* type = d->find("type");
    // A missing or non-text type leaves kind empty, which matches no branch and ends in the
    // unknown-type failure.
    const String kind = type && type->is<String>() ? type->get<String>() : String();
    InputEventRef out;
    if (kind == "key") {
        const int64_t code = r.integer("keycode", 0, INT64_MAX);
        // The range lets any non-negative code in, and key_name() narrows that to real keys: 87 is
        // "W", but 97 (lower-case a) has no name and is refused.
        if (r.error.empty() && key_name(code).empty()) r.fail(cat("未知的键码: ", code));
        out = std::make_shared<InputEventKey>(code, false);
    } else if (kind == "mouse_button") {
        const int button = int(r.integer("button_index", MOUSE_BUTTON_LEFT, MOUSE_BUTTON_XBUTTON2));
        out = std::make_shared<InputEventMouseButton>(button, false, Vector2());
    } else if (kind == "joypad_button") {
        const int button = int(r.integer("button_index", 0, JOY_BUTTON_MAX - 1));
        const int device = int(r.integer("device", DEVICE_ALL, MAX_JOYPADS - 1));
        out = std::make_shared<InputEventJoypadButton>(button, false, device);
    } else if (kind == "joypad_motion") {
        const int axis = int(r.integer("axis", 0, JOY_AXIS_MAX - 1));
        const double value = r.number("axis_value", -1.0, 1.0);
        const int device = int(r.integer("device", DEVICE_ALL, MAX_JOYPADS - 1));
        // Zero lies within the allowed range, so number() accepts it and it needs a test of its
        // own.
        if (r.error.empty() && value == 0) r.fail("axis_value 为 0, 不指向轴的任何一半");
        out = std::make_shared<InputEventJoypadMotion>(axis, value, device);
    } else {
        r.fail(cat("未知的输入类型: ", type ? type->as_string() : String("(无)")));
    }
    error = std::move(r.error);
    return error.empty() ? out : nullptr;
}

struct Parsed {
    double deadzone = 0;
    std::vector<InputEventRef> events;
};

// All or nothing: the first bad event gives up the whole action, so the caller never gets a
// partial list of bindings.
std::optional<Parsed> action_from_variant(const Variant& v, std::string& error) {
    const Dictionary* d = v.get_if<Dictionary>();
    if (!d) {
        error = "不是字典";
        return std::nullopt;
    }
    Reader r{*d, {}};
    Parsed p;
    p.deadzone = r.number("deadzone", 0.0, 1.0);
    const Variant* events = d->find("events");
    // Past the error check below, events is known to be a non-null array, which the loop relies
    // on.
    if (r.error.empty() && (!events || !events->is<Array>())) r.fail("字段 events 缺失或不是数组");
    if (!r.error.empty()) {
        error = std::move(r.error);
        return std::nullopt;
    }
    // An empty array is valid and yields an action with no bindings.
    for (const Variant& e : events->get<Array>()) {
        InputEventRef event = event_from_variant(e, error);
        if (!event) return std::nullopt;
        p.events.push_back(std::move(event));
    }
    return p;
}

}  // namespace

Variant InputMap::to_variant() const {
    Dictionary out;
    for (const Action& a : actions_) {
        Array events;
        for (const InputEventRef& e : a.events) {
            Variant v = event_to_variant(*e);
            if (v.is_nil())
                log_warning(cat("输入映射: 动作 ", a.name, " 的绑定 ", e->as_text(), " 无法保存, 已略过"));
            else
                events.push_back(std::move(v));
        }
        // An action whose bindings were all skipped is still written, with an empty list.
        out.set(a.name, Dictionary{{"deadzone", a.deadzone}, {"events", events}});
    }
    return out;
}

// Changes only actions already in the map; those the dictionary does not mention keep what they
// had, so the actions must be added before this is called.
void InputMap::from_variant(const Variant& v) {
    const Dictionary* d = v.get_if<Dictionary>();
    if (!d) {
        log_warning(cat("输入映射不是字典 (", v.type_name(), "), 保留全部原有绑定"));
        return;
    }
    for (const auto& [key, value] : d->items()) {
        Action* a = key.is<String>() ? find(key.get<String>()) : nullptr;
        if (!a) {
            log_warning(cat("输入映射中的动作 ", key.as_string(), " 不存在, 已跳过"));
            continue;
        }
        std::string error;
        std::optional<Parsed> parsed = action_from_variant(value, error);
        if (!parsed) {
            log_warning(cat("输入映射中动作 ", a->name, " 的绑定无效 (", error, "), 保留原有绑定"));
            continue;
        }
        // Reached only when the whole entry parsed, so a bad entry leaves the old deadzone and
        // bindings untouched. The list is cleared first because the loaded bindings replace the
        // old ones.
        a->deadzone = parsed->deadzone;
        a->events.clear();
        for (InputEventRef& e : parsed->events) action_add_event(a->name, std::move(e));
    }
}

}  // namespace ff

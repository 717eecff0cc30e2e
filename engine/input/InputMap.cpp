/*
 * Keeps the process's named actions with their dead zones and bindings, and matches events against
 * them. The actions lie in a vector searched by name, which keeps the order of adding for
 * get_actions and for_each_match. Edits to an action's bindings compare them with same_binding;
 * queries go through match, which lets the event test itself against a binding. An action must be
 * added before events can be bound to it.
 */
#include "engine/input/InputMap.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ff {

// The engine's own actions are there from the first use, so its widgets
// answer before a game adds its actions.
InputMap& InputMap::get_singleton() {
    // Initialised once, on the first call. load_defaults must not call get_singleton itself, since
    // entering this initialiser again while it runs is undefined.
    static InputMap map = [] {
        InputMap defaults;
        defaults.load_defaults();
        return defaults;
    }();
    return map;
}

// The pointer goes into actions_, so adding or erasing an action can leave it dangling; use it
// before either.
InputMap::Action* InputMap::find(std::string_view action) {
    for (auto& a : actions_)
        if (a.name == action) return &a;
    return nullptr;
}

const InputMap::Action* InputMap::find(std::string_view action) const {
    return const_cast<InputMap*>(this)->find(action);
}

bool InputMap::has_action(std::string_view action) const { return find(action) != nullptr; }

void InputMap::add_action(std::string_view action, double deadzone) {
    if (Action* a = find(action)) {
        a->deadzone = deadzone;
        return;
    }
    actions_.push_back(Action{std::string(action), deadzone, {}});
}

void InputMap::add_action(std::string_view action, double deadzone,
                          std::initializer_list<InputEventRef> events) {
    add_action(action, deadzone);
    // Going through action_add_event drops repeats, both within the list and against events the
    // action already had.
    for (const InputEventRef& e : events) action_add_event(action, e);
}

void InputMap::erase_action(std::string_view action) {
    std::erase_if(actions_, [&](const Action& a) { return a.name == action; });
}

std::vector<std::string> InputMap::get_actions() const {
    std::vector<std::string> out;
    out.reserve(actions_.size());
    for (const auto& a : actions_) out.push_back(a.name);
    return out;
}

double InputMap::action_get_deadzone(std::string_view action) const {
    const Action* a = find(action);
    return a ? a->deadzone : DEFAULT_DEADZONE;
}

void InputMap::action_set_deadzone(std::string_view action, double deadzone) {
    if (Action* a = find(action)) a->deadzone = deadzone;
}

namespace {

// Two bindings are the same when each would answer for the other; the two
// halves of one stick axis are two bindings.
bool same_binding(const InputEvent& a, const InputEvent& b) {
    bool pressed = false;
    double strength = 0;
    // Device numbers must be equal, so a binding for all pads and one for pad 0 are two bindings.
    // The dead zone of 0.0 has no effect on the result, as pressed and strength are thrown away.
    if (typeid(a) != typeid(b) || a.get_device() != b.get_device() || !a.action_match(b, 0.0, pressed, strength))
        return false;
    const auto* ma = dynamic_cast<const InputEventJoypadMotion*>(&a);
    const auto* mb = dynamic_cast<const InputEventJoypadMotion*>(&b);
    // action_match accepts both halves of an axis, so the signs are compared: -1 and -0.5 are one
    // binding, -1 and 1 are two.
    return !ma || (ma->axis_value < 0) == (mb->axis_value < 0);
}

bool is_key_or_mouse_button(const InputEvent& e) {
    return dynamic_cast<const InputEventKey*>(&e) || dynamic_cast<const InputEventMouseButton*>(&e);
}

}  // namespace

void InputMap::action_add_event(std::string_view action, InputEventRef event) {
    Action* a = find(action);
    if (!a) {
        log_warning(cat("输入动作不存在: ", action));
        return;
    }
    // Null is dropped without a log line, and that test must come before *event.
    if (!event || action_has_event(action, *event)) return;
    a->events.push_back(std::move(event));
}

void InputMap::action_erase_event(std::string_view action, const InputEvent& event) {
    if (Action* a = find(action))
        std::erase_if(a->events, [&](const InputEventRef& e) { return same_binding(*e, event); });
}

bool InputMap::action_rebind(std::string_view action, InputEventRef event) {
    Action* a = find(action);
    if (!a || !event) {
        log_warning(cat("输入动作不存在: ", action));
        return false;
    }
    auto& events = a->events;
    for (auto it = events.begin(); it != events.end();) {
        // With W, a pad button and Up bound, rebinding to E removes W and Up, steps over the pad
        // button and leaves the pad button, then E.
        if (!is_key_or_mouse_button(**it)) {
            ++it;
            continue;
        }
        if (same_binding(**it, *event)) {
            log_info(cat("设置无需更改", action));
            return false;
        }
        log_info(cat("移除按键映射：", (*it)->as_text()));
        it = events.erase(it);
    }
    events.push_back(std::move(event));
    return true;
}

void InputMap::action_erase_events(std::string_view action) {
    if (Action* a = find(action)) a->events.clear();
}

bool InputMap::action_has_event(std::string_view action, const InputEvent& event) const {
    const Action* a = find(action);
    if (!a) return false;
    return std::any_of(a->events.begin(), a->events.end(),
                       [&](const InputEventRef& e) { return same_binding(*e, event); });
}

std::vector<InputEventRef> InputMap::get_action_list(std::string_view action) const {
    const Action* a = find(action);
    // The list is a copy but its events are shared with the map, so changing one through it
    // changes the binding.
    return a ? a->events : std::vector<InputEventRef>();
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action) const {
    bool pressed = false;
    double strength = 0;
    return event_get_action_status(event, action, pressed, strength);
}

bool InputMap::event_get_action_status(const InputEvent& event, std::string_view action, bool& pressed,
                                       double& strength) const {
    double raw = 0;
    return event_get_action_status(event, action, pressed, strength, raw);
}

bool InputMap::event_get_action_status(const InputEvent& event, std::string_view action, bool& pressed,
                                       double& strength, double& raw_strength) const {
    // An action event names its action itself, bound or not.
    if (const auto* direct = dynamic_cast<const InputEventAction*>(&event)) {
        if (direct->action() != action) return false;
        pressed = direct->is_pressed();
        strength = raw_strength = direct->get_action_strength(action);
        return true;
    }
    const Action* a = find(action);
    return a && match(*a, event, pressed, strength, raw_strength);
}

bool InputMap::match(const Action& a, const InputEvent& event, bool& pressed, double& strength, double& raw) {
    for (const auto& binding : a.events) {
        // The first binding that matches decides; with no match the outputs stay as they were
        // passed in.
        if (!event.action_match(*binding, a.deadzone, pressed, strength)) continue;
        const auto* motion = dynamic_cast<const InputEventJoypadMotion*>(&event);
        const auto* half = dynamic_cast<const InputEventJoypadMotion*>(binding.get());
        // For a stick half with a dead zone of 0.2, a tilt of 0.15 gives strength 0 but raw 0.15.
        // For keys and buttons raw equals strength.
        raw = motion && half ? motion->amount_toward(*half) : strength;
        return true;
    }
    return false;
}

void InputMap::for_each_match(const InputEvent& event, const MatchFn& fn) const {
    if (const auto* direct = dynamic_cast<const InputEventAction*>(&event)) {
        // An action event whose name is not in the map is passed over here, whereas
        // event_get_action_status still answers for it.
        if (const Action* a = find(direct->action())) {
            const double s = direct->get_action_strength(a->name);
            fn(a->name, direct->is_pressed(), s, s);
        }
        return;
    }
    for (const Action& a : actions_) {
        bool pressed = false;
        double strength = 0, raw = 0;
        // fn runs while actions_ is being walked and gets a reference to the stored name, so it
        // must not add or erase actions.
        if (match(a, event, pressed, strength, raw)) fn(a.name, pressed, strength, raw);
    }
}

}  // namespace ff

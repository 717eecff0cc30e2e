/*
 * Turns input events into state that can be queried on two levels: the devices themselves (keys,
 * mouse, pads, fingers) and named actions. An event first updates the device tables, then goes
 * through InputMap, and each match is recorded as a source under its action, which stays pressed
 * while at least one source presses it. Press and release edges are stamped with the frame and
 * step counters that the just-pressed and just-released queries compare against. The release
 * functions replay queued events on a scratch copy of the devices and build the events that let go
 * of whatever is still held.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputMap.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

// Kept in the source id so that equal codes from different devices stay apart: mouse button 1 and
// joypad button 1 are two sources. Numbering starts at 1, so the zero kind an id starts with in
// update_actions equals none of these.
enum SourceKind { SOURCE_KEY = 1, SOURCE_MOUSE, SOURCE_JOY_BUTTON, SOURCE_JOY_AXIS, SOURCE_DIRECT };

std::unique_ptr<Input>& instance() {
    static std::unique_ptr<Input> input = std::make_unique<Input>();
    return input;
}

bool valid_device(int device) { return device >= 0 && device < MAX_JOYPADS; }

// Motion, text and fingers press no action; skipping them keeps the mouse cheap.
bool may_press_actions(const InputEvent& e) {
    return dynamic_cast<const InputEventKey*>(&e) || dynamic_cast<const InputEventMouseButton*>(&e) ||
           dynamic_cast<const InputEventJoypadButton*>(&e) || dynamic_cast<const InputEventJoypadMotion*>(&e);
}

}  // namespace

Input& Input::get_singleton() { return *instance(); }

// Destroys the current object, so a reference kept from an earlier get_singleton must not be used
// afterwards.
void Input::reset() { instance() = std::make_unique<Input>(); }

// ---- events ---------------------------------------------------------------

void Input::parse_input_event(const InputEvent& event) {
    update_devices(event);
    update_actions(event);
}

void Input::update_devices(const InputEvent& event) {
    if (const auto* k = dynamic_cast<const InputEventKey*>(&event)) {
        if (k->pressed)
            keys_.insert(k->keycode);
        else
            keys_.erase(k->keycode);
    } else if (const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event)) {
        mouse_position_ = mb->position;
        // Bit n stands for button n, so button 1 is mask 2. The upper bound keeps the shift inside
        // the 32-bit mask.
        if (mb->button_index > 0 && mb->button_index < 32) {
            const uint32_t bit = uint32_t(1) << mb->button_index;
            mouse_buttons_ = mb->pressed ? mouse_buttons_ | bit : mouse_buttons_ & ~bit;
        }
    } else if (const auto* mm = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        mouse_position_ = mm->position;
    } else if (const auto* jb = dynamic_cast<const InputEventJoypadButton*>(&event)) {
        if (valid_device(jb->get_device()) && jb->button_index >= 0 && jb->button_index < JOY_BUTTON_MAX)
            joypads_[jb->get_device()].buttons[jb->button_index] = jb->pressed;
    } else if (const auto* jm = dynamic_cast<const InputEventJoypadMotion*>(&event)) {
        // A value of 1.7 is stored as 1.0. Non-finite values become 0 because clamp would let a
        // NaN through.
        if (valid_device(jm->get_device()) && jm->axis >= 0 && jm->axis < JOY_AXIS_MAX)
            joypads_[jm->get_device()].axes[jm->axis] =
                std::isfinite(jm->axis_value) ? std::clamp(jm->axis_value, -1.0, 1.0) : 0.0;
    } else if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        if (t->pressed)
            touches_[t->index] = t->position;
        else
            touches_.erase(t->index);
    } else if (const auto* d = dynamic_cast<const InputEventScreenDrag*>(&event)) {
        // A drag moves a finger that is already down and never adds one, so a drag arriving after
        // the lift cannot bring the finger back.
        if (auto it = touches_.find(d->index); it != touches_.end()) it->second = d->position;
    }
}

void Input::update_actions(const InputEvent& event) {
    // This event names its action itself, so it skips InputMap and shares one source with
    // action_press and action_release.
    if (const auto* direct = dynamic_cast<const InputEventAction*>(&event)) {
        const double s = direct->get_action_strength(direct->action());
        set_source(direct->action(), {{SOURCE_DIRECT, 0, 0}, direct->is_pressed(), s, s});
        return;
    }
    if (event.is_echo() || !may_press_actions(event)) return;
    // Keys and mouse buttons use device 0 whatever device sent them, while joypad sources keep
    // theirs, so two pads can hold the same action independently.
    SourceId id{0, event.get_device(), 0};
    if (const auto* k = dynamic_cast<const InputEventKey*>(&event)) {
        id = {SOURCE_KEY, 0, k->keycode};
    } else if (const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event)) {
        id = {SOURCE_MOUSE, 0, mb->button_index};
    } else if (const auto* jb = dynamic_cast<const InputEventJoypadButton*>(&event)) {
        id = {SOURCE_JOY_BUTTON, jb->get_device(), jb->button_index};
    } else if (const auto* jm = dynamic_cast<const InputEventJoypadMotion*>(&event)) {
        id = {SOURCE_JOY_AXIS, jm->get_device(), jm->axis};
    }
    // Releases that match are listed too, so the stale pass below leaves those actions alone.
    std::vector<std::string> matched;
    InputMap::get_singleton().for_each_match(
        event, [&](const std::string& action, bool pressed, double strength, double raw) {
            matched.push_back(action);
            set_source(action, {id, pressed, strength, raw});
        });
    // An action this source pressed before its binding was moved, erased or
    // reloaded hears it no more: it lets go now instead of staying held.
    std::vector<std::string> stale;
    // Example: a key holds "jump" and is rebound to "fire". Its key-up now matches only "fire",
    // but "jump" still lists the key as a source and is released here. The change is noticed at
    // the source's next non-echo event, not at the moment of rebinding.
    for (const auto& [action, st] : actions_)
        if (std::find(matched.begin(), matched.end(), action) == matched.end() &&
            std::any_of(st.sources.begin(), st.sources.end(), [&](const Source& s) { return s.id == id; }))
            stale.push_back(action);
    for (const std::string& action : stale) set_source(action, {id, false, 0, 0});
}

bool Input::ActionState::pressed() const {
    return std::any_of(sources.begin(), sources.end(), [](const Source& s) { return s.pressed; });
}

// Adds, replaces or drops one source of an action and stamps an edge only when the combined state
// changes. With a key and a pad button both holding an action, releasing the key gives no release
// edge; releasing the button afterwards does.
void Input::set_source(std::string_view action, const Source& source) {
    auto it = actions_.find(action);
    if (it == actions_.end()) it = actions_.emplace(std::string(action), ActionState()).first;
    ActionState& st = it->second;
    // Must be read before the source list is edited, or no edge could be detected.
    const bool was = st.pressed();
    auto s = std::find_if(st.sources.begin(), st.sources.end(), [&](const Source& o) { return o.id == source.id; });
    // A source with raw strength 0.1 that does not count as pressed is still kept, because
    // get_action_raw_strength and get_vector read it. It is dropped once it is unpressed and its
    // raw strength is 0.
    const bool keep = source.pressed || source.raw > 0;
    if (s != st.sources.end()) {
        if (keep)
            *s = source;
        else
            st.sources.erase(s);
    } else if (keep) {
        st.sources.push_back(source);
    }
    const bool now = st.pressed();
    // Between steps the next step sees it; inside a step, that step.
    if (!was && now) {
        // Both counters are stamped because the queries choose between them by in_step_ when they
        // are asked.
        st.pressed_frame = frame_;
        st.pressed_step = step_;
    }
    // The press stamps are left as they are, so a tap that goes down and up within one frame still
    // answers true to is_action_just_pressed, although is_action_pressed is already false.
    if (was && !now) {
        st.released_frame = frame_;
        st.released_step = step_;
    }
}

void Input::action_press(std::string_view action, double strength) {
    // A non-finite strength counts as full strength. A strength of 0 still presses the action.
    const double s = std::isfinite(strength) ? std::clamp(strength, 0.0, 1.0) : 1.0;
    set_source(action, {{SOURCE_DIRECT, 0, 0}, true, s, s});
}

// Drops the direct source only; the action stays pressed while a key or button also holds it.
void Input::action_release(std::string_view action) { set_source(action, {{SOURCE_DIRECT, 0, 0}, false, 0, 0}); }

// ---- actions --------------------------------------------------------------

const Input::ActionState* Input::state(std::string_view action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

bool Input::is_action_pressed(std::string_view action) const {
    const ActionState* st = state(action);
    return st && st->pressed();
}

bool Input::is_action_just_pressed(std::string_view action) const {
    const ActionState* st = state(action);
    return st && (in_step_ ? st->pressed_step == step_ : st->pressed_frame == frame_);
}

bool Input::is_action_just_released(std::string_view action) const {
    const ActionState* st = state(action);
    return st && (in_step_ ? st->released_step == step_ : st->released_frame == frame_);
}

// The strongest pressed source wins and strengths are not summed: 0.4 and 0.9 give 0.9.
double Input::get_action_strength(std::string_view action) const {
    const ActionState* st = state(action);
    double best = 0;
    if (st)
        for (const Source& s : st->sources)
            if (s.pressed) best = std::max(best, s.strength);
    return best;
}

double Input::get_action_raw_strength(std::string_view action) const {
    const ActionState* st = state(action);
    double best = 0;
    if (st)
        for (const Source& s : st->sources) best = std::max(best, s.raw);
    return best;
}

Vector2 Input::get_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                          std::string_view positive_y, double deadzone) const {
    // Raw strengths are used so that the dead zone applies once, to the length of the whole
    // vector, rather than to each direction. Equal opposite directions cancel to 0.
    const Vector2 v(get_action_raw_strength(positive_x) - get_action_raw_strength(negative_x),
                    get_action_raw_strength(positive_y) - get_action_raw_strength(negative_y));
    // Written as a negation so that NaN, like a negative value, selects the average of the four
    // actions' own dead zones.
    if (!(deadzone >= 0)) {
        const InputMap& map = InputMap::get_singleton();
        deadzone = (map.action_get_deadzone(negative_x) + map.action_get_deadzone(positive_x) +
                    map.action_get_deadzone(negative_y) + map.action_get_deadzone(positive_y)) /
                   4.0;
    }
    const double length = v.length();
    // With a dead zone of 0 a centred stick also leaves here, which keeps the division by length
    // below from dividing by zero.
    if (length <= deadzone) return Vector2();
    // From 1.0 upward the divisor below would be zero or negative.
    if (deadzone >= 1.0) return v.normalized();
    // Rescaled so the rim of the dead zone is 0 and full tilt is 1.
    const double scaled = (std::min(length, 1.0) - deadzone) / (1.0 - deadzone);
    // With a dead zone of 0.2, (0.6, 0) has length 0.6, scales to 0.4 / 0.8 = 0.5 and returns
    // (0.5, 0). A full diagonal (1, 1) is capped at length 1 and returns about (0.71, 0.71).
    return v * (scaled / length);
}

// ---- devices --------------------------------------------------------------

bool Input::is_mouse_button_pressed(int button) const {
    return button > 0 && button < 32 && (mouse_buttons_ & (uint32_t(1) << button)) != 0;
}

const Input::Joypad* Input::joypad(int device) const { return valid_device(device) ? &joypads_[device] : nullptr; }

std::vector<int> Input::get_connected_joypads() const {
    std::vector<int> out;
    for (int i = 0; i < MAX_JOYPADS; ++i)
        if (joypads_[i].connected) out.push_back(i);
    return out;
}

bool Input::is_joy_connected(int device) const {
    const Joypad* j = joypad(device);
    return j && j->connected;
}

double Input::get_joy_axis(int device, int axis) const {
    const Joypad* j = joypad(device);
    return j && axis >= 0 && axis < JOY_AXIS_MAX ? j->axes[axis] : 0.0;
}

bool Input::is_joy_button_pressed(int device, int button) const {
    const Joypad* j = joypad(device);
    return j && button >= 0 && button < JOY_BUTTON_MAX && j->buttons[button];
}

std::string Input::get_joy_name(int device) const {
    const Joypad* j = joypad(device);
    return j ? j->name : std::string();
}

std::string Input::get_joy_guid(int device) const {
    const Joypad* j = joypad(device);
    return j ? j->guid : std::string();
}

void Input::joy_connection_changed(int device, bool connected, std::string name, std::string guid) {
    if (!valid_device(device)) {
        log_warning(cat("手柄设备号无效: ", device));
        return;
    }
    Joypad& j = joypads_[device];
    if (connected) {
        // A new connection starts with a fresh record, without the buttons and axes of the pad
        // that used this slot before. Disconnecting keeps the record, so the name can still be
        // logged and queried. Actions the pad holds are not released here; that takes the events
        // from release_joypad_events.
        j = Joypad();
        j.name = std::move(name);
        j.guid = std::move(guid);
    }
    j.connected = connected;
    log_info(cat(connected ? "手柄已连接: " : "手柄已断开: ", device, " ", j.name));
    // Emitted last, so that handlers querying this object see the new state.
    signal_joy_connection_changed.emit(device, connected);
}

std::vector<int> Input::get_touch_indices() const {
    std::vector<int> out;
    for (const auto& [index, at] : touches_) out.push_back(index);
    return out;
}

Vector2 Input::get_touch_position(int index) const {
    auto it = touches_.find(index);
    return it == touches_.end() ? Vector2() : it->second;
}

// ---- letting go -----------------------------------------------------------

std::unique_ptr<Input> Input::devices_after(const std::vector<InputEventRef>& queued) const {
    // The queue is replayed through update_devices alone, on a separate object, so neither the
    // live devices nor the actions change.
    auto after = std::make_unique<Input>();
    after->keys_ = keys_;
    after->mouse_buttons_ = mouse_buttons_;
    after->mouse_position_ = mouse_position_;
    after->joypads_ = joypads_;
    after->touches_ = touches_;
    for (const InputEventRef& e : queued)
        if (e) after->update_devices(*e);
    return after;
}

// Counting the queue in matters both ways: a button whose release is already queued gets no second
// one, and a press still waiting gets its release. The events are only returned; nothing is let go
// until they are parsed, after the queued ones.
std::vector<InputEventRef> Input::release_joypad_events(int device, const std::vector<InputEventRef>& queued) const {
    std::vector<InputEventRef> out;
    const std::unique_ptr<Input> held = devices_after(queued);
    const Joypad* j = held->joypad(device);
    if (!j) return out;
    for (int b = 0; b < JOY_BUTTON_MAX; ++b)
        if (j->buttons[b]) out.push_back(std::make_shared<InputEventJoypadButton>(b, false, device));
    for (int a = 0; a < JOY_AXIS_MAX; ++a)
        if (j->axes[a] != 0) out.push_back(std::make_shared<InputEventJoypadMotion>(a, 0.0, device));
    return out;
}

std::vector<InputEventRef> Input::release_all_events(const std::vector<InputEventRef>& queued) const {
    std::vector<InputEventRef> out;
    const std::unique_ptr<Input> held = devices_after(queued);
    for (int64_t k : held->keys_) out.push_back(std::make_shared<InputEventKey>(k, false));
    for (int b = 1; b < 32; ++b)
        if (held->is_mouse_button_pressed(b))
            out.push_back(std::make_shared<InputEventMouseButton>(b, false, held->mouse_position_));
    // The queue is already applied to held, so it is not passed again.
    for (int d = 0; d < MAX_JOYPADS; ++d)
        for (InputEventRef& e : held->release_joypad_events(d)) out.push_back(std::move(e));
    for (const auto& [index, at] : held->touches_)
        out.push_back(std::make_shared<InputEventScreenTouch>(index, false, at));
    // Direct presses have no device behind them, so they are read from this object's own actions
    // rather than from the scratch copy.
    for (const auto& [name, st] : actions_)
        for (const Source& s : st.sources)
            if (s.id.kind == SOURCE_DIRECT) out.push_back(std::make_shared<InputEventAction>(name, false));
    return out;
}

void Input::set_text_input(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

namespace {
// Can only add a touch screen: when false, the answer comes from SDL's device count.
bool touch_forced = false;
}  // namespace

bool Input::has_touch_screen() { return touch_forced || SDL_GetNumTouchDevices() > 0; }
void Input::set_touch_forced(bool on) { touch_forced = on; }

}  // namespace ff

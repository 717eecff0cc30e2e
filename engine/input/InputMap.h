// InputMap: named actions and the events bound to each. One map for the
// process, as the settings file and the rebinding page expect.
#pragma once

#include "engine/core/Variant.h"
#include "engine/input/InputEvent.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class InputMap {
public:
    static constexpr double DEFAULT_DEADZONE = 0.5;
    // A stick half: a light tilt already counts.
    static constexpr double STICK_DEADZONE = 0.2;

    static InputMap& get_singleton();

    bool has_action(std::string_view action) const;
    // Adding an action that exists keeps its events and sets its dead zone.
    void add_action(std::string_view action, double deadzone = DEFAULT_DEADZONE);
    // As above, then binds `events` after the ones it has (a table of defaults).
    void add_action(std::string_view action, double deadzone, std::initializer_list<InputEventRef> events);
    void erase_action(std::string_view action);
    // In the order they were added.
    std::vector<std::string> get_actions() const;

    double action_get_deadzone(std::string_view action) const;
    void action_set_deadzone(std::string_view action, double deadzone);

    // Unknown action: logged, nothing changes. An equal binding is not added twice.
    void action_add_event(std::string_view action, InputEventRef event);
    void action_erase_event(std::string_view action, const InputEvent& event);
    void action_erase_events(std::string_view action);
    // Binds a key or mouse button as the rebinding page does: the action's
    // key and mouse bindings met before an equal one are dropped, and without
    // an equal one all of them go and `event` is added. Controller bindings
    // stay. False (logged) when it was bound already or the action is unknown.
    bool action_rebind(std::string_view action, InputEventRef event);
    bool action_has_event(std::string_view action, const InputEvent& event) const;
    // The bindings, in the order they were added; empty for an unknown action.
    std::vector<InputEventRef> get_action_list(std::string_view action) const;

    // Does `event` fall on a binding of `action`? `pressed` and `strength`
    // tell what it does to the action when it does.
    bool event_is_action(const InputEvent& event, std::string_view action) const;
    bool event_get_action_status(const InputEvent& event, std::string_view action, bool& pressed,
                                 double& strength) const;
    // Also the raw strength: for a stick half, its tilt before the dead zone.
    bool event_get_action_status(const InputEvent& event, std::string_view action, bool& pressed,
                                 double& strength, double& raw_strength) const;

    // Every action `event` falls on, in the order the actions were added,
    // with what it does to each (the raw strength as above).
    using MatchFn = std::function<void(const std::string& action, bool pressed, double strength, double raw)>;
    void for_each_match(const InputEvent& event, const MatchFn& fn) const;

    // Drops every action, then adds the engine's own "ui_*" actions with their
    // default bindings (keyboard and controller). A game adds its own after.
    void load_defaults();

    // The whole map, every action with its dead zone and bindings, as plain
    // values for a settings file; from_variant restores it. A malformed or
    // unknown entry is skipped with a log line and leaves that action as it was.
    Variant to_variant() const;
    void from_variant(const Variant& v);

private:
    struct Action {
        std::string name;
        double deadzone = DEFAULT_DEADZONE;
        std::vector<InputEventRef> events;
    };
    static bool match(const Action& a, const InputEvent& event, bool& pressed, double& strength, double& raw);
    Action* find(std::string_view action);
    const Action* find(std::string_view action) const;

    std::vector<Action> actions_;
};

// Bindings as a table of defaults writes them: released, on any pad.
InputEventRef key_binding(int64_t keycode);
InputEventRef mouse_binding(int button);
InputEventRef pad_button_binding(int button);
// `side` -1 or +1 picks the half of the axis.
InputEventRef pad_axis_binding(int axis, double side);

}  // namespace ff

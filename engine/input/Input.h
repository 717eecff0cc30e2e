// Input: the state the game polls, one per process. The tree feeds it every
// event at the start of its input phase (before _input), so what a node reads
// in _physics_process and _process is the state after this frame's events.
// "Just" pressed or released holds for the one frame whose input phase saw
// the change, including a press and release in the same frame (a wheel click).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ff {

class Input {
public:
    static Input& get_singleton();
    // A fresh state with no listeners (tests).
    static void reset();

    // The tree's frame number and the physics steps it has run; changes seen
    // from now on belong to this frame and to the next step.
    void begin_frame(uint64_t frame, uint64_t steps_run) {
        frame_ = frame;
        step_ = steps_run;
    }
    // Around each physics step. Read inside a step, "just" means since the
    // step before, whichever frames the steps fall in, so a jump read in
    // _physics_process is seen exactly once at any frame rate.
    void begin_physics_step(uint64_t step) {
        step_ = step;
        in_step_ = true;
    }
    void end_physics_step() {
        ++step_;
        in_step_ = false;
    }
    void parse_input_event(const InputEvent& event);

    // An action is pressed while any of its sources holds it (a key and a
    // stick both: it stays pressed until both let go).
    bool is_action_pressed(std::string_view action) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    // 0..1, past the dead zone; the strongest source wins.
    double get_action_strength(std::string_view action) const;
    double get_action_raw_strength(std::string_view action) const;
    // x right, y down, each -1..1, length at most 1; zero inside the dead
    // zone, which is circular (the four actions' mean unless given).
    Vector2 get_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                       std::string_view positive_y, double deadzone = -1.0) const;

    // For on-screen buttons: a source of its own, beside keys and pads.
    void action_press(std::string_view action, double strength = 1.0);
    void action_release(std::string_view action);

    bool is_key_pressed(int64_t keycode) const { return keys_.count(keycode) != 0; }
    bool is_mouse_button_pressed(int button) const;
    Vector2 get_mouse_position() const { return mouse_position_; }

    std::vector<int> get_connected_joypads() const;
    bool is_joy_connected(int device) const;
    // Raw -1..1 (triggers 0..1), no dead zone.
    double get_joy_axis(int device, int axis) const;
    bool is_joy_button_pressed(int device, int button) const;
    std::string get_joy_name(int device) const;
    std::string get_joy_guid(int device) const;
    // The platform layer reports pads here; emits signal_joy_connection_changed.
    void joy_connection_changed(int device, bool connected, std::string name = {}, std::string guid = {});

    // Fingers down, by index, with their positions in logical pixels.
    std::vector<int> get_touch_indices() const;
    bool is_touch_pressed(int index) const { return touches_.count(index) != 0; }
    // A touch screen is attached, or the app was told to act as if one were
    // (a desktop test of the touch controls).
    static bool has_touch_screen();
    static void set_touch_forced(bool on);
    Vector2 get_touch_position(int index) const;

    // Events that let go of everything held now (window focus lost), or of
    // one pad's buttons and sticks (pad unplugged). `queued`: events already
    // handed to the tree but not yet parsed, which count as held too.
    std::vector<InputEventRef> release_all_events(const std::vector<InputEventRef>& queued = {}) const;
    std::vector<InputEventRef> release_joypad_events(int device, const std::vector<InputEventRef>& queued = {}) const;

    // Starts or stops the platform's text input (line edits).
    void set_text_input(bool on);

    Signal<int, bool> signal_joy_connection_changed;  // (device, connected)

private:
    // Where a press came from: a key, a button, one pad's axis, a direct press.
    struct SourceId {
        int kind;
        int device;
        int64_t code;
        bool operator==(const SourceId&) const = default;
    };
    struct Source {
        SourceId id;
        bool pressed;
        double strength;
        double raw;
    };
    struct ActionState {
        std::vector<Source> sources;  // only those pressed or tilted
        uint64_t pressed_frame = UINT64_MAX;
        uint64_t released_frame = UINT64_MAX;
        uint64_t pressed_step = UINT64_MAX;  // the step that sees the change
        uint64_t released_step = UINT64_MAX;
        bool pressed() const;
    };
    struct Joypad {
        bool connected = false;
        std::string name, guid;
        std::array<bool, JOY_BUTTON_MAX> buttons{};
        std::array<double, JOY_AXIS_MAX> axes{};
    };

    void update_devices(const InputEvent& event);
    // The keys, buttons, pads and fingers held once `queued` is parsed too.
    std::unique_ptr<Input> devices_after(const std::vector<InputEventRef>& queued) const;
    void update_actions(const InputEvent& event);
    void set_source(std::string_view action, const Source& source);
    const ActionState* state(std::string_view action) const;
    const Joypad* joypad(int device) const;

    uint64_t frame_ = 0;
    uint64_t step_ = 0;  // the current step, or between steps the next one
    bool in_step_ = false;
    std::map<std::string, ActionState, std::less<>> actions_;
    std::unordered_set<int64_t> keys_;
    uint32_t mouse_buttons_ = 0;
    Vector2 mouse_position_;
    std::array<Joypad, MAX_JOYPADS> joypads_;
    std::map<int, Vector2> touches_;
};

}  // namespace ff

#include "engine/input/SdlInput.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace ff {

static_assert(JOY_BUTTON_MAX == SDL_CONTROLLER_BUTTON_MAX);
static_assert(JOY_AXIS_MAX == SDL_CONTROLLER_AXIS_MAX);

namespace {

// Touch positions: SDL's renderer already maps fingers into the logical
// viewport (letterbox bars included) once a logical size is set, so 0..1
// spans the logical screen.
constexpr double TOUCH_WIDTH = 1280.0;
constexpr double TOUCH_HEIGHT = 720.0;

int mouse_button_from_sdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
        case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
        case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
        case SDL_BUTTON_X1: return MOUSE_BUTTON_XBUTTON1;
        case SDL_BUTTON_X2: return MOUSE_BUTTON_XBUTTON2;
        default: return MOUSE_BUTTON_NONE;
    }
}

template <class E>
void set_modifiers(E& event, Uint16 mod) {
    event.shift = (mod & KMOD_SHIFT) != 0;
    event.ctrl = (mod & KMOD_CTRL) != 0;
    event.alt = (mod & KMOD_ALT) != 0;
}

// The modifier bits of both sides of a modifier key; 0 for other keys.
Uint16 modifier_mask(int64_t code) {
    switch (code) {
        case KEY_SHIFT: return KMOD_SHIFT;
        case KEY_CTRL: return KMOD_CTRL;
        case KEY_ALT: return KMOD_ALT;
        case KEY_META: return KMOD_GUI;
        default: return 0;
    }
}

// The modifier bit of this very key (left or right), 0 for other keys.
Uint16 own_modifier(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LSHIFT: return KMOD_LSHIFT;
        case SDLK_RSHIFT: return KMOD_RSHIFT;
        case SDLK_LCTRL: return KMOD_LCTRL;
        case SDLK_RCTRL: return KMOD_RCTRL;
        case SDLK_LALT: return KMOD_LALT;
        case SDLK_RALT: return KMOD_RALT;
        case SDLK_LGUI: return KMOD_LGUI;
        case SDLK_RGUI: return KMOD_RGUI;
        default: return 0;
    }
}

double axis_from_sdl(Sint16 v) { return std::clamp(double(v) / 32767.0, -1.0, 1.0); }

}  // namespace

void SdlInput::set_hints() { SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0"); }

SdlInput::~SdlInput() {
    for (Pad& p : pads_)
        if (p.controller) SDL_GameControllerClose(p.controller);
}

bool SdlInput::pump(const Sink& sink) {
    // The tree parses what we sink only in its next frame; letting go of
    // everything must also let go of what was pressed earlier in this pump.
    queued_.clear();
    const Sink record = [&](InputEventRef e) {
        queued_.push_back(e);
        sink(std::move(e));
    };
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handle(e, record)) running = false;
    queued_.clear();
    return running;
}

bool SdlInput::handle(const SDL_Event& e, const Sink& sink) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e, sink); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouse(e, sink); break;
        case SDL_MOUSEWHEEL: wheel(e, sink); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: touch(e, sink); break;
        case SDL_TEXTINPUT: sink(std::make_shared<InputEventText>(e.text.text)); break;
        case SDL_CONTROLLERDEVICEADDED: pad_added(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: pad_removed(e.cdevice.which, sink); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: pad_event(e, sink); break;
        case SDL_WINDOWEVENT:
            // Keys let go of while another window has focus never reach us.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                for (InputEventRef& r : Input::get_singleton().release_all_events(queued_)) sink(std::move(r));
                fingers_.clear();
            }
            break;
        default: break;
    }
    return true;
}

void SdlInput::key(const SDL_Event& e, const Sink& sink) {
    const int64_t code = key_from_sdl(e.key.keysym.sym);
    if (code == KEY_NONE) return;
    const bool pressed = e.type == SDL_KEYDOWN;
    // One Shift let go while the other is still down: Shift stays held.
    if (!pressed && (e.key.keysym.mod & modifier_mask(code))) return;
    // The second Shift pressed while the first is down presses nothing new.
    const Uint16 other_side = modifier_mask(code) & ~own_modifier(e.key.keysym.sym);
    const bool echo = pressed && (e.key.repeat != 0 || (e.key.keysym.mod & other_side) != 0);
    auto k = std::make_shared<InputEventKey>(code, pressed, echo);
    set_modifiers(*k, e.key.keysym.mod);
    sink(std::move(k));
}

void SdlInput::mouse(const SDL_Event& e, const Sink& sink) {
    // SDL copies each finger into a mouse: the finger already came as a touch.
    if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return;
    const Uint16 mod = SDL_GetModState();
    if (e.type == SDL_MOUSEMOTION) {
        auto m = std::make_shared<InputEventMouseMotion>();
        m->position = mouse_ = Vector2(e.motion.x, e.motion.y);
        m->relative = Vector2(e.motion.xrel, e.motion.yrel);
        set_modifiers(*m, mod);
        sink(std::move(m));
        return;
    }
    const int button = mouse_button_from_sdl(e.button.button);
    if (button == MOUSE_BUTTON_NONE) return;
    mouse_ = Vector2(e.button.x, e.button.y);
    auto b = std::make_shared<InputEventMouseButton>(button, e.type == SDL_MOUSEBUTTONDOWN, mouse_);
    b->doubleclick = b->pressed && e.button.clicks == 2;
    set_modifiers(*b, mod);
    sink(std::move(b));
}

// A wheel step is a click of its own button, pressed and let go at once.
void SdlInput::wheel(const SDL_Event& e, const Sink& sink) {
    const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    const int x = e.wheel.x * flip, y = e.wheel.y * flip;
    const Uint16 mod = SDL_GetModState();
    const auto click = [&](int button) {
        for (bool pressed : {true, false}) {
            auto b = std::make_shared<InputEventMouseButton>(button, pressed, mouse_);
            set_modifiers(*b, mod);
            sink(std::move(b));
        }
    };
    if (y > 0) click(MOUSE_BUTTON_WHEEL_UP);
    if (y < 0) click(MOUSE_BUTTON_WHEEL_DOWN);
    if (x < 0) click(MOUSE_BUTTON_WHEEL_LEFT);
    if (x > 0) click(MOUSE_BUTTON_WHEEL_RIGHT);
}

// Fingers get the lowest free index while down, as SDL's ids grow forever.
int SdlInput::finger_index(int64_t finger, bool down) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!down) return -1;
    int index = 0;
    for (bool taken = true; taken; ++index)
        taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == index; });
    --index;
    fingers_[finger] = index;
    return index;
}

void SdlInput::touch(const SDL_Event& e, const Sink& sink) {
    const Vector2 at(e.tfinger.x * TOUCH_WIDTH, e.tfinger.y * TOUCH_HEIGHT);
    const int index = finger_index(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
    if (index < 0) return;  // a finger that went down before we looked
    if (e.type == SDL_FINGERMOTION) {
        auto d = std::make_shared<InputEventScreenDrag>();
        d->index = index;
        d->position = at;
        d->relative = Vector2(e.tfinger.dx * TOUCH_WIDTH, e.tfinger.dy * TOUCH_HEIGHT);
        sink(std::move(d));
        return;
    }
    const bool down = e.type == SDL_FINGERDOWN;
    if (!down) fingers_.erase(e.tfinger.fingerId);
    sink(std::make_shared<InputEventScreenTouch>(index, down, at));
}

int SdlInput::device_of(int32_t instance) const {
    for (size_t i = 0; i < pads_.size(); ++i)
        if (pads_[i].controller && pads_[i].instance == instance) return int(i);
    return -1;
}

void SdlInput::pad_event(const SDL_Event& e, const Sink& sink) {
    const int device = device_of(e.type == SDL_CONTROLLERAXISMOTION ? e.caxis.which : e.cbutton.which);
    if (device < 0) return;
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        sink(std::make_shared<InputEventJoypadMotion>(e.caxis.axis, axis_from_sdl(e.caxis.value), device));
        return;
    }
    if (e.cbutton.button >= JOY_BUTTON_MAX) return;
    sink(std::make_shared<InputEventJoypadButton>(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, device));
}

// The slot a pad with `guid` takes: its own old one if it had one, else a new
// one, else (all taken once) any slot free now; -1 when every slot is in use.
int SdlInput::free_slot(const std::string& guid) {
    for (size_t i = 0; i < pads_.size(); ++i)
        if (!pads_[i].controller && pads_[i].guid == guid) return int(i);
    if (pads_.size() < size_t(MAX_JOYPADS)) {
        pads_.emplace_back();
        return int(pads_.size() - 1);
    }
    for (size_t i = 0; i < pads_.size(); ++i)
        if (!pads_[i].controller) return int(i);
    return -1;
}

void SdlInput::pad_added(int joystick_index) {
    // SDL reports pads present at start-up too; one already open stays as it is.
    if (device_of(SDL_JoystickGetDeviceInstanceID(joystick_index)) >= 0) return;
    SDL_GameController* c = SDL_GameControllerOpen(joystick_index);
    if (!c) {
        log_warning(cat("无法打开手柄: ", SDL_GetError()));
        return;
    }
    SDL_Joystick* j = SDL_GameControllerGetJoystick(c);
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), guid, sizeof guid);
    const int device = free_slot(guid);
    if (device < 0) {
        log_warning(cat("手柄过多 (最多 ", MAX_JOYPADS, " 个), 忽略: ", SDL_GameControllerName(c)));
        SDL_GameControllerClose(c);
        return;
    }
    pads_[device] = Pad{guid, c, SDL_JoystickInstanceID(j)};
    const char* name = SDL_GameControllerName(c);
    Input::get_singleton().joy_connection_changed(device, true, name ? name : "", guid);
}

void SdlInput::pad_removed(int32_t instance, const Sink& sink) {
    const int device = device_of(instance);
    if (device < 0) return;
    for (InputEventRef& r : Input::get_singleton().release_joypad_events(device, queued_)) sink(std::move(r));
    SDL_GameControllerClose(pads_[device].controller);
    pads_[device].controller = nullptr;
    pads_[device].instance = -1;
    Input::get_singleton().joy_connection_changed(device, false);
}

}  // namespace ff

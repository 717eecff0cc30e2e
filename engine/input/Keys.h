// Key codes as the settings file stores them. A printable key is the code of
// its upper-case character (87 for W, 32 for Space, 49 for "1", punctuation as
// its unshifted character). Every other key is KEY_SPECIAL plus a number of
// ours that never changes, so saved bindings stay valid across SDL versions.
// Left and right modifiers share one code: a binding on Shift answers to
// either. No code is 1, 2, 4 or 5: those stand for mouse buttons in the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ff {

enum Key : int64_t {
    KEY_NONE = 0,
    KEY_SPACE = 32,
    KEY_SPECIAL = int64_t(1) << 24,

    KEY_ESCAPE = KEY_SPECIAL | 0x01,
    KEY_TAB = KEY_SPECIAL | 0x02,
    KEY_BACKSPACE = KEY_SPECIAL | 0x03,
    KEY_ENTER = KEY_SPECIAL | 0x04,
    KEY_KP_ENTER = KEY_SPECIAL | 0x05,
    KEY_INSERT = KEY_SPECIAL | 0x06,
    KEY_DELETE = KEY_SPECIAL | 0x07,
    KEY_PAUSE = KEY_SPECIAL | 0x08,
    KEY_PRINT = KEY_SPECIAL | 0x09,
    KEY_HOME = KEY_SPECIAL | 0x0A,
    KEY_END = KEY_SPECIAL | 0x0B,
    KEY_LEFT = KEY_SPECIAL | 0x0C,
    KEY_UP = KEY_SPECIAL | 0x0D,
    KEY_RIGHT = KEY_SPECIAL | 0x0E,
    KEY_DOWN = KEY_SPECIAL | 0x0F,
    KEY_PAGEUP = KEY_SPECIAL | 0x10,
    KEY_PAGEDOWN = KEY_SPECIAL | 0x11,
    KEY_SHIFT = KEY_SPECIAL | 0x12,
    KEY_CTRL = KEY_SPECIAL | 0x13,
    KEY_ALT = KEY_SPECIAL | 0x14,
    KEY_META = KEY_SPECIAL | 0x15,
    KEY_CAPSLOCK = KEY_SPECIAL | 0x16,
    KEY_NUMLOCK = KEY_SPECIAL | 0x17,
    KEY_SCROLLLOCK = KEY_SPECIAL | 0x18,
    KEY_MENU = KEY_SPECIAL | 0x19,

    KEY_F1 = KEY_SPECIAL | 0x20,  // F1..F12 follow in order
    KEY_F12 = KEY_F1 + 11,

    KEY_KP_0 = KEY_SPECIAL | 0x30,  // keypad 0..9 follow in order
    KEY_KP_9 = KEY_KP_0 + 9,
    KEY_KP_MULTIPLY = KEY_SPECIAL | 0x3A,
    KEY_KP_DIVIDE = KEY_SPECIAL | 0x3B,
    KEY_KP_SUBTRACT = KEY_SPECIAL | 0x3C,
    KEY_KP_ADD = KEY_SPECIAL | 0x3D,
    KEY_KP_PERIOD = KEY_SPECIAL | 0x3E,
};

// SDL_Keycode (an int32) to our code; 0 for a key we do not know.
int64_t key_from_sdl(int32_t sdl_keycode);

// The name shown to the player ("W", "Space", "Shift", "F5"); empty for a
// code that is no key of ours.
std::string key_name(int64_t code);

// The code whose key_name is `name` (letters in either case); 0 when none.
int64_t key_from_name(std::string_view name);

}  // namespace ff

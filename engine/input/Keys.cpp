/*
 * Translates between SDL keycodes, the engine's own key codes and the names players see. Printable
 * characters are handled by their ASCII value, and the other keys go through one table that all
 * three lookups scan from the top. The names of the table's rows are built on first use in a list
 * parallel to the table, so one index serves both. Unknown input gives KEY_NONE or an empty name
 * instead of an error, and loading the input map relies on that to refuse bad key codes.
 */
#include "engine/input/Keys.h"

#include <SDL_keyboard.h>

#include <cctype>
#include <vector>

namespace ff {

namespace {

// One row ties an engine code to one or two SDL keys. Either SDL key leads to the code; Enter uses
// the second slot as well, for SDLK_RETURN2.
struct Special {
    int64_t code;
    SDL_Keycode sdl;
    SDL_Keycode sdl_other;  // the right-hand twin of a modifier, else 0
    const char* name;       // null: SDL's name for `sdl`
};

// Our names for the modifiers, since SDL names each side ("Left Shift").
constexpr Special SPECIALS[] = {
    {KEY_ESCAPE, SDLK_ESCAPE, 0, nullptr},
    {KEY_TAB, SDLK_TAB, 0, nullptr},
    {KEY_BACKSPACE, SDLK_BACKSPACE, 0, nullptr},
    {KEY_ENTER, SDLK_RETURN, SDLK_RETURN2, "Enter"},
    {KEY_KP_ENTER, SDLK_KP_ENTER, 0, nullptr},
    {KEY_INSERT, SDLK_INSERT, 0, nullptr},
    {KEY_DELETE, SDLK_DELETE, 0, nullptr},
    {KEY_PAUSE, SDLK_PAUSE, 0, nullptr},
    {KEY_PRINT, SDLK_PRINTSCREEN, 0, nullptr},
    {KEY_HOME, SDLK_HOME, 0, nullptr},
    {KEY_END, SDLK_END, 0, nullptr},
    {KEY_LEFT, SDLK_LEFT, 0, nullptr},
    {KEY_UP, SDLK_UP, 0, nullptr},
    {KEY_RIGHT, SDLK_RIGHT, 0, nullptr},
    {KEY_DOWN, SDLK_DOWN, 0, nullptr},
    {KEY_PAGEUP, SDLK_PAGEUP, 0, nullptr},
    {KEY_PAGEDOWN, SDLK_PAGEDOWN, 0, nullptr},
    {KEY_SHIFT, SDLK_LSHIFT, SDLK_RSHIFT, "Shift"},
    {KEY_CTRL, SDLK_LCTRL, SDLK_RCTRL, "Ctrl"},
    {KEY_ALT, SDLK_LALT, SDLK_RALT, "Alt"},
    {KEY_META, SDLK_LGUI, SDLK_RGUI, "Meta"},
    {KEY_CAPSLOCK, SDLK_CAPSLOCK, 0, nullptr},
    {KEY_NUMLOCK, SDLK_NUMLOCKCLEAR, 0, "NumLock"},
    {KEY_SCROLLLOCK, SDLK_SCROLLLOCK, 0, nullptr},
    {KEY_MENU, SDLK_APPLICATION, 0, "Menu"},
    {KEY_F1 + 0, SDLK_F1, 0, nullptr},
    {KEY_F1 + 1, SDLK_F2, 0, nullptr},
    {KEY_F1 + 2, SDLK_F3, 0, nullptr},
    {KEY_F1 + 3, SDLK_F4, 0, nullptr},
    {KEY_F1 + 4, SDLK_F5, 0, nullptr},
    {KEY_F1 + 5, SDLK_F6, 0, nullptr},
    {KEY_F1 + 6, SDLK_F7, 0, nullptr},
    {KEY_F1 + 7, SDLK_F8, 0, nullptr},
    {KEY_F1 + 8, SDLK_F9, 0, nullptr},
    {KEY_F1 + 9, SDLK_F10, 0, nullptr},
    {KEY_F1 + 10, SDLK_F11, 0, nullptr},
    {KEY_F1 + 11, SDLK_F12, 0, nullptr},
    {KEY_KP_0 + 0, SDLK_KP_0, 0, nullptr},
    {KEY_KP_0 + 1, SDLK_KP_1, 0, nullptr},
    {KEY_KP_0 + 2, SDLK_KP_2, 0, nullptr},
    {KEY_KP_0 + 3, SDLK_KP_3, 0, nullptr},
    {KEY_KP_0 + 4, SDLK_KP_4, 0, nullptr},
    {KEY_KP_0 + 5, SDLK_KP_5, 0, nullptr},
    {KEY_KP_0 + 6, SDLK_KP_6, 0, nullptr},
    {KEY_KP_0 + 7, SDLK_KP_7, 0, nullptr},
    {KEY_KP_0 + 8, SDLK_KP_8, 0, nullptr},
    {KEY_KP_0 + 9, SDLK_KP_9, 0, nullptr},
    {KEY_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0, nullptr},
    {KEY_KP_DIVIDE, SDLK_KP_DIVIDE, 0, nullptr},
    {KEY_KP_SUBTRACT, SDLK_KP_MINUS, 0, nullptr},
    {KEY_KP_ADD, SDLK_KP_PLUS, 0, nullptr},
    {KEY_KP_PERIOD, SDLK_KP_PERIOD, 0, nullptr},
};

// Lower-case letters are left out so that a letter key has one code: 87 (W) passes, 119 (w) does
// not. Space passes, so callers treat it separately.
bool is_printable(int64_t code) { return code >= 32 && code < 127 && !(code >= 'a' && code <= 'z'); }

// Names of the specials, in table order; SDL's scancode names are fixed text.
const std::vector<std::string>& special_names() {
    // Built once, on the first call, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Special& s : SPECIALS) out.emplace_back(s.name ? s.name : SDL_GetKeyName(s.sdl));
        return out;
    }();
    return names;
}

bool same_text_any_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter for bytes above 127: as negative chars they would be undefined input to
    // std::tolower.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

int64_t key_from_sdl(int32_t sdl_keycode) {
    // SDL gives letters in lower case, so 119 becomes 87, while digits and punctuation stay as
    // they are. Delete is 127 and falls through to the table.
    if (sdl_keycode >= 32 && sdl_keycode < 127) return std::toupper(sdl_keycode);
    // Without the test for 0, SDLK_UNKNOWN, which is 0, would match the empty second slot of the
    // first row and come back as Escape.
    for (const Special& s : SPECIALS)
        if (s.sdl == sdl_keycode || (s.sdl_other != 0 && s.sdl_other == sdl_keycode)) return s.code;
    return KEY_NONE;
}

std::string key_name(int64_t code) {
    // Must come before the printable test, which would return a blank.
    if (code == KEY_SPACE) return "Space";
    if (is_printable(code)) return std::string(1, char(code));
    const auto& names = special_names();
    for (size_t i = 0; i < std::size(SPECIALS); ++i)
        if (SPECIALS[i].code == code) return names[i];
    return std::string();
}

int64_t key_from_name(std::string_view name) {
    if (name.size() == 1) {
        const int64_t c = std::toupper(static_cast<unsigned char>(name[0]));
        // A lone blank is refused because that key's name is "Space"; "w" and "W" both give 87.
        return is_printable(c) && c != KEY_SPACE ? c : KEY_NONE;
    }
    if (same_text_any_case(name, "Space")) return KEY_SPACE;
    const auto& names = special_names();
    for (size_t i = 0; i < std::size(SPECIALS); ++i)
        if (same_text_any_case(name, names[i])) return SPECIALS[i].code;
    return KEY_NONE;
}

}  // namespace ff

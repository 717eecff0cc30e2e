// Key codes as the settings file stores them, and the names players see.
#include "engine/input/InputEvent.h"
#include "engine/input/Keys.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace ff {
namespace {

// Each row goes through four checks: SDL key to stored code, code to name, name back to code, and
// the text an event shows.
TEST(Keys, SdlKeysGiveTheStoredCodes) {
    struct Case {
        SDL_Keycode sdl;
        int64_t code;
        const char* name;
    };
    // Letters are stored as capitals: SDLK_w is 119 to SDL but 87 here. Left and right modifiers
    // share one code, so the way back from a name ends at the stored code, not at one SDL key.
    const Case cases[] = {
        {SDLK_w, 87, "W"},
        {SDLK_SPACE, 32, "Space"},
        {SDLK_1, 49, "1"},
        {SDLK_MINUS, '-', "-"},
        {SDLK_SLASH, '/', "/"},
        {SDLK_LSHIFT, KEY_SHIFT, "Shift"},
        {SDLK_RSHIFT, KEY_SHIFT, "Shift"},
        {SDLK_LCTRL, KEY_CTRL, "Ctrl"},
        {SDLK_RALT, KEY_ALT, "Alt"},
        {SDLK_ESCAPE, KEY_ESCAPE, "Escape"},
        {SDLK_RETURN, KEY_ENTER, "Enter"},
        {SDLK_KP_ENTER, KEY_KP_ENTER, "Keypad Enter"},
        {SDLK_BACKSPACE, KEY_BACKSPACE, "Backspace"},
        {SDLK_TAB, KEY_TAB, "Tab"},
        {SDLK_DELETE, KEY_DELETE, "Delete"},
        {SDLK_UP, KEY_UP, "Up"},
        {SDLK_PAGEDOWN, KEY_PAGEDOWN, "PageDown"},
        {SDLK_F5, KEY_F1 + 4, "F5"},
        {SDLK_F12, KEY_F12, "F12"},
        {SDLK_KP_7, KEY_KP_0 + 7, "Keypad 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(key_from_sdl(c.sdl), c.code);
        EXPECT_EQ(key_name(c.code), c.name);
        EXPECT_EQ(key_from_name(c.name), c.code);
        EXPECT_EQ(InputEventKey(c.code, true).as_text(), c.name);
    }
    // Looking up a name ignores case, though the name handed out is "W" or "Shift".
    EXPECT_EQ(key_from_name("w"), 87);
    EXPECT_EQ(key_from_name("shift"), KEY_SHIFT);
}

TEST(Keys, UnknownKeysAndCodesAreRefused) {
    EXPECT_EQ(key_from_sdl(SDLK_AUDIOPLAY), KEY_NONE);
    EXPECT_EQ(key_from_sdl(0xE9), KEY_NONE);  // a layout's accented letter
    // 1, 2, 4 and 5 belong to mouse buttons, and 97 is a small 'a', which is never stored because
    // letters are kept as capitals.
    for (int64_t code : {0, 1, 2, 4, 5, 97, 127, 1000, int(KEY_SPECIAL), int(KEY_SPECIAL | 0xFF)}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(key_name(code), "");
    }
    EXPECT_EQ(key_from_name(""), KEY_NONE);
    EXPECT_EQ(key_from_name("Hyper"), KEY_NONE);
    // The event's text falls back to the number, where key_name gives an empty string.
    EXPECT_EQ(InputEventKey(1000, true).as_text(), "Key 1000");
}

// Mouse buttons share the settings file's integers: no key may take theirs.
TEST(Keys, EveryKnownCodeHasOneNameAndAvoidsMouseButtons) {
    for (SDL_Keycode sdl = 0; sdl < 0x4000011A + 0x200; ++sdl) {
        // Without the jump the loop would count through about a billion values that lie between
        // the character keys and the scancode-made ones.
        if (sdl == 0x200) sdl = SDLK_CAPSLOCK;  // skip to the scancode-made keys
        const int64_t code = key_from_sdl(sdl);
        if (code == KEY_NONE) continue;
        ASSERT_FALSE(code == 1 || code == 2 || code == 4 || code == 5) << sdl;
        const std::string name = key_name(code);
        ASSERT_FALSE(name.empty()) << sdl;
        // Two codes sharing a name would fail here, since the name can lead back to only one of
        // them.
        ASSERT_EQ(key_from_name(name), code) << name;
    }
}

}  // namespace
}  // namespace ff

// Real SDL events pushed onto SDL's queue, for the headless fixture's pump to
// turn into input events in the next frame.
#pragma once

#include <SDL.h>

namespace ff::test {

void push(SDL_Event e);
void push_key(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE, bool repeat = false);
void push_mouse_button(Uint8 button, bool down, int x = 0, int y = 0);
void push_mouse_motion(int x, int y);
void push_wheel(int x, int y, bool flipped = false);
void push_finger(Uint32 type, SDL_FingerID id, float x, float y);
void push_focus_lost();

}  // namespace ff::test

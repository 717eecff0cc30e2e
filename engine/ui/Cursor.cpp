/*
 * Records the wanted cursor, hotspot and visibility in one process-wide state, then passes them on
 * to SDL if a real video driver runs. The getters read only that record, so they work headless
 * too. SDL cursors are made on demand and owned here until release_mouse_cursors.
 */
#include "engine/ui/Cursor.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace ff {

namespace {

struct CursorState {
    TextureRef texture;
    Vector2 hotspot;
    bool visible = true;
    SDL_Cursor* custom = nullptr;  // made from `texture`
    SDL_Cursor* arrow = nullptr;
};

CursorState& state() {
    static CursorState s;
    return s;
}

// The dummy and offscreen drivers (headless runs) have no mouse to show.
bool has_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
}

void free_custom(CursorState& s) {
    if (!s.custom) return;
    // SDL keeps drawing the current cursor: switch away before freeing it.
    if (SDL_GetCursor() == s.custom) SDL_SetCursor(s.arrow ? s.arrow : SDL_GetDefaultCursor());
    SDL_FreeCursor(s.custom);
    s.custom = nullptr;
}

void show_arrow(CursorState& s) {
    // Made on first use and kept for later switches; if creation fails, the next call tries again.
    if (!s.arrow) s.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(s.arrow ? s.arrow : SDL_GetDefaultCursor());
}

}  // namespace

void set_custom_mouse_cursor(const TextureRef& texture, Vector2 hotspot) {
    CursorState& s = state();
    s.texture = texture;
    // The last valid pixel is width - 1: a hotspot at 40 in a picture 32 wide becomes 31. The
    // inner max keeps clamp's upper bound from falling below 0.
    s.hotspot = texture ? Vector2(std::clamp(hotspot.x, 0.0, std::max(0.0, texture->get_width() - 1.0)),
                                  std::clamp(hotspot.y, 0.0, std::max(0.0, texture->get_height() - 1.0)))
                        : Vector2();
    if (!has_video()) return;
    free_custom(s);
    if (!texture || !texture->get_surface()) {
        show_arrow(s);
        return;
    }
    s.custom = SDL_CreateColorCursor(texture->get_surface(), int(s.hotspot.x), int(s.hotspot.y));
    if (!s.custom) {
        log_warning(cat("无法创建鼠标指针 ", texture->get_name(), ", 改用系统箭头: ", SDL_GetError()));
        show_arrow(s);
        return;
    }
    SDL_SetCursor(s.custom);
}

void set_system_mouse_cursor() { set_custom_mouse_cursor(nullptr); }

const TextureRef& get_custom_mouse_cursor() { return state().texture; }

Vector2 get_mouse_cursor_hotspot() { return state().hotspot; }

void set_mouse_visible(bool visible) {
    state().visible = visible;
    if (has_video()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool is_mouse_visible() { return state().visible; }

void release_mouse_cursors() {
    CursorState& s = state();
    if (has_video()) {
        free_custom(s);
        // Switches away from the arrow before it is freed.
        SDL_SetCursor(SDL_GetDefaultCursor());
        if (s.arrow) SDL_FreeCursor(s.arrow);
    }
    // Cleared so that a second release frees nothing twice; the texture and hotspot stay recorded.
    s.custom = nullptr;
    s.arrow = nullptr;
}

}  // namespace ff

// Fonts: TrueType faces over SDL_ttf, opened once per (face, size) and kept.
//
// The default face is the CJK one. Its file is the first of these that opens:
// FEATHERFRONT_FONT, the path the settings give (set_font_path), the system
// font file, then the game's own "Fonts/wqy-microhei.ttc". When none does,
// a built-in ASCII bitmap says "[font missing]" on screen. Each fallback is
// logged once; nothing here throws or stops the game.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace ff {

inline constexpr const char* DEFAULT_SYSTEM_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* BUNDLED_FONT = "Fonts/wqy-microhei.ttc";

// A font file chosen in the settings; empty for none. Reopens the faces.
void set_font_path(String path);
// Where this system keeps the CJK font. Reopens the faces.
void set_system_font_file(std::filesystem::path file);
// Closes every face; the next use looks for the files again (and logs again).
// Call before TTF_Quit.
void close_fonts();
// Changes whenever faces are closed, so that text rendered with them can be dropped.
uint64_t font_generation();

class Font {
public:
    // `face`: a game path of a font file, or empty for the default face; a
    // face that will not open is logged once and the default one used.
    // Never fails: the built-in bitmap is the last resort. Valid until close_fonts().
    static const Font& get(std::string_view face, int size);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool is_builtin() const { return ttf_ == nullptr; }
    int get_size() const { return size_; }
    // Pixels of one rendered line, and from one line's top to the next.
    int get_height() const;
    int get_line_skip() const;
    // Width of one line of valid UTF-8.
    int measure_width(std::string_view line) const;
    // One line as an RGBA32 surface the caller owns; null for empty text or
    // when rendering fails (logged).
    SDL_Surface* render_line(std::string_view line, Color color) const;

private:
    friend class FontRegistry;
    Font(TTF_Font* ttf, int size);

    TTF_Font* ttf_;
    int size_;
    int scale_;  // of the bitmap face
};

}  // namespace ff

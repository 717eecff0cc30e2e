// Picture: an RGBA image the placeholder generator paints into, and its PNG
// bytes. Kept apart from engine textures: the tool runs before the game does.
#pragma once

#include "engine/io/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ff::art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// "#rrggbb"; an unreadable text gives opaque magenta, the engine's colour for "missing".
Rgba parse_hex(const char* text);
// Multiplies the colour channels (outlines: 0.55, highlights: 1.3), clamped.
Rgba shade(Rgba c, double factor);
// Hue in degrees, saturation and value in 0..1; opaque.
Rgba from_hsv(double hue, double sat, double val);

class Picture {
public:
    Picture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Writes outside the picture are ignored.
    void set(int x, int y, Rgba c);
    Rgba get(int x, int y) const;
    // Copies `src` with its top-left corner at (x, y).
    void paste(const Picture& src, int x, int y);

    // The PNG file's bytes; the same picture always gives the same bytes.
    Result<std::string> encode_png() const;

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

}  // namespace ff::art

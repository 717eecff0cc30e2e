/*
 * Holds an in-memory RGBA image and the colour arithmetic used to paint it. Colours are made from
 * hex text or HSV, and scaled channels are clamped and rounded on the way to bytes. Pixels sit row
 * by row in one vector that set and get both bounds-check, so paste and the PNG export can go
 * through them without checks of their own.
 */
#include "tools/placeholder_art/Picture.h"

#include "engine/core/Log.h"
#include "engine/render/Png.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ff::art {
namespace {

uint8_t to_byte(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

Rgba parse_hex(const char* text) {
    unsigned r = 0, g = 0, b = 0;
    if (!text || std::sscanf(text, "#%2x%2x%2x", &r, &g, &b) != 3) return {255, 0, 255, 255};
    return {uint8_t(r), uint8_t(g), uint8_t(b), 255};
}

Rgba shade(Rgba c, double factor) { return {to_byte(c.r * factor), to_byte(c.g * factor), to_byte(c.b * factor), c.a}; }

// Hue 90 at full saturation and value gives h = 1.5 and x = 0.5, so case 1 yields (128, 255, 0).
// Hue 360 wraps to 0.
Rgba from_hsv(double hue, double sat, double val) {
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double c = val * sat;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    const double m = val - c;
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {to_byte((r + m) * 255), to_byte((g + m) * 255), to_byte((b + m) * 255), 255};
}

Picture::Picture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(size_t(width_) * size_t(height_)) {}

void Picture::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
}

Rgba Picture::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

// Overwrites without blending, so transparent source pixels erase what was there; parts past the
// edge are clipped by set.
void Picture::paste(const Picture& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) set(x + sx, y + sy, src.get(sx, sy));
}

Result<std::string> Picture::encode_png() const {
    using R = Result<std::string>;
    // RGBA32 means bytes in R, G, B, A order on either endianness, which the indexed writes below
    // rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return R::failure(cat("无法创建图片（", SDL_GetError(), "）"));
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width_; ++x) {
            const Rgba c = get(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    Result<std::string> png = ff::encode_png(s);
    SDL_FreeSurface(s);
    return png;
}

}  // namespace ff::art

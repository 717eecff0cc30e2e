#include "engine/render/SolidTexture.h"

#include <SDL.h>

namespace ff {

TextureRef make_two_tone_texture(int width, int height, Color left, Color right, const String& name) {
    SDL_Surface* s = width > 0 && height > 0
                         ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                         : nullptr;
    if (s) {
        auto byte = [](double v) { return Uint8(clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color c = x < width / 2 ? left : right;
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
            }
    }
    return Texture::from_surface(s, name);
}

TextureRef make_solid_texture(int width, int height, Color color, const String& name) {
    return make_two_tone_texture(width, height, color, color, name);
}

}  // namespace ff

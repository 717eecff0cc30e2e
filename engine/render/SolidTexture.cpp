/*
 * Fills an RGBA surface in memory pixel by pixel and hands it to Texture::from_surface under the
 * given name. A size that isn't positive, or a failed allocation, passes a null surface instead.
 */
#include "engine/render/SolidTexture.h"

#include "engine/render/SdlColor.h"

#include <SDL.h>

namespace ff {

TextureRef make_two_tone_texture(int width, int height, Color left, Color right, const String& name) {
    SDL_Surface* s = width > 0 && height > 0
                         ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                         : nullptr;
    if (s) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Integer division gives an odd column to the right: width 5 has 2 left, 3 right.
                const Color c = x < width / 2 ? left : right;
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                const SDL_Color b = to_sdl_color(c);
                p[0] = b.r, p[1] = b.g, p[2] = b.b, p[3] = b.a;
            }
    }
    return Texture::from_surface(s, name);
}

TextureRef make_solid_texture(int width, int height, Color color, const String& name) {
    return make_two_tone_texture(width, height, color, color, name);
}

}  // namespace ff

// Texture: a picture in memory. It keeps its pixels, so that its size is
// known headless and any renderer can upload it on first use.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"

#include <memory>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace ff {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

class Texture {
public:
    // Takes ownership of `surface` (converted to RGBA32); null gives a placeholder.
    static TextureRef from_surface(SDL_Surface* surface, String name);
    // The magenta-and-black checker shown for a picture that would not load.
    static TextureRef placeholder(String name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int get_width() const { return width_; }
    int get_height() const { return height_; }
    Vector2 get_size() const { return {double(width_), double(height_)}; }
    const String& get_name() const { return name_; }
    bool is_placeholder() const { return placeholder_; }
    // RGBA32 pixels.
    SDL_Surface* get_surface() const { return surface_; }
    // The pixel at (x, y); transparent outside the picture.
    Color get_pixel(int x, int y) const;

    // Uploaded on first use for each renderer; null when the upload fails (logged).
    SDL_Texture* get_sdl_texture(SDL_Renderer* renderer) const;
    // The same shape in plain white, for the white flash of a hit.
    const TextureRef& get_silhouette() const;
    // Forgets the uploads for `renderer` before it is destroyed.
    static void forget_renderer(SDL_Renderer* renderer);

private:
    Texture(SDL_Surface* surface, String name, bool placeholder);

    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    String name_;
    bool placeholder_ = false;
    mutable std::unordered_map<SDL_Renderer*, SDL_Texture*> uploads_;
    mutable TextureRef silhouette_;
};

// Game path ("Character/Chick/Body.png") -> texture, loaded once. A missing or
// unreadable picture logs once and gives the placeholder.
TextureRef load_texture(const String& game_path);
// Drops every cached picture (tests, or a change of content folder).
void clear_texture_cache();

}  // namespace ff

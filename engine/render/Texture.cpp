/*
 * Loads pictures, keeps their pixels as RGBA32 surfaces and uploads them to a renderer when first
 * asked. Files go through a cache by game path, and failures there or in conversion end in a
 * checker placeholder. Each texture owns its surface and one upload per renderer, while a global
 * set lists the textures that have uploaded. A renderer must be forgotten here before it is
 * destroyed, since destroying it frees its SDL textures too.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

namespace ff {

namespace {

constexpr int PLACEHOLDER_SIZE = 32;
// 32 / 8 gives 4 x 4 squares. Pixel (0, 0) is magenta, (8, 0) black and (8, 8) magenta again.
constexpr int PLACEHOLDER_CHECK = 8;

// Textures holding uploads, so that a renderer going away can take them back.
// Never destroyed: cached textures still leave it while statics go down at exit.
std::unordered_set<const Texture*>& uploaded() {
    static auto* set = new std::unordered_set<const Texture*>();
    return *set;
}

std::unordered_map<String, TextureRef>& cache() {
    static std::unordered_map<String, TextureRef> c;
    return c;
}

// Consumes its argument: the surface comes back as it is, or is freed after conversion, even when
// the conversion fails.
SDL_Surface* to_rgba32(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

SDL_Surface* make_checker() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < PLACEHOLDER_SIZE; ++y)
        for (int x = 0; x < PLACEHOLDER_SIZE; ++x) {
            const bool magenta = ((x / PLACEHOLDER_CHECK) + (y / PLACEHOLDER_CHECK)) % 2 == 0;
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return s;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, String name, bool placeholder)
    : surface_(surface), name_(std::move(name)), placeholder_(placeholder) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    // These renderers must still be alive; uploads of those already forgotten are no longer in the
    // map.
    for (auto& [renderer, tex] : uploads_) SDL_DestroyTexture(tex);
    uploaded().erase(this);
    if (surface_) SDL_FreeSurface(surface_);
}

TextureRef Texture::from_surface(SDL_Surface* surface, String name) {
    SDL_Surface* s = to_rgba32(surface);
    if (!s) {
        log_error(cat("图片无法转换: ", name, " (", SDL_GetError(), ")"));
        return placeholder(std::move(name));
    }
    return TextureRef(new Texture(s, std::move(name), false));
}

// If even the checker cannot be created, the texture has no surface and a size of 0 x 0, but the
// reference is still not null.
TextureRef Texture::placeholder(String name) { return TextureRef(new Texture(make_checker(), std::move(name), true)); }

Color Texture::get_pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

SDL_Texture* Texture::get_sdl_texture(SDL_Renderer* renderer) const {
    if (!surface_ || !renderer) return nullptr;
    if (auto it = uploads_.find(renderer); it != uploads_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface_);
    // A failure is not stored, so the next call tries the upload again.
    if (!t) {
        log_error(cat("图片无法上传: ", name_, " (", SDL_GetError(), ")"));
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    uploads_[renderer] = t;
    uploaded().insert(this);
    return t;
}

const TextureRef& Texture::get_silhouette() const {
    // Built once and then kept. Without a surface there is nothing to copy, and the reference
    // returned is null.
    if (silhouette_ || !surface_) return silhouette_;
    // Converting to the same format makes a separate copy, so the whitening below leaves this
    // picture's own pixels alone.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (s) {
        for (int y = 0; y < s->h; ++y) {
            auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
            // Alpha, the fourth byte, is left as it was: it carries the shape and its soft edges.
            for (int x = 0; x < s->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        }
    }
    silhouette_ = from_surface(s, cat(name_, "#silhouette"));
    return silhouette_;
}

void Texture::forget_renderer(SDL_Renderer* renderer) {
    for (const Texture* t : uploaded()) {
        auto it = t->uploads_.find(renderer);
        // The set records that a texture has uploaded at some time, not to which renderer, and it
        // keeps textures whose uploads were forgotten.
        if (it == t->uploads_.end()) continue;
        SDL_DestroyTexture(it->second);
        t->uploads_.erase(it);
    }
}

TextureRef load_texture(const String& game_path) {
    auto& c = cache();
    // The key is the path as given, so two spellings of one file load two textures.
    if (auto it = c.find(game_path); it != c.end()) return it->second;
    TextureRef tex;
    Result<fs::path> file = content_path(game_path);
    if (file.ok()) {
        SDL_Surface* s = IMG_Load(file.value.string().c_str());
        if (s) tex = Texture::from_surface(s, game_path);
        else log_error(cat("图片加载失败: ", game_path, " (", IMG_GetError(), ")"));
    }
    // Cached too, so a missing picture is reported once.
    if (!tex) tex = Texture::placeholder(game_path);
    c[game_path] = tex;
    return tex;
}

// Drops only the cache's references: textures held elsewhere live on, and a later load of the same
// path makes a new one.
void clear_texture_cache() { cache().clear(); }

}  // namespace ff

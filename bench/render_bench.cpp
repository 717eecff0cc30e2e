// Drawing speed in the 1280x720 software renderer (what headless runs and
// the fallback use). Each reports budget_% of a 16.7 ms frame.
//   BM_Render_2000_Sprites         goal: well under one frame (<= 8 ms)
//   BM_Render_2000_Sprites_Turned  rotated sprites: the triangle path
//   BM_SDL_Copy_2000 / BM_SDL_Geometry_2000: SDL alone, blits against one
//   batched triangle list, unturned (/0) and turned (/1), for the choice of
//   path per sprite.
#include "bench/budget.h"

#include "engine/render/Renderer.h"
#include "engine/render/SolidTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneTree.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;

// Shared by the engine and the raw SDL benchmarks, so their times compare the same number of
// sprites at the same size.
constexpr int SPRITES = 2000;
constexpr int PICTURES = 8;
constexpr int SIZE = 32;

// Builds eight distinct textures, so a scene that cycles through them has to switch texture
// between sprites. The tint runs from Color(0, 0.5, 1) at i = 0 to Color(0.875, 0.5, 0.125) at i =
// 7.
std::vector<TextureRef> pictures() {
    std::vector<TextureRef> p;
    for (int i = 0; i < PICTURES; ++i)
        p.push_back(make_two_tone_texture(SIZE, SIZE, Color(i / 8.0, 0.5, 1 - i / 8.0), Color(1, 1, 1, 0.5), "b"));
    return p;
}

// A deterministic scatter over the screen.
Vector2 place(int i) { return {double((i * 73) % 1248 + 16), double((i * 151) % 688 + 16)}; }

// Common body of both engine benchmarks. The rotation is a step per index: with 0.01, sprite 100
// is turned by 1 radian and sprite 0 stays upright, while 0.0 leaves all of them unturned.
void draw_sprites(benchmark::State& state, double rotation) {
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    const std::vector<TextureRef> pics = pictures();
    for (int i = 0; i < SPRITES; ++i) {
        auto* s = tree.get_root()->add_new<Sprite>("S", pics[size_t(i % PICTURES)]);
        s->set_position(place(i));
        s->set_rotation(rotation * i);
        // Three z levels interleave the tree order. As 3 and 8 share no factor, each level still
        // holds all eight pictures.
        s->set_z_index(i % 3);
    }
    renderer->draw(tree);  // uploads
    for (auto _ : state) {
        renderer->draw(tree);
        // SDL may queue draw commands, so the flush makes the rasterising happen inside the timed
        // iteration.
        SDL_RenderFlush(renderer->get_sdl_renderer());
    }
    state.counters["draw_calls"] = renderer->get_canvas().get_draw_calls();
    bench::set_budget_counter(state);
}

void BM_Render_2000_Sprites(benchmark::State& state) { draw_sprites(state, 0.0); }
BENCHMARK(BM_Render_2000_Sprites)->Unit(benchmark::kMillisecond);

void BM_Render_2000_Sprites_Turned(benchmark::State& state) { draw_sprites(state, 0.01); }
BENCHMARK(BM_Render_2000_Sprites_Turned)->Unit(benchmark::kMillisecond);

// Members initialise in declaration order, each from the one before it. A failed surface or
// renderer therefore ends as a null texture, the one field callers test.
struct RawTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    TextureRef picture = make_two_tone_texture(SIZE, SIZE, Color(1, 0.5, 0), Color(1, 1, 1, 0.5), "raw");
    SDL_Texture* texture = renderer ? picture->get_sdl_texture(renderer) : nullptr;
    // The renderer draws into the surface, so it goes first and the surface after it. The picture
    // outlives this body, which is why its renderer is forgotten before being destroyed.
    ~RawTarget() {
        Texture::forget_renderer(renderer);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

void BM_SDL_Copy_2000(benchmark::State& state) {
    RawTarget t;
    if (!t.texture) return state.SkipWithError("no software renderer");
    for (auto _ : state) {
        for (int i = 0; i < SPRITES; ++i) {
            const Vector2 p = place(i);
            const SDL_FRect d{float(p.x), float(p.y), SIZE, SIZE};
            // Set for every sprite although the value never changes, so the per-sprite state call
            // is part of the measured cost.
            SDL_SetTextureColorMod(t.texture, 255, 255, 255);
            // SDL takes degrees here: 0.57 per index is close to the 0.01 radian step of the
            // geometry benchmark. The null centre turns the picture about the middle of d.
            SDL_RenderCopyExF(t.renderer, t.texture, nullptr, &d, state.range(0) ? 0.57 * i : 0.0, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderFlush(t.renderer);
    }
    bench::set_budget_counter(state);
}
BENCHMARK(BM_SDL_Copy_2000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Vertices and indices are built once before the loop, so the time covers only submitting and
// rasterising them, not the transforms.
void BM_SDL_Geometry_2000(benchmark::State& state) {
    RawTarget target;
    if (!target.texture) return state.SkipWithError("no software renderer");
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (int i = 0; i < SPRITES; ++i) {
        const Transform2D t = Transform2D::from(state.range(0) ? 0.01 * i : 0.0, place(i));
        // Index of this sprite's first vertex, taken before its four corners are pushed.
        const int b = int(v.size());
        auto corner = [&](double x, double y, float u, float w) {
            const Vector2 p = t.xform({x, y});
            v.push_back({{float(p.x), float(p.y)}, {255, 255, 255, 255}, {u, w}});
        };
        corner(0, 0, 0, 0);
        corner(SIZE, 0, 1, 0);
        corner(SIZE, SIZE, 1, 1);
        corner(0, SIZE, 0, 1);
        // Two triangles share the diagonal from the first to the third corner. For i = 1, b is 4
        // and the indices are 4, 5, 6 and 4, 6, 7.
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    for (auto _ : state) {
        SDL_RenderGeometry(target.renderer, target.texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
        SDL_RenderFlush(target.renderer);
    }
    bench::set_budget_counter(state);
}
BENCHMARK(BM_SDL_Geometry_2000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// A headless scene that is drawn too: the software renderer, frames drawn
// after each iteration, and screenshots read back from their PNG files.
#pragma once

#include "engine/render/Renderer.h"
#include "tests/support/Headless.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace ff::test {

class DrawnScene : public Headless {
protected:
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    void SetUp() override {
        Headless::SetUp();
        renderer_ = Renderer::create_headless();
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        renderer_.reset();
        Headless::TearDown();
    }
    Renderer& renderer() { return *renderer_; }
    void draw_frames(int n) {
        for (int i = 0; i < n; ++i) {
            run_frames(1);
            renderer_->draw(tree());
        }
    }
    // The last frame, through a PNG file as the game's screenshots are.
    SurfacePtr screenshot() {
        const auto file = user_dir() / "shot.png";
        if (!renderer_->save_screenshot(file.string())) return {nullptr, &SDL_FreeSurface};
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return {s, &SDL_FreeSurface};
    }
    static Color pixel(SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return Color::from_rgba8(p[0], p[1], p[2], p[3]);
    }

private:
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace ff::test

/*
 * Sets up a known world for each test, steps it, and reads back what it draws. SetUp puts the
 * process-wide state (environment, registry, random numbers, message queue, input map) in order
 * before it makes the input and the tree. TearDown destroys those objects first and then resets
 * the shared state. The drawing helpers share one renderer, and frames come back as Pixels, which
 * holds an RGBA copy of an SDL surface.
 */
#include "tests/support/Headless.h"

#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/platform/App.h"
#include "engine/platform/FrameCapture.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace ff::test {

void Headless::SetUp() {
    // SDL reads the driver names when its subsystems start, so they are set before any init. The
    // final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    scenes_ = SceneRegistry::get().snapshot();
    // A random suffix keeps test processes that run side by side out of each other's folder.
    std::random_device rd;
    user_dir_ = std::filesystem::temp_directory_path() / ("featherfront-test-" + std::to_string(rd()));
    std::filesystem::create_directories(user_dir_);
    setenv("FEATHERFRONT_USER_DIR", user_dir_.c_str(), 1);
    Rng::global().pin(SEED);
    MessageQueue::get().clear();
    log_ = std::make_unique<LogCapture>();
    clear_texture_cache();  // so a missing picture logs again in this test
    Input::reset();
    InputMap::get_singleton().load_defaults();
    SdlInput::set_hints();
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string("SDL events: ") + SDL_GetError());
    input_ = std::make_unique<SdlInput>();
    tree_ = std::make_unique<SceneTree>();
}

void Headless::TearDown() {
    drop_frame_captures();
    renderer_.reset();
    tree_.reset();
    input_.reset();
    // Also drops what a test left queued and any virtual pads it attached.
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    Input::reset();
    clear_texture_cache();
    MessageQueue::get().clear();
    // The log is dropped after the tree, so lines written while nodes are destroyed are still
    // captured.
    log_.reset();
    std::error_code ec;
    // With an error_code, a folder that can't be removed doesn't throw, and the resets below still
    // run.
    std::filesystem::remove_all(user_dir_, ec);
    unsetenv("FEATHERFRONT_USER_DIR");
    Rng::global().unpin();
    // Builders a test swapped in or added go with it.
    SceneRegistry::get().restore(std::move(scenes_));
}

void Headless::run_frames(int n) {
    for (int i = 0; i < n; ++i) {
        pump_input(*input_, *tree_);
        tree_->iteration(FRAME);
        // As the app: the frame a node asked for is drawn and read at once.
        if (is_frame_capture_requested()) {
            renderer().draw(*tree_);
            answer_frame_capture(&renderer());
        }
    }
}

Renderer& Headless::renderer() {
    if (!renderer_) renderer_ = Renderer::create_headless();
    if (!renderer_) throw std::runtime_error("software renderer unavailable");
    return *renderer_;
}

std::filesystem::path Headless::screenshot(const std::string& name) {
    const std::filesystem::path file = user_dir_ / name;
    return renderer().capture(tree(), file.string()) ? file : std::filesystem::path();
}

Pixels Headless::draw_frame() {
    renderer().draw(tree());
    return Pixels(renderer().read_pixels());
}

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

bool near(const Rgba& a, const Rgba& b, int tolerance) {
    // With a tolerance of 3, channels of 252 and 255 match but 251 and 255 do not. Alpha counts
    // like the colours.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// IMG_Load returns null when it can't read the file, which gives an empty Pixels whose ok() is
// false.
Pixels Pixels::from_png(const std::filesystem::path& file) { return Pixels(IMG_Load(file.string().c_str())); }

Pixels::Pixels(SDL_Surface* surface) {
    if (!surface) return;
    // RGBA32 puts the bytes in r, g, b, a order on every platform, which pixel() relies on. The
    // source is freed even if the conversion fails and leaves surface_ null.
    surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
}

Pixels::~Pixels() {
    if (surface_) SDL_FreeSurface(surface_);
}

int Pixels::width() const { return surface_ ? surface_->w : 0; }
int Pixels::height() const { return surface_ ? surface_->h : 0; }

Rgba Pixels::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows can be padded, so they are stepped by pitch and not by width * 4. Pixel (3, 2) starts
    // at byte 2 * pitch + 12.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace ff::test

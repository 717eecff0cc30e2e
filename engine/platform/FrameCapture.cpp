#include "engine/platform/FrameCapture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <utility>
#include <vector>

namespace ff {

namespace {
std::vector<FrameCaptured>& requests() {
    static std::vector<FrameCaptured> list;
    return list;
}
}  // namespace

void request_frame_capture(FrameCaptured done) {
    if (done) requests().push_back(std::move(done));
}

bool is_frame_capture_requested() { return !requests().empty(); }

void answer_frame_capture(Renderer* renderer) {
    if (requests().empty()) return;
    // Answers may ask again; those wait for the next frame.
    std::vector<FrameCaptured> waiting = std::exchange(requests(), {});
    TextureRef frame;
    // The texture takes the surface over.
    if (SDL_Surface* s = renderer ? renderer->read_pixels() : nullptr)
        frame = Texture::from_surface(s, "画面截取");
    else
        log_warning("画面截取失败, 使用空图片");
    for (FrameCaptured& done : waiting) done(frame);
}

void drop_frame_captures() { requests().clear(); }

}  // namespace ff

// FrameCapture: nodes cannot read the screen, so they ask here; whoever draws
// the frames answers right after its next draw (the app, which draws one for
// the purpose when headless, and the headless test fixture). The picture is
// upright, as the renderer reads it.
#pragma once

#include "engine/render/Texture.h"

#include <functional>

namespace ff {

class Renderer;

// Called once with the frame, or a null texture when it could not be read.
using FrameCaptured = std::function<void(const TextureRef&)>;

void request_frame_capture(FrameCaptured done);
bool is_frame_capture_requested();
// Reads what `renderer` drew last and answers every request; a null
// renderer answers with null textures.
void answer_frame_capture(Renderer* renderer);
// Forgets the requests unanswered (a test's tree going away).
void drop_frame_captures();

}  // namespace ff

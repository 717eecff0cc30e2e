// PNG bytes in memory, so a picture reaches the disk in one atomic write.
#pragma once

#include "engine/io/Result.h"

#include <string>

struct SDL_Surface;

namespace ff {

// The surface as PNG bytes; a failure says why.
Result<std::string> encode_png(SDL_Surface* surface);

}  // namespace ff

// Plain pictures made in memory: a solid colour, or two halves side by side
// (so a mirrored draw shows which way it faces). For the engine's own scene
// and for checks, before any art exists.
#pragma once

#include "engine/render/Texture.h"

namespace ff {

TextureRef make_solid_texture(int width, int height, Color color, const String& name);
TextureRef make_two_tone_texture(int width, int height, Color left, Color right, const String& name);

}  // namespace ff

#include "engine/audio/Volume.h"

#include <SDL_mixer.h>

#include <cmath>

namespace ff {

double db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

int linear_to_mix_volume(double linear) {
    if (!(linear > 0)) return 0;
    const double v = std::round(linear * MIX_MAX_VOLUME);
    return v < MIX_MAX_VOLUME ? int(v) : MIX_MAX_VOLUME;
}

}  // namespace ff

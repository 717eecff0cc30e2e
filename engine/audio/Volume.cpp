/*
 * Turns decibels into a linear factor: -20 dB gives 0.1.
 */
#include "engine/audio/Volume.h"

#include <cmath>

namespace ff {

double db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace ff

// The volume law: the settings' 0..100 slider to decibels, decibels to the
// linear gain, and that gain to the mixer's 0..128 scale.
#pragma once

namespace ff {

// 0 -> -60 dB (very quiet, not muted), 50 -> -30 dB, 100 -> 0 dB. Not clamped:
// the settings file's value is applied as it stands.
inline double volume_db_from_setting(double v) { return -(60.0 - 0.6 * v); }

double db_to_linear(double db);
// Clamped to 0..MIX_MAX_VOLUME, rounded; NaN is silence.
int linear_to_mix_volume(double linear);

}  // namespace ff

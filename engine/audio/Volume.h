// The volume law: the settings' 0..100 slider to decibels, decibels to the
// linear gain (FineGain.h takes that gain to the mixer).
#pragma once

namespace ff {

// 0 -> -60 dB (very quiet, not muted), 50 -> -30 dB, 100 -> 0 dB. Not clamped:
// the settings file's value is applied as it stands.
inline double volume_db_from_setting(double v) { return -(60.0 - 0.6 * v); }

double db_to_linear(double db);

}  // namespace ff

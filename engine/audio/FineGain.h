// The mixer's channel volume has 128 steps, so below about -42 dB every level
// would round to silence, and the volume law's -60 dB is meant to be very
// quiet, not muted. The channel volume takes the coarse part of a gain and a
// small effect on the channel multiplies the samples by the rest.
#pragma once

namespace ff {

struct MixLevel {
    int volume = 0;     // 0..MIX_MAX_VOLUME; 0 only for no gain at all
    float fine = 1.0f;  // 0..1, applied to the samples after the volume
};

// volume x fine / MIX_MAX_VOLUME equals `linear` up to float precision.
MixLevel split_mix_level(double linear);

// The fine factor of `channel`, read by its effect on the mixer's thread.
void set_fine_gain(int channel, float fine);
// Puts the effect on the channel; the mixer takes it off when the channel
// halts, so each start attaches it again. False without a mixer device.
bool attach_fine_gain(int channel);

}  // namespace ff

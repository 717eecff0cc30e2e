/*
 * Splits a linear gain into a mixer volume and a leftover factor, and scales a channel's samples
 * by that factor. Each channel has one atomic slot: set_fine_gain writes it, attach_fine_gain
 * hands its address to the mixer, and scale_samples loads it for each buffer. The device format is
 * stored before the effect is registered, so the effect can rely on it.
 */
#include "engine/audio/FineGain.h"

#include "engine/audio/AudioServer.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace ff {

namespace {

std::array<std::atomic<float>, AudioServer::CHANNELS> g_fine{};
std::atomic<Uint16> g_format{0};

// On the mixer's thread: only atomics and the buffer.
void scale_samples(int, void* stream, int len, void* udata) {
    const float fine = static_cast<std::atomic<float>*>(udata)->load(std::memory_order_relaxed);
    if (fine >= 1.0f) return;
    const Uint16 format = g_format.load(std::memory_order_relaxed);
    if (format == AUDIO_S16SYS) {
        auto* s = static_cast<int16_t*>(stream);
        for (int i = 0; i < len / 2; ++i) s[i] = int16_t(std::lround(s[i] * fine));
    } else if (format == AUDIO_F32SYS) {
        auto* s = static_cast<float*>(stream);
        for (int i = 0; i < len / 4; ++i) s[i] *= fine;
    }
}

}  // namespace

MixLevel split_mix_level(double linear) {
    // The negated test sends NaN to silence as well.
    if (!(linear > 0)) return {0, 1.0f};
    if (linear >= 1) return {MIX_MAX_VOLUME, 1.0f};
    const double steps = linear * MIX_MAX_VOLUME;
    // Rounding up keeps the volume at 1 or more and the factor at 1 or less: 0.001 is 0.128 steps,
    // giving volume 1 and factor 0.128.
    const int volume = int(std::ceil(steps));
    return {volume, float(steps / volume)};
}

void set_fine_gain(int channel, float fine) {
    if (channel >= 0 && channel < AudioServer::CHANNELS) g_fine[size_t(channel)].store(fine, std::memory_order_relaxed);
}

bool attach_fine_gain(int channel) {
    if (channel < 0 || channel >= AudioServer::CHANNELS) return false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return false;
    g_format.store(format, std::memory_order_relaxed);
    return Mix_RegisterEffect(channel, scale_samples, nullptr, &g_fine[size_t(channel)]) != 0;
}

}  // namespace ff

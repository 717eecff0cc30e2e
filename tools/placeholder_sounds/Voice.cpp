/*
 * Makes the samples of a placeholder sound from nothing but its file name. The name picks a voice
 * by the words in it, and its hash supplies both the drawn parameters and the seed of the noise,
 * so no clock or shared state enters and a rebuild gives the same result. Each voice fills a
 * buffer of doubles at whatever level suits it. The last step fades the edges of one-shots, scales
 * the peak to a common level and converts to 16 bits.
 */
#include "tools/placeholder_sounds/Voice.h"

#include "engine/audio/Fnv.h"
#include "engine/core/Math.h"
#include "engine/core/Rng.h"
#include "tools/placeholder_sounds/Wav.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

namespace ff::sound {
namespace {

constexpr double RATE = SAMPLE_RATE;
constexpr double PEAK = 0.6;          // of full scale: loud enough to hear, room to mix
constexpr double EDGE_SECONDS = 0.005;  // fade at both ends of a one-shot

using Buffer = std::vector<double>;

// The id hash differs only in its low bits between "_01" and "_02"; mixed, every bit counts.
uint32_t mix(uint32_t h) {
    // Every step can be undone (xor-shifts and odd multipliers), so two different hashes stay
    // different.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    return h ^ (h >> 16);
}

// What a name draws from its hash: the same name, the same draw; each salt its own.
struct Draw {
    uint32_t hash;
    // Gives 0 to 1 in steps of 1/999, both ends included. Two parameters read with one salt would
    // move together, so a new parameter needs a salt its voice does not use yet.
    double at(uint32_t salt) const { return double(mix(hash + salt * 0x9e3779b9u) % 1000u) / 999.0; }
    double pitch() const { return lerp(0.8, 1.25, at(3)); }
};

bool has_any(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

size_t sample_count(double seconds) { return size_t(std::lround(seconds * RATE)); }

// Gain of sample i of n: a linear rise, a flat 1, a linear fall. Sample 0 is silent, but the last
// one is merely close to it: with a 0.005 s release (110.25 samples) it has 1/110.25, about 0.009.
// Attack and release must be above zero, as both are divisors.
double attack_release(size_t i, size_t n, double attack, double release) {
    const double t = double(i) / RATE, left = double(n - i) / RATE;
    return std::min({1.0, t / attack, left / release});
}

// One-pole filter: each sample moves the output a fraction a of the way to the input. An a of 1
// changes nothing, and smaller values sound darker and quieter.
void lowpass(Buffer& b, double a) {
    double y = 0;
    for (double& x : b) x = y += a * (x - y);
}

Buffer noise(size_t n, Rng& rng) {
    Buffer b(n);
    for (double& x : b) x = rng.randf() * 2 - 1;
    return b;
}

Buffer tone(const Draw& d) {
    const Buffer::size_type n = sample_count(lerp(0.12, 0.25, d.at(7)));
    // The second note is a fifth (1.5) or a major third (1.25) above the first.
    const double f1 = 660 * d.pitch(), f2 = f1 * (d.at(11) < 0.5 ? 1.5 : 1.25);
    Buffer b(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        // Adding up the phase keeps the wave unbroken where the frequency jumps at half time.
        phase += 2 * PI * (i < n / 2 ? f1 : f2) / RATE;
        // Time restarts at the halfway point, so the second note is struck afresh instead of
        // carrying on the first one's decay.
        const double t = double(i % (n / 2)) / RATE;
        b[i] = std::sin(phase) * std::exp(-t * 10);
    }
    return b;
}

Buffer chirp(const Draw& d) {
    const size_t n = sample_count(lerp(0.2, 0.45, d.at(7)));
    const double f0 = 320 * d.pitch(), f1 = f0 * lerp(1.5, 2.2, d.at(11));
    Buffer b(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / RATE, u = double(i) / double(n);
        // The pitch rises from f0 to f1 at the middle and falls back, with a 6 Hz vibrato of 3
        // percent on top. Since it changes with each sample, the phase has to be summed rather
        // than computed from t.
        const double f = lerp(f0, f1, std::sin(PI * u)) * (1 + 0.03 * std::sin(2 * PI * 6 * t));
        phase += 2 * PI * f / RATE;
        b[i] = std::sin(phase) + 0.3 * std::sin(2 * phase);
    }
    return b;
}

Buffer burst(const Draw& d, Rng& rng) {
    const size_t n = sample_count(lerp(0.1, 0.35, d.at(7)));
    Buffer b = noise(n, rng);
    // The cap at 1.0 means a high pitch does not open the filter further, so the coefficient stays
    // at or below 0.7.
    lowpass(b, lerp(0.15, 0.7, d.at(11)) * std::min(d.pitch(), 1.0));
    const double decay = lerp(12, 25, d.at(13));
    // A burst of 0.1 s at decay 12 still has e^-1.2, about 0.30, of its level at the end; the edge
    // fade in to_pcm closes it.
    for (size_t i = 0; i < n; ++i) b[i] *= std::exp(-double(i) / RATE * decay);
    return b;
}

Buffer explosion(const Draw& d, Rng& rng) {
    const size_t n = sample_count(lerp(0.5, 0.8, d.at(7)));
    Buffer b = noise(n, rng);
    lowpass(b, lerp(0.04, 0.1, d.at(11)));
    lowpass(b, 0.3);
    const double thump = 55 * d.pitch();
    // Heavy filtering leaves the noise quiet by an amount that varies, so it is scaled to a peak
    // of 1 before the thump is added; otherwise the 0.8 would not hold as a balance between them.
    double peak = 0;
    for (double x : b) peak = std::max(peak, std::fabs(x));
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / RATE;
        b[i] = (b[i] / std::max(peak, 1e-9) + 0.8 * std::sin(2 * PI * thump * t) * std::exp(-t * 8)) * std::exp(-t * 5);
    }
    return b;
}

// One knock: a few milliseconds of noise on a damped resonance.
void knock(Buffer& b, size_t at, double freq, Rng& rng) {
    // Adds to the buffer, so knocks may overlap. A start past the end adds nothing.
    for (size_t i = at; i < b.size(); ++i) {
        const double t = double(i - at) / RATE;
        const double click = t < 0.004 ? (rng.randf() * 2 - 1) * (1 - t / 0.004) : 0;
        b[i] += click + 0.7 * std::sin(2 * PI * freq * t) * std::exp(-t * 45);
    }
}

Buffer clicks(const Draw& d, const std::string& name, Rng& rng) {
    Buffer b(sample_count(lerp(0.09, 0.14, d.at(7))));
    const double freq = lerp(140, 380, d.at(11)) * d.pitch();
    // After the edge fade, which would swallow a knock at the very start.
    const size_t start = sample_count(EDGE_SECONDS * 1.5);
    knock(b, start, freq, rng);
    // The second rung knock comes 50 ms after the first and fits even the shortest buffer: 7.5 +
    // 50 ms is less than 90 ms.
    if (name.find("ladder") != std::string::npos) knock(b, start + sample_count(0.05), freq * 1.2, rng);
    return b;
}

// Whole cycles of the carrier and whole pulses fit the loop, so its end meets its start.
Buffer loop_tone(const Draw& d) {
    const size_t n = sample_count(4.0);
    // Rounding to whole cycles shifts the pitch slightly: 200.1 Hz over 4 s is 800.4 cycles, which
    // becomes 800, or 200 Hz.
    const double cycles = std::round(lerp(110, 330, d.at(7)) * d.pitch() * double(n) / RATE);
    const double pulses = std::round(lerp(4, 12, d.at(11)));
    Buffer b(n);
    for (size_t i = 0; i < n; ++i) {
        const double u = double(i) / double(n);
        // The squared sine gives one pulse per half cycle and is zero at both ends of the loop.
        const double am = std::pow(std::sin(PI * pulses * u), 2);
        b[i] = am * (std::sin(2 * PI * cycles * u) + 0.4 * std::sin(4 * PI * cycles * u));
    }
    return b;
}

Buffer ambience(const Draw& d, Rng& rng) {
    const size_t n = sample_count(5.0);
    Buffer b = noise(n, rng);
    lowpass(b, lerp(0.02, 0.1, d.at(7)));
    lowpass(b, 0.2);
    double peak = 0;
    for (double x : b) peak = std::max(peak, std::fabs(x));
    // Two gusts per loop, silent where the loop joins.
    for (size_t i = 0; i < n; ++i) b[i] *= std::pow(std::sin(2 * PI * double(i) / double(n)), 2) / std::max(peak, 1e-9);
    return b;
}

// Notes of a pentatonic scale, each fading in and out, over a bass note per bar.
Buffer music(const Draw& d, Rng& rng) {
    constexpr int STEPS[] = {0, 2, 4, 7, 9, 12, 14};
    constexpr int NOTES = 24, PER_BAR = 4;
    const size_t note = sample_count(0.25);
    const double root = 220 * d.pitch();
    // NOTES must stay a multiple of PER_BAR. The last bass note starts at note 20 and lasts 4,
    // ending exactly at 24; a partial bar would make play write past the buffer.
    Buffer b(note * NOTES);
    auto play = [&](size_t start, size_t length, double freq, double level) {
        for (size_t i = 0; i < length; ++i) {
            const double t = double(i) / RATE;
            const double env = attack_release(i, length, 0.008, 0.015) * std::exp(-t * 4);
            b[start + i] += level * env * (std::sin(2 * PI * freq * t) + 0.25 * std::sin(6 * PI * freq * t));
        }
    };
    int step = int(rng.randi_range(0, 4));
    for (int k = 0; k < NOTES; ++k) {
        // The melody wanders from its last step, and the clamp keeps the index inside STEPS.
        step = std::clamp(step + int(rng.randi_range(-2, 2)), 0, int(std::size(STEPS)) - 1);
        play(size_t(k) * note, note, root * std::pow(2.0, STEPS[step] / 12.0), 1.0);
        // The bass alternates by bar between the octave below the root and a fifth above that:
        // with a root of 220 Hz, 110 then 165.
        if (k % PER_BAR == 0) play(size_t(k) * note, note * PER_BAR, root / 2 * (k % 8 ? 1.5 : 1.0), 0.6);
    }
    return b;
}

Buffer render(Voice voice, const Draw& d, const std::string& name, Rng& rng) {
    switch (voice) {
        case Voice::TONE: return tone(d);
        case Voice::CHIRP: return chirp(d);
        case Voice::NOISE: return burst(d, rng);
        case Voice::EXPLOSION: return explosion(d, rng);
        case Voice::CLICK: return clicks(d, name, rng);
        case Voice::LOOP_TONE: return loop_tone(d);
        case Voice::AMBIENCE: return ambience(d, rng);
        case Voice::MUSIC: return music(d, rng);
    }
    return {};
}

std::vector<int16_t> to_pcm(Buffer b, bool fade_edges) {
    if (fade_edges)
        for (size_t i = 0; i < b.size(); ++i) b[i] *= attack_release(i, b.size(), EDGE_SECONDS, EDGE_SECONDS);
    // The peak is measured after the fade, so each sound that is not silent ends up at the same
    // peak: 0.6 * 32767 rounds to 19660. A silent buffer gets gain 0, which avoids dividing by
    // zero.
    double peak = 0;
    for (double x : b) peak = std::max(peak, std::fabs(x));
    const double gain = peak > 0 ? PEAK / peak : 0;
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) out[i] = int16_t(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767));
    return out;
}

}  // namespace

// The first match wins, so the order is part of the rule. "mus_battle_boss_lp" is music despite
// its "_lp", and "vox_enemy_bat_attack_01" is a chirp despite its "attack". A name that matches
// nothing, such as "sfx_mech_mine", becomes noise.
Voice voice_for(std::string_view file) {
    std::string name(file);
    for (char& c : name) c = char(std::tolower(uint8_t(c)));
    if (name.starts_with("mus_")) return Voice::MUSIC;
    if (name.starts_with("amb_")) return Voice::AMBIENCE;
    if (has_any(name, {"_lp", "_loop"})) return Voice::LOOP_TONE;
    if (has_any(name, {"_fs_", "ladder"})) return Voice::CLICK;
    if (name.starts_with("vox_") || name.starts_with("chick_voice") || name.ends_with("_vo") || has_any(name, {"howl"}))
        return Voice::CHIRP;
    if (has_any(name, {"explode", "blast"})) return Voice::EXPLOSION;
    if (has_any(name, {"door", "hit", "shot", "break", "attack"})) return Voice::NOISE;
    if (name.starts_with("ui_") || has_any(name, {"pick", "open", "close", "bell", "counter", "glass", "drink", "eat", "goal", "score", "salute"}))
        return Voice::TONE;
    return Voice::NOISE;
}

bool is_loop(Voice voice) { return voice == Voice::LOOP_TONE || voice == Voice::AMBIENCE || voice == Voice::MUSIC; }

std::vector<int16_t> synthesize(std::string_view file) {
    // The hash takes the name as given, while voice_for ignores case: changing a letter's case
    // keeps the voice but changes the draw.
    const Draw draw{fnv1_32(file)};
    Rng rng(mix(draw.hash));
    const Voice voice = voice_for(file);
    // Loops are silent at their ends by construction; a fade there would dent every repeat.
    return to_pcm(render(voice, draw, std::string(file), rng), !is_loop(voice));
}

}  // namespace ff::sound

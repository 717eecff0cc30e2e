// The placeholder voices: what a sound file is made of, chosen from its name.
// Each name gives its own pitch and length, so the variants _01.._05 of a row
// differ. Loops start and end at silence, so they repeat without a click.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ff::sound {

enum class Voice {
    TONE,       // a two-note blip: interface and pick-up sounds
    CHIRP,      // a gliding tone: voices
    NOISE,      // a noise burst that dies away: shots, hits, doors
    EXPLOSION,  // a longer, darker burst with a low thump
    CLICK,      // footsteps and ladder rungs
    LOOP_TONE,  // a pulsing hum for machines that run (_lp, _loop)
    AMBIENCE,   // filtered noise in slow gusts
    MUSIC,      // a short melody over a bass line
};

// `file` is the file's base name without folder or extension.
Voice voice_for(std::string_view file);
bool is_loop(Voice voice);

// The samples (mono, SAMPLE_RATE) of the file named `file`; the same name
// always gives the same samples.
std::vector<int16_t> synthesize(std::string_view file);

}  // namespace ff::sound

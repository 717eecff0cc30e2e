// AudioStream: a sound file by game path, decoded once to the mixer's format
// and shared by every player of it. A missing or undecodable file is logged
// once and gives a silent stream of length 0.
#pragma once

#include "engine/core/Variant.h"

#include <memory>

struct Mix_Chunk;

namespace ff {

class AudioStream;
using AudioStreamRef = std::shared_ptr<const AudioStream>;

class AudioStream {
public:
    // Decoded samples; null for a silent stream (or a silent device).
    struct Samples {
        Mix_Chunk* chunk = nullptr;
        double length = 0;  // seconds
        ~Samples();
    };

    AudioStream(String path, std::shared_ptr<const Samples> samples, bool loop)
        : path_(std::move(path)), samples_(std::move(samples)), loop_(loop) {}

    const String& get_path() const { return path_; }
    double get_length() const { return samples_ ? samples_->length : 0.0; }
    bool is_loop() const { return loop_; }
    // Null when there is nothing to mix.
    Mix_Chunk* get_chunk() const { return samples_ ? samples_->chunk : nullptr; }
    bool is_silent() const { return get_length() <= 0; }

private:
    String path_;
    std::shared_ptr<const Samples> samples_;
    bool loop_;
};

// Loaded once per path; the loop flag only marks the returned stream, the
// samples are shared.
AudioStreamRef load_audio_stream(const String& game_path, bool loop = false);
// Drops every cached sound (the device closes, or a test changes content).
void clear_audio_stream_cache();

}  // namespace ff

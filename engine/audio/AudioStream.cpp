/*
 * Loads sound files and caches their samples by game path, so streams of the same path share one
 * decoded copy. The cache has two kinds of entry, chosen when the file is loaded: a mixer chunk
 * with its length if a device is open, or the length alone if the game runs silent. Since an entry
 * never changes kind, AudioServer clears the cache when it opens or closes.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioServer.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

namespace ff {

namespace {

using SamplesRef = std::shared_ptr<const AudioStream::Samples>;

std::unordered_map<String, SamplesRef>& cache() {
    static std::unordered_map<String, SamplesRef> c;
    return c;
}

// Counts whole frames, dropping a partial one at the end. For 16-bit stereo a frame is 16 / 8 * 2
// = 4 bytes, so 176400 bytes at 44100 Hz are 44100 frames, or 1.0 second. A zero frame size or
// frequency gives 0 instead of a division by zero.
double seconds_of(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frame = int(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
    return frame > 0 && frequency > 0 ? double(bytes / Uint32(frame)) / frequency : 0.0;
}

// With a device: decoded to its format and ready to mix.
SamplesRef decode_for_mixer(const String& game_path, const fs::path& file) {
    // The 1 has SDL_mixer close the file handle itself, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        log_error(cat("声音加载失败: ", game_path, " (", Mix_GetError(), ")"));
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The chunk has already been converted to the device's format, so its length must be worked
    // out from that format and not from the file's.
    Mix_QuerySpec(&frequency, &format, &channels);
    auto s = std::make_shared<AudioStream::Samples>();
    s->chunk = chunk;
    s->length = seconds_of(chunk->alen, frequency, format, channels);
    return s;
}

// Silent: only the length, read from the wave file itself.
SamplesRef measure_only(const String& game_path, const fs::path& file) {
    SDL_AudioSpec wave;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1, &wave, &buf, &len)) {
        log_error(cat("声音加载失败: ", game_path, " (", SDL_GetError(), ")"));
        return nullptr;
    }
    // Only the byte count is needed; unlike the mixer path, the length uses the file's own rate
    // and format.
    SDL_FreeWAV(buf);
    auto s = std::make_shared<AudioStream::Samples>();
    s->length = seconds_of(len, wave.freq, wave.format, wave.channels);
    return s;
}

SamplesRef load_samples(const String& game_path) {
    Result<fs::path> file = content_path(game_path);
    if (!file.ok()) return nullptr;  // the resolver has said why
    if (!std::filesystem::is_regular_file(file.value)) {
        log_error(cat("声音文件不存在: ", game_path));
        return nullptr;
    }
    return AudioServer::get().has_device() ? decode_for_mixer(game_path, file.value)
                                           : measure_only(game_path, file.value);
}

}  // namespace

// Runs when the last holder lets go, be it the cache or a stream, so a stream in use keeps its
// chunk after the cache is cleared.
AudioStream::Samples::~Samples() {
    if (chunk) Mix_FreeChunk(chunk);
}

AudioStreamRef load_audio_stream(const String& game_path, bool loop) {
    auto& c = cache();
    auto it = c.find(game_path);
    // Cached also when it failed, so a missing file is reported once.
    if (it == c.end()) it = c.emplace(game_path, load_samples(game_path)).first;
    // The loop flag is not part of the cache key: looping and one-shot streams of a path are
    // separate objects over the same samples.
    return std::make_shared<AudioStream>(game_path, it->second, loop);
}

void clear_audio_stream_cache() { cache().clear(); }

}  // namespace ff

// Playback: one sound on one mixer channel, timed by the engine. The clock
// moves only by advance(), which the owning node calls with real seconds,
// so "playing" and the position are the same headless and with a device.
// Shared by every player node; not a node itself.
#pragma once

#include "engine/audio/AudioStream.h"

#include <memory>

struct Mix_Chunk;

namespace ff {

class Playback {
public:
    Playback() = default;
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // From `from` seconds (clamped at 0). False, and nothing plays, when the
    // stream is null or no channel is free. A silent stream plays nothing and
    // ends at the next advance; a silent looping one never ends.
    bool start(AudioStreamRef stream, double from = 0);
    void stop();
    // Real seconds passed; true on the call where the sound ends.
    bool advance(double seconds);

    bool is_playing() const { return playing_; }
    // A paused sound holds its place in the mixer; advance() is not called meanwhile.
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // Seconds into the stream; a loop counts from its start again.
    double get_position() const { return playing_ ? position_ : 0.0; }
    const AudioStreamRef& get_stream() const { return stream_; }
    int get_channel() const { return channel_; }

    void set_volume_db(double db);
    double get_volume_db() const { return volume_db_; }
    // An unknown bus is logged once per player and counts as the master.
    void set_bus(const String& bus);
    const String& get_bus() const { return bus_; }
    // A factor for cross-fades, 0..1.
    void set_fade(double factor);
    double get_fade() const { return fade_; }
    // Distance attenuation (0..1) and balance (-1 left .. 1 right).
    void set_spatial(double attenuation, double pan);
    double get_pan() const { return pan_; }

    // Volume, bus chain, fade and attenuation as one linear factor.
    double get_gain() const;
    // Sends the gain and balance to the channel.
    void apply_gain();

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    void play(Mix_Chunk* chunk, int loops);
    void release();

    AudioStreamRef stream_;
    std::unique_ptr<Mix_Chunk, ChunkFree> tail_;  // the rest of the stream after a start past 0
    double position_ = 0;
    double volume_db_ = 0;
    double fade_ = 1;
    double attenuation_ = 1;
    double pan_ = 0;
    double sent_pan_ = 0;
    String bus_ = "Master";
    int channel_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    bool loop_after_tail_ = false;  // a loop started past 0 goes on from the start
};

}  // namespace ff

/*
 * Runs one sound on an engine clock and mirrors it to a mixer channel when there is a device.
 * start() takes a channel and plays the chunk or its remainder, advance() moves the position and
 * decides when the sound ends or wraps, and stop() gives everything back. Every setter that
 * changes the gain or balance ends in apply_gain(), which does nothing without a channel, so
 * values set earlier are sent when play() calls it.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioServer.h"
#include "engine/audio/FineGain.h"
#include "engine/audio/Volume.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ff {

namespace {
// Where `seconds` falls in a chunk of the device's format, on a whole frame.
Uint32 byte_offset(double seconds) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    // Whole frames keep the channels in order: 0.5 s at 44100 Hz in 16-bit stereo is 22050 frames
    // of 4 bytes, offset 88200.
    const double frames = std::floor(seconds * frequency);
    const Uint32 frame_bytes = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    // The limit lies below 2^32, so the product cannot overflow; anything larger becomes an offset
    // past the end of the chunk.
    return frames < 4e9 / std::max<Uint32>(frame_bytes, 1) ? Uint32(frames) * frame_bytes : UINT32_MAX;
}
}  // namespace

void Playback::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

// The mixer may still be reading tail_, so the channel has to be halted before the members go.
Playback::~Playback() { stop(); }

bool Playback::start(AudioStreamRef stream, double from) {
    stop();
    if (!stream) return false;
    stream_ = std::move(stream);
    const double length = stream_->get_length();
    position_ = std::max(0.0, from);
    // A start past the end of a loop wraps: 12 s into a 10 s loop begins at 2 s.
    if (stream_->is_loop() && length > 0) position_ = std::fmod(position_, length);
    playing_ = true;
    if (stream_->is_silent()) return true;
    channel_ = AudioServer::get().acquire_channel();
    if (channel_ < 0) {
        playing_ = false;
        stream_.reset();
        return false;
    }
    AudioServer::get().add_playback(this);
    Mix_Chunk* chunk = stream_->get_chunk();
    // Without a device or chunk the sound still counts as playing and keeps its channel; advance()
    // times it alone.
    if (!AudioServer::get().has_device() || !chunk) return true;
    const Uint32 offset = byte_offset(position_);
    if (offset == 0) {
        play(chunk, stream_->is_loop() ? -1 : 0);
        return true;
    }
    if (offset >= chunk->alen) return true;  // past the end: ends at the next advance
    // The quick-loaded chunk points into the stream's samples without copying them, so stream_
    // must outlive tail_.
    tail_.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset));
    loop_after_tail_ = stream_->is_loop();
    // The tail plays once even for a loop; advance() then starts the whole chunk looping.
    play(tail_ ? tail_.get() : chunk, 0);
    return true;
}

void Playback::play(Mix_Chunk* chunk, int loops) {
    // The mixer drops a channel's balance whenever its sound ends or is cut,
    // so each start cuts first and then sends the balance afresh.
    Mix_HaltChannel(channel_);
    // NaN equals nothing, so apply_gain() cannot take the balance for already sent.
    sent_pan_ = std::numeric_limits<double>::quiet_NaN();
    apply_gain();
    // Halting removes the channel's effects, so this must come after the halt, and before the
    // sound starts so that its first samples are scaled.
    attach_fine_gain(channel_);
    if (Mix_PlayChannel(channel_, chunk, loops) < 0) log_warning(cat("声音无法播放: ", stream_->get_path(), " (", Mix_GetError(), ")"));
}

void Playback::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (channel_ < 0 || !AudioServer::get().has_device()) return;
    if (paused)
        Mix_Pause(channel_);
    else
        Mix_Resume(channel_);
}

void Playback::stop() {
    // Must come before stream_ is dropped, since the channel or the tail may still use its
    // samples.
    release();
    paused_ = false;
    playing_ = false;
    position_ = 0;
    loop_after_tail_ = false;
    stream_.reset();
}

void Playback::release() {
    if (channel_ < 0) return;
    if (AudioServer::get().has_device()) Mix_HaltChannel(channel_);
    tail_.reset();  // after the halt: the mixer no longer reads it
    AudioServer::get().remove_playback(this);
    AudioServer::get().release_channel(channel_);
    channel_ = -1;
}

bool Playback::advance(double seconds) {
    if (!playing_) return false;
    position_ += seconds;
    const double length = stream_->get_length();
    if (!stream_->is_loop()) {
        // The tolerance absorbs the rounding error of many added steps, which could otherwise
        // delay the end by one call.
        if (position_ + TIME_EPSILON < length) return false;
        stop();
        return true;
    }
    if (length <= 0 || position_ + TIME_EPSILON < length) return false;
    // Adding the tolerance here too makes a position just short of the end wrap to about 0 instead
    // of staying near the length.
    position_ = std::fmod(position_ + TIME_EPSILON, length);
    if (loop_after_tail_) {
        loop_after_tail_ = false;
        if (channel_ >= 0 && AudioServer::get().has_device()) play(stream_->get_chunk(), -1);
    }
    return false;
}

void Playback::set_volume_db(double db) {
    volume_db_ = db;
    apply_gain();
}

void Playback::set_bus(const String& bus) {
    if (bus == bus_) return;
    if (!AudioServer::has_bus(bus)) log_warning(cat("没有这个音频总线: ", bus, ", 改用 Master"));
    // The unknown name is kept, so setting it again returns early and logs nothing.
    bus_ = bus;
    apply_gain();
}

void Playback::set_fade(double factor) {
    fade_ = std::clamp(factor, 0.0, 1.0);
    apply_gain();
}

void Playback::set_spatial(double attenuation, double pan) {
    attenuation_ = std::clamp(attenuation, 0.0, 1.0);
    pan_ = std::clamp(pan, -1.0, 1.0);
    apply_gain();
}

double Playback::get_gain() const {
    // Adding decibels multiplies gains: -6 dB on a -6 dB bus chain is -12 dB, about 0.25, and a
    // fade of 0.5 halves that.
    const double db = volume_db_ + AudioServer::get().get_bus_chain_db(bus_);
    return db_to_linear(db) * fade_ * attenuation_;
}

void Playback::apply_gain() {
    if (channel_ < 0 || !AudioServer::get().has_device()) return;
    const MixLevel level = split_mix_level(get_gain());
    Mix_Volume(channel_, level.volume);
    set_fine_gain(channel_, level.fine);
    if (pan_ == sent_pan_) return;
    sent_pan_ = pan_;
    // Full on both sides takes the effect off the channel.
    const auto left = Uint8(std::lround(255 * std::min(1.0, 1.0 - pan_)));
    // Only the side away from the pan gets quieter: pan 0.5 gives left 128, right 255.
    const auto right = Uint8(std::lround(255 * std::min(1.0, 1.0 + pan_)));
    Mix_SetPanning(channel_, left, right);
}

}  // namespace ff

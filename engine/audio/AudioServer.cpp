/*
 * Owns the SDL audio device, four buses and a fixed pool of channel slots, all behind one
 * process-wide object. Playbacks take a slot and list themselves here; a change to a bus then
 * makes each listed playback recompute its gain. The slots are plain flags kept apart from the
 * mixer, so they are handed out the same way with or without a device. open() and close() bracket
 * the sound cache too, because what a cached sound holds depends on whether a device was open when
 * it was loaded.
 */
#include "engine/audio/AudioServer.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/Playback.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

namespace ff {

namespace {
constexpr int BUFFER_FRAMES = 1024;
}

AudioServer& AudioServer::get() {
    static AudioServer server;
    return server;
}

bool AudioServer::open() {
    // A failed attempt counts as opened, so the device is not tried again until close() has run.
    if (opened_) return device_;
    opened_ = true;
    taken_.fill(false);
    clear_audio_stream_cache();  // sounds measured while silent hold no samples
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    device_ = subsystem_ && Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) == 0;
    if (device_) {
        Mix_AllocateChannels(CHANNELS);
    } else if (!warned_device_) {
        warned_device_ = true;
        log_warning(cat("无法打开音频设备, 游戏静音运行: ", SDL_GetError()));
    }
    return device_;
}

void AudioServer::close() {
    if (!opened_) return;
    // Walks a copy, since a playback that stops may remove itself from playing_ and would
    // otherwise upset the loop.
    for (Playback* p : std::vector<Playback*>(playing_)) p->stop();
    playing_.clear();
    // The cache drops its chunks while the mixer is still open, before Mix_CloseAudio below.
    clear_audio_stream_cache();
    if (device_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    taken_.fill(false);
    opened_ = device_ = subsystem_ = false;
    // Resetting the flags lets the next opening log its own device and pool warnings.
    warned_device_ = warned_pool_ = false;
}

void AudioServer::reset_buses() {
    buses_.fill(Bus{});
    reapply();
}

const std::array<const char*, 4>& AudioServer::bus_names() {
    // The order matters: a name's index here is its index in buses_, and get_bus_chain_db takes
    // index 0 as the master.
    static const std::array<const char*, 4> names = {"Master", "Music", "SFX", "Ambience"};
    return names;
}

bool AudioServer::has_bus(const String& bus) {
    const auto& n = bus_names();
    return std::any_of(n.begin(), n.end(), [&](const char* b) { return bus == b; });
}

int AudioServer::bus_index(const String& bus) const {
    const auto& n = bus_names();
    for (size_t i = 0; i < n.size(); ++i)
        if (bus == n[i]) return int(i);
    return -1;
}

AudioServer::Bus* AudioServer::find_bus(const String& bus) {
    const int i = bus_index(bus);
    if (i >= 0) return &buses_[size_t(i)];
    log_warning(cat("没有这个音频总线: ", bus));
    return nullptr;
}

void AudioServer::set_bus_volume_db(const String& bus, double db) {
    if (Bus* b = find_bus(bus)) b->volume_db = db;
    reapply();
}

double AudioServer::get_bus_volume_db(const String& bus) const {
    const int i = bus_index(bus);
    return i < 0 ? 0.0 : buses_[size_t(i)].volume_db;
}

void AudioServer::set_bus_mute(const String& bus, bool mute) {
    if (Bus* b = find_bus(bus)) b->mute = mute;
    reapply();
}

bool AudioServer::is_bus_mute(const String& bus) const {
    const int i = bus_index(bus);
    return i >= 0 && buses_[size_t(i)].mute;
}

// With Master at -6 dB and Music at -4 dB, Music gives -10. Asking for Master gives -6, as the
// test for i > 0 keeps it from being added twice, and an unknown bus gives -6 as well. A muted
// master silences every bus.
double AudioServer::get_bus_chain_db(const String& bus) const {
    const Bus& master = buses_[0];
    const int i = bus_index(bus);
    const bool mute = master.mute || (i > 0 && buses_[size_t(i)].mute);
    if (mute) return -std::numeric_limits<double>::infinity();
    return master.volume_db + (i > 0 ? buses_[size_t(i)].volume_db : 0.0);
}

// Hands out the lowest free slot. The caller must give it back through release_channel, or it
// stays taken until the server is closed or opened again.
int AudioServer::acquire_channel() {
    for (int c = 0; c < CHANNELS; ++c) {
        if (taken_[size_t(c)]) continue;
        taken_[size_t(c)] = true;
        return c;
    }
    if (!warned_pool_) {
        warned_pool_ = true;
        log_warning(cat("混音通道已用完 (", CHANNELS, " 个), 新的声音被丢弃"));
    }
    return -1;
}

void AudioServer::release_channel(int channel) {
    // Out of range channels are ignored, so the -1 of a failed acquire may be passed in.
    if (channel < 0 || channel >= CHANNELS) return;
    taken_[size_t(channel)] = false;
}

int AudioServer::channels_in_use() const { return int(std::count(taken_.begin(), taken_.end(), true)); }

void AudioServer::add_playback(Playback* p) {
    // Listed at most once, so one remove_playback is enough to drop it and reapply() reaches it
    // once.
    if (std::find(playing_.begin(), playing_.end(), p) == playing_.end()) playing_.push_back(p);
}

void AudioServer::remove_playback(Playback* p) { std::erase(playing_, p); }

void AudioServer::reapply() {
    for (Playback* p : playing_) p->apply_gain();
}

}  // namespace ff

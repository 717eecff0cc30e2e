// AudioServer: the mixer device, the buses and the pool of mixer channels.
// One per process. When the device will not open the game runs silent: the
// pool, the buses and every player's clock work exactly as if it played, so
// what a player reports never depends on the sound card.
#pragma once

#include "engine/core/Variant.h"

#include <array>
#include <vector>

namespace ff {

class Playback;

class AudioServer {
public:
    static constexpr int CHANNELS = 64;
    static constexpr int FREQUENCY = 44100;

    static AudioServer& get();

    // Opens the device (and SDL's audio subsystem); false when it runs silent.
    bool open();
    // Stops every channel, frees the cached sounds and closes the device.
    void close();
    bool is_open() const { return opened_; }      // open() was called and not closed
    bool has_device() const { return device_; }  // a real mixer device is open
    // Buses back to 0 dB and unmuted; for tests.
    void reset_buses();

    // "Master", "Music", "SFX", "Ambience".
    static const std::array<const char*, 4>& bus_names();
    static bool has_bus(const String& bus);
    // An unknown bus is logged once and left alone.
    void set_bus_volume_db(const String& bus, double db);
    double get_bus_volume_db(const String& bus) const;
    void set_bus_mute(const String& bus, bool mute);
    bool is_bus_mute(const String& bus) const;
    // The bus's level plus the master's, in dB; muted gives -infinity. An
    // unknown bus counts as the master alone.
    double get_bus_chain_db(const String& bus) const;

    // A free channel, or -1 when all are taken (logged once per opening).
    int acquire_channel();
    void release_channel(int channel);
    int channels_in_use() const;

    // Playbacks holding a channel, so a change of a bus reaches them at once.
    void add_playback(Playback* p);
    void remove_playback(Playback* p);

private:
    struct Bus {
        double volume_db = 0;
        bool mute = false;
    };
    AudioServer() = default;
    int bus_index(const String& bus) const;  // -1 when unknown
    Bus* find_bus(const String& bus);         // logged when unknown
    void reapply();

    std::array<Bus, 4> buses_{};
    std::array<bool, CHANNELS> taken_{};
    std::vector<Playback*> playing_;
    bool opened_ = false;
    bool device_ = false;
    bool subsystem_ = false;
    bool warned_device_ = false;
    bool warned_pool_ = false;
};

}  // namespace ff

// Animation: a resource of keyed tracks, shared by the players that use it
// (std::shared_ptr). Track paths are relative to the player's root node.
#pragma once

#include "engine/core/Variant.h"
#include "engine/scene/Easing.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ff {

class Animation {
public:
    enum TrackType { TYPE_VALUE, TYPE_METHOD, TYPE_SOUND };
    // Continuous tracks set their blended value every frame; discrete ones set
    // a key's value once, as the playhead passes it.
    enum UpdateMode { UPDATE_CONTINUOUS, UPDATE_DISCRETE };

    struct ValueKey {
        double time;
        Variant value;
        Transition transition;  // towards the next key
    };
    struct MethodKey {
        double time;
        String method;
        Array args;
    };
    struct SoundKey {
        double time;
        uint32_t event_id;
    };
    struct Track {
        TrackType type;
        String path;      // the target node
        String property;  // value tracks
        UpdateMode update = UPDATE_CONTINUOUS;
        std::vector<ValueKey> values;
        std::vector<MethodKey> methods;
        std::vector<SoundKey> sounds;

        size_t key_count() const;
        double key_time(size_t key) const;
    };

    double length = 1.0;
    bool loop = false;
    double step = 0.1;  // the key grid the animation was made on

    // Each returns the new track's index. Keys are kept in time order; a key
    // at the same time as others goes after them.
    int add_value_track(String path, String property, UpdateMode update = UPDATE_CONTINUOUS);
    int add_method_track(String path);
    int add_sound_track(String path);
    void insert_value_key(int track, double time, Variant value, Transition transition = {});
    void insert_method_key(int track, double time, String method, Array args = Array());
    void insert_sound_key(int track, double time, uint32_t event_id);

    int get_track_count() const { return int(tracks_.size()); }
    const Track& get_track(int track) const { return tracks_[size_t(track)]; }

    // A value track's value at `time`: held before the first key and after
    // the last; between keys blended (continuous, values that blend) or the
    // earlier key's. Nil for a track without keys.
    Variant value_at(int track, double time) const;

private:
    Track* checked(int track, TrackType type);

    std::vector<Track> tracks_;
};
using AnimationRef = std::shared_ptr<Animation>;

}  // namespace ff

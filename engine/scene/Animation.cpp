/*
 * Stores keyed tracks and works out what a value track holds at a given time. The inserts keep
 * each track's keys sorted by time, and value_at() needs that order for its binary search. Tracks
 * are only appended, so the index an add call returns stays good, while a key's index shifts when
 * an earlier key is inserted.
 */
#include "engine/scene/Animation.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ff {
namespace {

template <class K>
void insert_sorted(std::vector<K>& keys, K key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time, [](double t, const K& k) { return t < k.time; });
    keys.insert(at, std::move(key));
}

}  // namespace

size_t Animation::Track::key_count() const {
    switch (type) {
        case TYPE_VALUE: return values.size();
        case TYPE_METHOD: return methods.size();
        case TYPE_SOUND: return sounds.size();
    }
    return 0;
}

// The index is not checked: callers keep it below key_count().
double Animation::Track::key_time(size_t key) const {
    switch (type) {
        case TYPE_VALUE: return values[key].time;
        case TYPE_METHOD: return methods[key].time;
        case TYPE_SOUND: return sounds[key].time;
    }
    return 0;
}

int Animation::add_value_track(String path, String property, UpdateMode update) {
    Track t{TYPE_VALUE, std::move(path), std::move(property), update, {}, {}, {}};
    tracks_.push_back(std::move(t));
    return int(tracks_.size()) - 1;
}

int Animation::add_method_track(String path) {
    tracks_.push_back(Track{TYPE_METHOD, std::move(path), {}, UPDATE_DISCRETE, {}, {}, {}});
    return int(tracks_.size()) - 1;
}

int Animation::add_sound_track(String path) {
    tracks_.push_back(Track{TYPE_SOUND, std::move(path), {}, UPDATE_DISCRETE, {}, {}, {}});
    return int(tracks_.size()) - 1;
}

// The pointer leads into tracks_ and may dangle once another track is added, so the insert calls
// use it at once.
Animation::Track* Animation::checked(int track, TrackType type) {
    if (track < 0 || track >= int(tracks_.size()) || tracks_[size_t(track)].type != type) {
        log_error(cat("动画没有这种类型的轨道 ", track, ", 关键帧未加入"));
        return nullptr;
    }
    return &tracks_[size_t(track)];
}

void Animation::insert_value_key(int track, double time, Variant value, Transition transition) {
    if (Track* t = checked(track, TYPE_VALUE)) insert_sorted(t->values, ValueKey{time, std::move(value), transition});
}

void Animation::insert_method_key(int track, double time, String method, Array args) {
    if (Track* t = checked(track, TYPE_METHOD)) insert_sorted(t->methods, MethodKey{time, std::move(method), std::move(args)});
}

void Animation::insert_sound_key(int track, double time, uint32_t event_id) {
    if (Track* t = checked(track, TYPE_SOUND)) insert_sorted(t->sounds, SoundKey{time, event_id});
}

Variant Animation::value_at(int track, double time) const {
    if (track < 0 || track >= int(tracks_.size())) return {};
    const Track& t = tracks_[size_t(track)];
    const auto& keys = t.values;
    // Method and sound tracks have no value keys, so they give nil here too.
    if (keys.empty()) return {};
    // Finds the first key later than `time`. With two keys at 1.0, the blend before 1.0 heads for
    // the first of them, and from 1.0 on the second one counts.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double x, const ValueKey& k) { return x < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const ValueKey& a = *(next - 1);
    if (t.update == UPDATE_DISCRETE || !is_interpolable(a.value, next->value)) return a.value;
    const double span = next->time - a.time;
    // Keys at 2 and 4 with time 3 give 0.5, which the earlier key's transition shapes before the
    // blend.
    const double w = span > 0 ? ease((time - a.time) / span, a.transition) : 1.0;
    return interpolate(a.value, next->value, w);
}

}  // namespace ff

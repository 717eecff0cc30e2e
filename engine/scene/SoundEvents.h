// Where animations send their sound events. The audio layer installs a sink;
// the scene code only posts ids, so it needs to know nothing of audio.
#pragma once

#include <cstdint>

namespace ff {

class Object;

class SoundEventSink {
public:
    SoundEventSink() = default;
    // A sink going away takes itself out, so no post reaches a dead one.
    virtual ~SoundEventSink();
    SoundEventSink(const SoundEventSink&) = delete;
    SoundEventSink& operator=(const SoundEventSink&) = delete;

    // `target` is the node the event belongs to (its place, its voice).
    virtual void post_event(uint32_t id, Object* target) = 0;
};

// Not owned. nullptr takes the sink out.
void set_sound_event_sink(SoundEventSink* sink);
SoundEventSink* get_sound_event_sink();

// To the installed sink; with none, the first post is logged and all are dropped.
void post_sound_event(uint32_t id, Object* target);

}  // namespace ff

/*
 * Keeps one global sink pointer and forwards posted events to it; while it is null, events are
 * dropped, with one warning per sink change.
 */
#include "engine/scene/SoundEvents.h"

#include "engine/core/Log.h"

namespace ff {
namespace {
SoundEventSink* g_sink = nullptr;
bool g_warned = false;
}  // namespace

SoundEventSink::~SoundEventSink() {
    // A sink already replaced must not take out its successor.
    if (g_sink == this) set_sound_event_sink(nullptr);
}

void set_sound_event_sink(SoundEventSink* sink) {
    g_sink = sink;
    g_warned = false;
}

SoundEventSink* get_sound_event_sink() { return g_sink; }

void post_sound_event(uint32_t id, Object* target) {
    if (g_sink) {
        g_sink->post_event(id, target);
        return;
    }
    if (!g_warned) {
        g_warned = true;
        log_warning(cat("没有安装声音事件接收器, 声音事件 ", id, " 被丢弃 (之后的也一样)"));
    }
}

}  // namespace ff

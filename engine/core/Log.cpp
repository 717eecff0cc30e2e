/*
 * Filters log lines by a global level, prints them to stderr and hands them to the innermost live
 * LogCapture. Captures form a stack through previous_, so they must be destroyed in reverse order
 * of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ff {
namespace {

LogLevel initial_level() {
    const char* env = std::getenv("FEATHERFRONT_LOG");
    if (env && std::strcmp(env, "debug") == 0) return LogLevel::Debug;
    return LogLevel::Info;
}

LogLevel g_level = initial_level();
LogCapture* g_capture = nullptr;

const char* level_tag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void set_log_level(LogLevel level) { g_level = level; }
LogLevel get_log_level() { return g_level; }

void log(LogLevel level, std::string_view text) {
    // Recording comes before the level check, so a capture also receives Debug lines that the
    // current level keeps off stderr.
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(text)});
        if (g_capture->quiet_) return;
    }
    if (level < g_level) return;
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", level_tag(level), int(text.size()), text.data());
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet), previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::contains(std::string_view needle) const { return count(needle) > 0; }

// Counts matching lines, not occurrences: a line holding the needle twice adds one, and an empty
// needle matches every line.
int LogCapture::count(std::string_view needle) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace ff

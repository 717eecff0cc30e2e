/*
 * Answers time queries through one swappable pointer: local_datetime() and ticks_msec() ask
 * whichever clock g_clock points at, the system one at start. ScopedClock saves that pointer and
 * puts it back, so nested scopes must end in reverse order, and the clock passed in must outlive
 * its scope.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

namespace ff {
namespace {

class SystemClock final : public Clock {
public:
    LocalDateTime local_now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        // tm counts years from 1900 and months from 0; a negative tm_isdst, meaning unknown, reads
        // as false.
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min,
                tm.tm_sec, tm.tm_isdst > 0};
    }
    int64_t msec_since_start() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

const SystemClock g_system;
const Clock* g_clock = &g_system;

}  // namespace

Dictionary to_dictionary(const LocalDateTime& t) {
    return Dictionary{{"year", t.year},     {"month", t.month},   {"day", t.day},       {"weekday", t.weekday},
                      {"hour", t.hour},     {"minute", t.minute}, {"second", t.second}, {"dst", t.dst}};
}

LocalDateTime local_datetime() { return g_clock->local_now(); }
int64_t ticks_msec() { return g_clock->msec_since_start(); }

ScopedClock::ScopedClock(const Clock& clock) : previous_(g_clock) { g_clock = &clock; }
ScopedClock::~ScopedClock() { g_clock = previous_; }

}  // namespace ff

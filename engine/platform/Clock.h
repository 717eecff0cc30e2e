// The wall clock and the run clock. Everything that asks the time goes
// through the installed Clock, so tests can set the date and the milliseconds.
#pragma once

#include "engine/core/Variant.h"

#include <cstdint>

namespace ff {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    int hour = 0, minute = 0, second = 0;
    bool dst = false;

    bool operator==(const LocalDateTime&) const = default;
};

// {"year", "month", "day", "weekday", "hour", "minute", "second", "dst"}, ints and a bool.
Dictionary to_dictionary(const LocalDateTime& t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime local_now() const = 0;
    virtual int64_t msec_since_start() const = 0;
};

// What the installed clock says (the system clock unless a test put one in).
LocalDateTime local_datetime();
int64_t ticks_msec();

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    LocalDateTime now;
    int64_t msec = 0;

    LocalDateTime local_now() const override { return now; }
    int64_t msec_since_start() const override { return msec; }
};

// Installs a clock while alive; the previous one comes back after.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace ff

#pragma once

#include "engine/services/Clock.h"

namespace tevik {

// A clock that stands still until told otherwise; tests and scripts move it by hand.
class SettableClock final : public Clock {
public:
    explicit SettableClock(DateTime now = DateTime::FromCalendar(2026, 1, 1, 12, 0, 0))
        : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AdvanceMinutes(double minutes) { now_ = now_.AddMinutes(minutes); }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

} // namespace tevik

#pragma once

#include "engine/time/DateTime.h"

namespace tevik {

// The local wall clock. Everything that asks "what time is it" goes through this.
class Clock {
public:
    virtual ~Clock() = default;
    // The current local time, kind Local.
    virtual DateTime Now() const = 0;
};

} // namespace tevik

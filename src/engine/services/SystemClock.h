#pragma once

#include "engine/services/Clock.h"

namespace tevik {

// The operating system's clock in the user's time zone.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

} // namespace tevik

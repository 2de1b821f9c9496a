#pragma once

#include <cstdint>

namespace tevik {

// The event groups of the earlier event list, which grouped by kind rather than by value range.
enum class eventType : std::int32_t {
    KillingTime = 0,
    SelfCare = 1,
    OutShopping = 2,
    OnlineShopping = 3,
    News = 4,
};

} // namespace tevik

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace tevik {

// One to-do record as the list file stores it, member for member. A plain stand-in until the
// list's own record class takes its place.
struct ActionRecordData {
    std::int32_t actualAction = 0;
    std::optional<std::string> finishTimeString;
    std::optional<std::string> actionDisplayName;
    DateTime finishTime;
    bool AddictionAction = false;

    // Time points compare by ticks alone, so the kind is compared here explicitly.
    friend bool operator==(const ActionRecordData& a, const ActionRecordData& b) {
        return a.actualAction == b.actualAction && a.finishTimeString == b.finishTimeString &&
               a.actionDisplayName == b.actionDisplayName && a.finishTime == b.finishTime &&
               a.finishTime.Kind() == b.finishTime.Kind() && a.AddictionAction == b.AddictionAction;
    }
};

} // namespace tevik

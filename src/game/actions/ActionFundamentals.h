#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "game/actions/Actions.h"

namespace tevik {

// One entry of the action menu: the action its button schedules. The two time fields are kept
// with the entry but nothing reads them.
struct ActionFundamentals {
    Actions action{};
    std::string finishTimeString;
    DateTime finishTime;
};

} // namespace tevik

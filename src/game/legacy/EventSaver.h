#pragma once

#include "engine/runtime/Asset.h"
#include "game/legacy/EventTimes.h"

#include <vector>

namespace tevik {

// The earlier event list, shared like the current to-do list for the life of the application.
class EventSaver : public Asset {
public:
    std::vector<EventTimes> timesList;
};

} // namespace tevik

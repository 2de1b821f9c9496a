#pragma once

#include "game/legacy/eventType.h"

#include <string>

namespace tevik {

// One kind of event of the earlier event list and how long it lasts.
struct EventClass {
    tevik::eventType eventType{};
    std::string eventName;
    int seconds = 0;
    int minutes = 0;
};

} // namespace tevik

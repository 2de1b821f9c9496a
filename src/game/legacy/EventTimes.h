#pragma once

#include "engine/time/DateTime.h"
#include "game/legacy/eventType.h"

#include <string>

namespace tevik {

class GameObject;

// One scheduled event of the earlier event list.
struct EventTimes {
    tevik::eventType eventType{};
    // The slot object that shows the event; not owned.
    GameObject* display = nullptr;
    bool finished = false;
    std::string eventName;
    std::string finishTimeString;
    DateTime finishTime;
    int seconds = 0;
    int minutes = 0;
};

} // namespace tevik

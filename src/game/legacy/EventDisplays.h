#pragma once

#include "engine/scene/Component.h"
#include "game/legacy/EventSaver.h"
#include "game/screens/SlotPictures.h"

#include <memory>

namespace tevik {

// One slot of the earlier event list: shows the entry at `order`, or free time past the end.
class EventDisplays : public Component {
public:
    std::shared_ptr<EventSaver> eventSaver;
    int order = 0;
    SlotPictures pictures;

    void ReadFields(FieldReader& fields) override;

    // Both redraw the slot; the list once had a knowledge view that drew the same way.
    void GetOrderForToDo();
    void GetOrderForKnowledge();

private:
    void Refresh();
};

} // namespace tevik

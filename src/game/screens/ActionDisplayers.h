#pragma once

#include "engine/scene/Component.h"
#include "game/screens/SlotPictures.h"
#include "game/screens/SlotView.h"
#include "game/todolist/ToDoList.h"

#include <memory>
#include <optional>

namespace tevik {

// One slot of the to-do list on screen: the record at `order` with its name, finish time and
// the look of its group, or free time when the list is shorter.
class ActionDisplayers : public Component {
public:
    std::shared_ptr<ToDoList> eventSaver;
    // Index of the record this slot shows; 0 is the top slot.
    int order = 0;
    SlotPictures pictures;

    void ReadFields(FieldReader& fields) override;

    // Redraws the slot from the list.
    void GetOrderForToDo();

private:
    // The record this slot shows, or nullptr when it shows free time.
    const ActionHolder* Record() const;

    // The slot's widgets, found at the first redraw.
    std::optional<SlotView> view_;
};

} // namespace tevik

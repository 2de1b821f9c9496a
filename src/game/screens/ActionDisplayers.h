#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Placeholder until the screens arrive: the to-do controller already calls it on every refresh.
class ActionDisplayers : public Component {
public:
    // Shows the record of the list that belongs to this slot.
    void GetOrderForToDo();
};

} // namespace tevik

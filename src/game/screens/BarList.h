#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Placeholder until the screens arrive: the to-do controller already calls it on every refresh.
class BarList : public Component {
public:
    // Redraws the status bars from the character's state.
    void UpdateBar();
};

} // namespace tevik

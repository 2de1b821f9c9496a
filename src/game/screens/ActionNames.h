#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Placeholder until the screens arrive: the to-do controller already calls it on every refresh.
class ActionNames : public Component {
public:
    // Rewrites every record's display name in the current language.
    void GetActionNames();
};

} // namespace tevik

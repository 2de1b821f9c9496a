#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// The main screen's always-present controls, and the owner of the process-wide language flag
// that every text and picture choice reads at the moment of use.
class StableButtons : public Component {
public:
    // 1 selects Turkish, any other value English. Starts at 1 and is set from the system
    // language each time a StableButtons is created.
    static inline int language = 1;
};

} // namespace tevik

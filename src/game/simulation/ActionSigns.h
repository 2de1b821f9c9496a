#pragma once

namespace tevik {

// The four marks an action's pop-up shows: -1 falling, 0 untouched, 1 rising, for energy,
// physical health, mental health and knowledge.
struct ActionSigns {
    int energy = 0;
    int physicalHealth = 0;
    int mentalHealth = 0;
    int knowledge = 0;
};

} // namespace tevik

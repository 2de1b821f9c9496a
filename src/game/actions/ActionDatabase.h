#pragma once

#include <vector>

#include "engine/runtime/Asset.h"
#include "game/actions/ActionFundamentals.h"

namespace tevik {

// The menu's catalogue of actions. Kept as data for the menu's authors; the game does not read
// it while running.
class ActionDatabase : public Asset {
public:
    std::vector<ActionFundamentals> actions;
};

} // namespace tevik

#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/actions/Actions.h"

namespace tevik {

// One scheduled action of the to-do list: what the character does and when it completes.
// Plain data, saved field by field in this order; a fresh record is all zero, absent or false.
struct ActionHolder {
    Actions actualAction{};
    // Written when the record is timed; saved but never read back by the game.
    std::optional<std::string> finishTimeString;
    // The list's display name, rewritten from the current language on every screen refresh.
    std::optional<std::string> actionDisplayName;
    DateTime finishTime;
    // Inserted by an addiction; the player cannot remove it.
    bool AddictionAction = false;
};

} // namespace tevik

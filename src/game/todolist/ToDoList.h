#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Asset.h"
#include "game/todolist/ActionList.h"

namespace tevik {

// The player's plan, shared by every screen for the life of the application. Element 0 is the
// action in progress. A new game, a restart, an erase or a load stores a new list object here
// rather than clearing the old one, so nothing may hold on to the inner list across those.
class ToDoList : public Asset {
public:
    std::shared_ptr<ActionList> actions = std::make_shared<ActionList>();
};

} // namespace tevik

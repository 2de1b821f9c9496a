/*
 * Passes the `action` of a menu entry to the wired controller, whose one-argument AddToList
 * schedules it for the player.
 */
#include "game/todolist/ActionCaller.h"

#include "engine/scene/FieldReader.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

void ActionCaller::ReadFields(FieldReader& fields) {
    fields.Ref("manager", manager);
}

void ActionCaller::AddSelectedAction(const ActionFundamentals& _action) {
    manager->AddToList(_action.action);
}

} // namespace tevik

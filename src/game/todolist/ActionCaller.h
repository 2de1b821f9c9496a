#pragma once

#include "engine/scene/Component.h"
#include "game/actions/ActionFundamentals.h"

namespace tevik {

class ToDoManager;

// Sits on a button of the action menu and schedules that button's action.
class ActionCaller : public Component {
public:
    ToDoManager* manager = nullptr;

    void ReadFields(FieldReader& fields) override;
    // Adds the entry's action to the list as a player addition.
    void AddSelectedAction(const ActionFundamentals& _action);
};

} // namespace tevik

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/todolist/ToDoList.h"

namespace tevik {

class GameObject;
class ToDoManager;

// A developer's tool that moves finish times so the clock can be tried out without waiting.
// It reads a whole number of seconds from the text box on its parent object.
class InputActionEditor : public Component {
public:
    ToDoManager* manager = nullptr;
    std::shared_ptr<ToDoList> doList;
    // The developer panel the editor sits on; shown only in developer mode.
    GameObject* developerPanel = nullptr;

    void ReadFields(FieldReader& fields) override;
    // Shows the developer panel only when the game runs in developer mode.
    void Awake() override;

    // Moves the finish time of the action in progress to now plus the typed seconds.
    void EditActionDateTime();
    // Moves every finish time to now plus the typed seconds, then re-plans and saves.
    void EditAllActionDateTimes();

private:
    // The text of the input field; empty when there is none.
    std::string InputText() const;
    // Sets one record to finish `seconds` from now and logs the new time.
    void MoveFinishTime(ActionHolder& record, int seconds);
};

// The whole number a text holds, allowing surrounding blanks; nothing for any other text.
std::optional<int> ParseWholeNumber(const std::string& text);

} // namespace tevik

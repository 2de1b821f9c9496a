/*
 * Turns typed seconds into finish times counted from the current clock, for the head record or for
 * the whole list. Both edits take the text from InputText, parse it with ParseWholeNumber and pass
 * records to MoveFinishTime. The controller then refreshes the screen, and the edit of all records
 * also replaces the notification and saves.
 */
#include "game/todolist/InputActionEditor.h"

#include <charconv>

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/InputField.h"
#include "game/todolist/PhoneCulture.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

std::optional<int> ParseWholeNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over: " +90 "
    // gives 90.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Stopping before the end rejects text such as "12a"; a number too large for int sets the
    // error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void InputActionEditor::ReadFields(FieldReader& fields) {
    fields.Ref("manager", manager);
    fields.Asset("doList", doList);
    if (!doList) fields.Fail("doList", "the editor needs the shared list");
    fields.Ref("developerPanel", developerPanel);
}

void InputActionEditor::Awake() {
    if (developerPanel) developerPanel->SetActive(Engine().DeveloperMode());
}

std::string InputActionEditor::InputText() const {
    const GameObject* parent = Owner().Parent();
    const InputField* field = parent ? parent->GetComponent<InputField>() : nullptr;
    return field ? field->text : std::string();
}

void InputActionEditor::MoveFinishTime(ActionHolder& record, int seconds) {
    const Services& platform = Engine().Platform();
    record.finishTime = platform.clock.Now().AddSeconds(seconds);
    platform.log.Line(record.finishTime.ToString(PhoneCulture(platform.language)));
}

void InputActionEditor::EditActionDateTime() {
    const auto seconds = ParseWholeNumber(InputText());
    ActionList& list = *doList->actions;
    if (!seconds || list.empty() || !list.front()) return;
    MoveFinishTime(*list.front(), *seconds);
    manager->UpdateToDoListVisually();
}

void InputActionEditor::EditAllActionDateTimes() {
    const std::string text = InputText();
    // Empty text moves nothing but still reaches the notification and the save below, while text
    // that is no whole number returns before both.
    if (!text.empty()) {
        const auto seconds = ParseWholeNumber(text);
        if (!seconds) return;
        for (const auto& record : *doList->actions) {
            if (!record) continue;
            MoveFinishTime(*record, *seconds);
            manager->UpdateToDoListVisually();
        }
    }
    manager->CallingNotification();
    manager->Save();
}

} // namespace tevik

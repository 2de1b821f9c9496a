/*
 * Makes the to-do components, their button operations and two JSON dumps known to the engine by
 * name. RegisterSchedulingComponents fills both registries. ActionOperation and ArgOperation adapt
 * methods that need an argument: they read it from the wiring when the handler is made, and the
 * handler repeats the call with that value. The dump functions read the shared list and the
 * controller without changing them.
 */
#include <typeinfo>

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/actions/ActionFields.h"
#include "game/todolist/ActionCaller.h"
#include "game/todolist/InputActionEditor.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

using nlohmann::json;

// A button operation of T that takes the action named by the wiring's "arg".
template <class T, class Call>
void ActionOperation(ComponentRegistry& registry, const std::string& type, const std::string& name,
                     Call call) {
    // The outer lambda reads the action once and returns the handler. The handler owns copies of
    // `call` and `action` but refers to the target, so the target must outlive it.
    registry.Operation<T>(type, name, [call](T& target, FieldReader& wiring) -> Button::Handler {
        Actions action{};
        ReadAction(wiring, "arg", action);
        return [&target, call, action] { call(target, action); };
    });
}

// A button operation of ToDoManager that takes the wiring's "arg": a whole number or true/false.
template <class Arg>
void ArgOperation(ComponentRegistry& registry, const std::string& name,
                  void (ToDoManager::*op)(Arg)) {
    // Arg is deduced from the method pointer, int for SleepXHours and bool for Day1, which also
    // decides the type that is read from "arg".
    registry.Operation<ToDoManager>(
        "ToDoManager", name, [op](ToDoManager& target, FieldReader& wiring) -> Button::Handler {
            Arg value{};
            wiring.Read("arg", value);
            return [&target, op, value] { (target.*op)(value); };
        });
}

// A time point as dumps show it: ticks, kind and the time of day.
json TimeJson(DateTime time) {
    // The culture is fixed to English, so the text does not depend on the phone's language. It
    // leaves out the date, which the ticks still carry.
    return {{"ticks", time.Ticks()},
            {"kind", static_cast<int>(time.Kind())},
            {"text", time.Format("HH:mm:ss", Culture::English)}};
}

// An absent text shows as null, as it is saved.
json TextJson(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

// One record with its five fields; an absent record shows as null.
json RecordJson(const std::shared_ptr<ActionHolder>& record) {
    // The null keeps its place in the array, so positions in the dump match positions in the list.
    if (!record) return nullptr;
    return {{"actualAction", ActionName(record->actualAction)},
            {"finishTimeString", TextJson(record->finishTimeString)},
            {"actionDisplayName", TextJson(record->actionDisplayName)},
            {"finishTime", TimeJson(record->finishTime)},
            {"AddictionAction", record->AddictionAction}};
}

// Every record of the shared list, in order.
json ListJson(Runtime& engine, const std::string&) {
    const auto slot =
        engine.AssetSlot("ToDoList", typeid(ToDoList), [] { return std::make_shared<ToDoList>(); });
    const auto& list = *std::static_pointer_cast<ToDoList>(slot)->actions;
    json records = json::array();
    for (const auto& record : list)
        records.push_back(RecordJson(record));
    return records;
}

// The controller's timestamps and plain settings, or null off the main screen.
json ControllerJson(Runtime& engine, const std::string&) {
    const ToDoManager* manager = engine.FindComponent<ToDoManager>();
    if (!manager) return nullptr;
    json addicted = json::array();
    for (Actions action : manager->AddictedActions)
        addicted.push_back(ActionName(action));
    // Actions are written by name and times through TimeJson. CurrentItem is a pointer to a scene
    // object, so its path stands for it, or null when there is none.
    return {
        {"lastEventTime", TimeJson(manager->lastEventTime)},
        {"adWatchedTime", TimeJson(manager->adWatchedTime)},
        {"specialAdTimes", TimeJson(manager->specialAdTimes)},
        {"InfoCooldown", TimeJson(manager->InfoCooldown)},
        {"SpecialActionCooldown", TimeJson(manager->SpecialActionCooldown)},
        {"actionMinutes", manager->actionMinutes},
        {"AddictedActions", addicted},
        {"AdActive", manager->AdActive},
        {"adAppearMinutes", manager->adAppearMinutes},
        {"randomAnimCooldown", manager->randomAnimCooldown},
        {"minAnimCooldown", manager->minAnimCooldown},
        {"maxAnimCooldown", manager->maxAnimCooldown},
        {"CurrentItem", manager->CurrentItem ? json(manager->CurrentItem->Path()) : json(nullptr)}};
}

} // namespace

// Components of the to-do list, its controller and the menu's action buttons.
void RegisterSchedulingComponents(ComponentRegistry& components, DumpRegistry& dumps) {
    components.Register<ToDoManager>("ToDoManager");
    components.Register<ActionCaller>("ActionCaller");
    components.Register<InputActionEditor>("InputActionEditor");

    // AddToList is overloaded, so its bare address would not tell the template which one is meant.
    // The lambda picks the one-argument version, the player's addition.
    ActionOperation<ToDoManager>(
        components, "ToDoManager", "AddToList",
        [](ToDoManager& manager, Actions action) { manager.AddToList(action); });
    ArgOperation(components, "RemoveFromList", &ToDoManager::RemoveFromList);
    // The number belongs to the button's wiring: with "arg" 8, each press calls SleepXHours(8),
    // which appends eight sleeping actions.
    ArgOperation(components, "SleepXHours", &ToDoManager::SleepXHours);
    // Operations without an argument are registered directly by method pointer and need no
    // adapter.
    components.Operation<ToDoManager>("ToDoManager", "AdTimeReset", &ToDoManager::AdTimeReset);
    components.Operation<ToDoManager>("ToDoManager", "SmokingQuestion",
                                      &ToDoManager::SmokingQuestion);
    components.Operation<ToDoManager>("ToDoManager", "Restart", &ToDoManager::Restart);
    ArgOperation(components, "Day1", &ToDoManager::Day1);
    ArgOperation(components, "Day2", &ToDoManager::Day2);
    ArgOperation(components, "Day3", &ToDoManager::Day3);
    ActionOperation<ActionCaller>(components, "ActionCaller", "AddSelectedAction",
                                  [](ActionCaller& caller, Actions action) {
                                      // Only the action is filled in; AddSelectedAction reads no
                                      // other field of the entry.
                                      caller.AddSelectedAction(ActionFundamentals{action, {}, {}});
                                  });
    components.Operation<InputActionEditor>("InputActionEditor", "EditActionDateTime",
                                            &InputActionEditor::EditActionDateTime);
    components.Operation<InputActionEditor>("InputActionEditor", "EditAllActionDateTimes",
                                            &InputActionEditor::EditAllActionDateTimes);

    // Both functions get the runtime as a parameter and find their data when called, so nothing
    // has to be captured here.
    dumps.Add("list", ListJson);
    dumps.Add("controller", ControllerJson);
}

} // namespace tevik

/*
 * Turns the JSON text of a balance routine into a Plan. Load reads the file and passes its text to
 * Parse, which checks the top-level fields and then fills the plan from them. PlanActions and
 * AddEntry expand the written entries into one flat list of actions. The first fault ends the work
 * with a PlanError, so a caller never receives a half-filled plan.
 */
#include "apps/tools/headless/Plan.h"

#include "game/todolist/ToDoManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tevik {

namespace {

// No plan can keep more queued than the list holds.
constexpr int kListLimit = static_cast<int>(ToDoManager::ListLimit);

// Never returns, so the code after a failed check can rely on what was checked, as AddEntry does
// when it reads *action.
[[noreturn]] void Refuse(const std::string& plan, const std::string& field, const std::string& what) {
    throw PlanError("plan " + plan + ": " + field + ": " + what);
}

// "NAME" or "NAME xN", appended N times.
void AddEntry(const std::string& plan, const std::string& field, const nlohmann::json& entry,
              std::vector<Actions>& actions) {
    if (!entry.is_string()) Refuse(plan, field, "expected action names such as \"kt3Music\"");
    std::istringstream words(entry.get<std::string>());
    std::string name, times;
    // A missing second word leaves `times` empty, which means one action.
    words >> name >> times;
    const auto action = ActionFromName(name);
    if (!action) Refuse(plan, field, "no action is called \"" + name + "\"");
    int count = 1;
    if (!times.empty()) {
        std::size_t used = 0;
        try {
            // "x16" gives stoi the text "16", so count is 16 and used is 2. Without a leading x,
            // or with nothing after it, count becomes 0 and is refused below.
            count = times.size() > 1 && times[0] == 'x' ? std::stoi(times.substr(1), &used) : 0;
        } catch (const std::exception&) {
            // stoi throws when there are no digits or the number does not fit an int; 0 sends both
            // cases to the same refusal.
            count = 0;
        }
        // Adding 1 for the x must give the whole word's length. "x3b" has used 1, and 2 is not 3,
        // so trailing characters are refused.
        if (count < 1 || count > kListLimit || used + 1 != times.size())
            Refuse(plan, field, "\"" + entry.get<std::string>() + "\": a count is written x1 to x36");
    }
    actions.insert(actions.end(), static_cast<std::size_t>(count), *action);
}

// Keeps the written order: ["sc4Sleeping x2", "kt3Music"] gives three actions, the two sleeps
// first. An empty list is refused, so a loaded plan has at least one action to add.
std::vector<Actions> PlanActions(const std::string& plan, const std::string& field,
                                const nlohmann::json& list) {
    if (!list.is_array() || list.empty()) Refuse(plan, field, "expected a non-empty list of actions");
    std::vector<Actions> actions;
    for (const auto& entry : list) AddEntry(plan, field, entry, actions);
    return actions;
}

int Threshold(const std::string& plan, const std::string& field, const nlohmann::json& node,
              int fallback) {
    // Null stands for a field that was left out, because Parse passes a null node as the default
    // of its lookup.
    if (node.is_null()) return fallback;
    // The type is tested first because get<int> throws on a text. A number written 2.0 counts as a
    // float in this library and is refused.
    if (!node.is_number_integer() || node.get<int>() < 1 || node.get<int>() > kListLimit)
        Refuse(plan, field, "expected a whole number from 1 to 36");
    return node.get<int>();
}

bool Flag(const std::string& plan, const nlohmann::json& document, const char* field) {
    // The document is const here, and operator[] on a const object must not be given a missing
    // key, so this test has to come first.
    if (!document.contains(field)) return false;
    if (!document[field].is_boolean()) Refuse(plan, field, "expected true or false");
    return document[field].get<bool>();
}

} // namespace

Plan Plan::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw PlanError("cannot open the plan " + path);
    std::stringstream text;
    text << file.rdbuf();
    const auto slash = path.find_last_of('/');
    // Only the part after the last slash becomes the plan's name: "plans/week.json" is reported as
    // "week.json".
    return Parse(slash == std::string::npos ? path : path.substr(slash + 1), text.str());
}

Plan Plan::Parse(const std::string& name, const std::string& text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw PlanError("plan " + name + ": not JSON: " + error.what());
    }
    // The lookups by key below need an object; a JSON list or a bare number parses without error
    // but stops here.
    if (!document.is_object()) Refuse(name, "", "expected an object");
    // A new top-level field must be added here too, or plans that use it are refused. The check
    // turns a misspelt name into an error instead of a silently used default.
    static const char* const known[] = {"description", "smoker", "mask", "day", "keep", "refill", "fields"};
    for (const auto& [key, value] : document.items())
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            Refuse(name, key, "unknown field");
    Plan plan;
    plan.name = name;
    if (document.contains("description")) {
        if (!document["description"].is_string()) Refuse(name, "description", "expected a text");
        plan.description = document["description"].get<std::string>();
    }
    plan.smoker = Flag(name, document, "smoker");
    plan.mask = Flag(name, document, "mask");
    // The two answers are equal when both fields are present or both are missing, so one test
    // refuses either case.
    if (document.contains("day") == document.contains("refill"))
        Refuse(name, "day", "a plan has either a \"day\" list or a \"refill\" rule");
    if (document.contains("day")) {
        plan.kind = Kind::Day;
        plan.actions = PlanActions(name, "day", document["day"]);
        // Without "keep" the threshold is 2, the same as for a refill without "below".
        plan.threshold = Threshold(name, "keep", document.value("keep", nlohmann::json()), 2);
    } else {
        const auto& refill = document["refill"];
        if (!refill.is_object() || !refill.contains("add"))
            Refuse(name, "refill", "expected {\"below\": N, \"add\": [actions]}");
        plan.kind = Kind::Refill;
        plan.actions = PlanActions(name, "refill.add", refill["add"]);
        plan.threshold = Threshold(name, "refill.below", refill.value("below", nlohmann::json()), 2);
    }
    if (document.contains("fields")) {
        const auto& fields = document["fields"];
        if (!fields.is_array()) Refuse(name, "fields", "expected a list of character fields");
        for (const auto& field : fields) {
            if (!field.is_string()) Refuse(name, "fields", "expected names of character fields");
            // Only the JSON type is checked here; whether the character has such a field is found
            // out when RecordedFields looks the name up.
            plan.fields.push_back(field.get<std::string>());
        }
    }
    return plan;
}

} // namespace tevik

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/actions/Actions.h"

namespace tevik {

// A plan file that cannot be used; the message names the file and the field.
class PlanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A routine for a balance run, read from JSON:
//
//   {"description": "...", "smoker": false, "mask": true,
//    "day": ["sc4Sleeping x16", "sc2EatingFood", ...], "keep": 4}
//   or {"refill": {"below": 2, "add": ["sc2EatingFood", "kt3Music"]}}
//
// "day" is a day's list, added in turn and from the top again: whenever fewer than "keep"
// actions are queued, the next one joins. "refill" adds all of "add" whenever fewer than
// "below" are queued. An entry "NAME xN" stands for N of that action. "smoker" answers the
// difficulty question, "mask" puts the mask on at the start, "fields" chooses the character
// fields of the CSV.
struct Plan {
    enum class Kind { Day, Refill };

    std::string name;
    std::string description;
    bool smoker = false;
    bool mask = false;
    Kind kind = Kind::Day;
    std::vector<Actions> actions;
    // Day: keep at least this many queued; Refill: add the group when fewer are queued.
    int threshold = 2;
    std::vector<std::string> fields;

    // Throws PlanError.
    static Plan Load(const std::string& path);
    static Plan Parse(const std::string& name, const std::string& text);
};

} // namespace tevik

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "apps/tools/headless/Plan.h"
#include "engine/time/DateTime.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

// A count of steps as quarantine days, with the fraction of the day.
inline double DaysOfSteps(int steps) {
    return steps / double(NewAnatolianStats::StepsPerDay);
}

// One completed step of a balance run: when it finished, the action it completed, and the
// chosen fields of the character's record after it (booleans as 0 and 1).
struct SimulationStep {
    int step = 0;
    DateTime finish;
    Actions action = Actions::kt2KillingTime;
    // A view of the step's row in its result's table.
    std::span<const double> values;
    // The quarantine day the step falls in, with its fraction.
    double Day() const { return DaysOfSteps(step); }
};

// How a run ended and after which step; "running" when the days asked for ran out first.
struct SimulationEnding {
    std::string how = "running";
    int step = 0;
    bool Survived() const { return how != "illness" && how != "organ failure"; }
    double Day() const { return DaysOfSteps(step); }
};

// The steps' rows are kept one after another in one table, which the steps view: a result
// moves (the table's storage moves with it) but is not copied, which would leave the copy's
// steps viewing the first one's table.
struct SimulationResult {
    explicit SimulationResult(std::vector<std::string> recorded) : fields(std::move(recorded)) {}
    SimulationResult(SimulationResult&&) = default;
    SimulationResult& operator=(SimulationResult&&) = default;

    std::vector<std::string> fields;
    std::vector<SimulationStep> steps;
    SimulationEnding ending;
    std::vector<double> table;
};

// What every balance run records unless asked otherwise, and what a plot needs.
const std::vector<std::string>& DefaultSimulationFields();
const std::vector<std::string>& PlottedSimulationFields();

// Plays one game of a plan without a window: a new game from the main screen (the tutorial
// read, the question answered as the plan says, the mask put on if it says so), then the plan
// kept in the list through the operation the menu's buttons call, and the clock moved to one
// second after each finish time, one frame a step. Every rule runs as in play; the saves are
// dropped uncaptured, as nothing ever loads them, and the screen is not kept up for the eye.
class Simulation {
public:
    // Throws PlanError for a field the character does not have, SceneError for broken scenes.
    Simulation(const std::string& assetDir, const std::string& language, const Plan& plan,
               std::uint64_t seed, std::vector<std::string> fields);
    ~Simulation();

    // Runs until the game ends or `days` days of steps have passed.
    SimulationResult Run(int days);

private:
    struct Game;
    std::unique_ptr<Game> game_;
};

} // namespace tevik

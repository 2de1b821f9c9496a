// Balance runs: one 45-day game of the careful plan (the scene build included, and the steps
// alone), and the table of 1,000 seeds on every core as `simulate --seeds 1..1000` makes it.

#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "apps/tools/headless/Plan.h"
#include "apps/tools/headless/SimulateCommand.h"
#include "apps/tools/headless/Simulation.h"

namespace tevik {
namespace {

const std::string kPlan = std::string(TEVIK_ASSET_DIR) + "/plans/careful.json";

// Seed 2 lasts the whole quarantine: 2,160 steps.
void FortyFiveDays(benchmark::State& state) {
    const Plan plan = Plan::Load(kPlan);
    for (auto _ : state) {
        Simulation simulation(TEVIK_ASSET_DIR, "en", plan, 2, DefaultSimulationFields());
        const SimulationResult result = simulation.Run(45);
        benchmark::DoNotOptimize(result.steps.size());
    }
}
BENCHMARK(FortyFiveDays)->Unit(benchmark::kMillisecond);

// The screen built and the game begun, with no step: what a run costs before its first step.
void BuildAndBegin(benchmark::State& state) {
    const Plan plan = Plan::Load(kPlan);
    for (auto _ : state) {
        Simulation simulation(TEVIK_ASSET_DIR, "en", plan, 2, DefaultSimulationFields());
        benchmark::DoNotOptimize(simulation.Run(0).steps.size());
    }
}
BENCHMARK(BuildAndBegin)->Unit(benchmark::kMillisecond);

void ThousandSeeds(benchmark::State& state) {
    SimulateCommand command = SimulateCommand::Parse(
        {"--plan", kPlan, "--seeds", "1..1000", "--assets", TEVIK_ASSET_DIR});
    for (auto _ : state) {
        std::ostringstream table;
        command.Run(table);
        benchmark::DoNotOptimize(table.str().size());
    }
}
BENCHMARK(ThousandSeeds)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace tevik

BENCHMARK_MAIN();

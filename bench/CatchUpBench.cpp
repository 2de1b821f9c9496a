// The cost of opening a game after a long absence: every elapsed half hour is one idle pass of
// the character's rules, so a year away is 17,520 passes in the start operation. The quarantine
// ends after 45 days, and the passes go on after it, so 40 days away shows the cost of a pass in
// a game still running. Two logs show how much the diagnostic lines take: one that keeps every
// line, one that drops them.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TempDataFolder.h"
#include "game/GameComponents.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {
namespace {

constexpr int kMainScreen = 1;
constexpr int kPassesPerDay = 48;

// Drops every line: the cost of the rules alone.
class DiscardingLog final : public Log {
public:
    void Line(std::string_view) override {}
};

// One continued game opened long after its last event, on doubles of every service.
template <class LogKind> class Absence {
public:
    Absence() {
        RegisterGameComponents(registry_, dumps_);
        runtime_ = std::make_unique<Runtime>(
            services_, registry_,
            std::vector<std::string>{TEVIK_ASSET_DIR "/scenes/start.json",
                                     TEVIK_ASSET_DIR "/scenes/main.json"});
    }

    // Builds the main screen of a continued game with an empty list and the last event `passes`
    // half hours back, and saves it: the start operation loads the game from its save, and a
    // missing save would start a new game with no catch-up at all.
    void OpenAfter(int passes) {
        preferences_.SetInt("Started", 1);
        SharedList().actions = std::make_shared<ActionList>();
        runtime_->OpenScreen(kMainScreen);
        auto* controller = runtime_->FindComponent<ToDoManager>();
        controller->lastEventTime = clock_.Now().AddMinutes(-30.0 * passes);
        controller->Save();
        runtime_->Suspend();
    }
    // The first frame, which runs the start operation with its catch-up.
    void RunStart() { runtime_->RunFrame(1.0f / 60.0f); }
    LogKind& Lines() { return log_; }

private:
    // The list every screen shares; the previous run left its idle action in it.
    ToDoList& SharedList() {
        auto slot = runtime_->AssetSlot("ToDoList", typeid(ToDoList),
                                        [] { return std::make_shared<ToDoList>(); });
        return *std::static_pointer_cast<ToDoList>(slot);
    }

    SettableClock clock_;
    SeededRandom random_{11};
    LogKind log_;
    MemoryPreferenceStore preferences_;
    TempDataFolder folder_;
    NotificationRecorder notifications_;
    FixedLanguage language_{"en"};
    SilentAudio audio_;
    Services services_{clock_,  random_,        log_,      preferences_,
                       folder_, notifications_, language_, audio_};
    ComponentRegistry registry_;
    DumpRegistry dumps_;
    std::unique_ptr<Runtime> runtime_;
};

// Empties the log between runs and tells how many lines the run wrote.
template <class LogKind> std::size_t ClearLines(LogKind&) {
    return 0;
}
template <> std::size_t ClearLines(CapturedLog& log) {
    const std::size_t written = log.Lines().size();
    log.Clear();
    return written;
}

// The argument is the absence in days.
template <class LogKind> void BM_CatchUp(benchmark::State& state) {
    const int passes = static_cast<int>(state.range(0)) * kPassesPerDay;
    Absence<LogKind> game;
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.OpenAfter(passes);
        ClearLines(game.Lines());
        state.ResumeTiming();
        game.RunStart();
        state.PauseTiming();
        lines = ClearLines(game.Lines());
        state.ResumeTiming();
    }
    state.counters["log_lines"] = static_cast<double>(lines);
    state.counters["per_pass"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * passes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(BM_CatchUp, CapturedLog)->Arg(365)->Arg(40)->Arg(1)->Arg(3650)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CatchUp, DiscardingLog)->Arg(365)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tevik

BENCHMARK_MAIN();

// The cost of opening a game after a long absence: every elapsed half hour is one idle pass of
// the character's rules, so a year away is 17,520 passes in the start operation. The quarantine
// ends after 45 days, and the passes go on after it, so 40 days away shows the cost of a pass in
// a game still running, and ten years show that a pass costs the same however long the absence
// (one day away is the start's fixed cost). Two logs show how much the diagnostic lines take:
// the headless runner's, which keeps the first and last thousand lines, and one that drops them.
// BM_CatchUpFloor is the floor to compare with: a plain loop doing a pass's arithmetic on plain
// fields (the rules of a step, the status evaluation's tests, a draw and the formatted log line),
// with no texts and no screen.

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/BoundedLog.h"
#include "engine/services/DiscardingLog.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TempDataFolder.h"
#include "game/GameComponents.h"
#include "game/todolist/ToDoManager.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tevik {
namespace {

constexpr int kMainScreen = 1;
constexpr int kPassesPerDay = 48;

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
template <> std::size_t ClearLines(BoundedLog& log) {
    return log.TakeLines().size();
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
    state.counters["log_lines_kept"] = static_cast<double>(lines);
    state.counters["per_pass"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * passes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The state a pass works on, as plain numbers and flags.
struct PlainState {
    int days = 0, hunger = 20, energy = 80, energyMax = 100, water = 500, thirst = 5;
    int heart = 200, liver = 200, stomach = 200, kidney = 200, lung = 200, organMax = 200;
    int body = 0, mind = 0, dopamin = 50, serotonin = 50, endorfin = 50, anxiety = 60;
    int insomnia = 20, insomniaMax = 80, melatonin = 10, melatoninMax = 70;
    int counters[8] = {30, 30, 30, 30, 30, 30, 30, 30};
    int infection = 0, killingTime = 0;
    std::uint64_t seed = 11;
    bool thirsty = false, ache = false, happy = false, bored = false, nervous = false;
    bool depressed = false, terrified = false, tired = false, sleepy = false, hungry = false;
    bool shown[16] = {};
};

// One pass on plain fields: killing time, the step's rules, the status tests, one draw.
[[gnu::noinline]] void PlainPass(PlainState& s) {
    s.energy -= 1;
    s.killingTime += 1;
    s.endorfin -= 1;
    s.days += 1;
    s.hunger += 3;
    for (int& counter : s.counters)
        if (counter >= 1) counter -= 1;
    if (s.energy < 0) s.energy = 1;
    if (s.energy > s.energyMax) s.energy = s.energyMax;
    if (s.water >= 11) {
        s.water -= 11;
        if (s.thirst >= 4) s.thirst -= 1;
    } else {
        s.thirst += 1;
    }
    s.thirsty = s.thirst > 10;
    s.body = s.heart + s.liver + s.stomach + s.kidney;
    for (int* organ : {&s.heart, &s.liver, &s.stomach, &s.kidney, &s.lung}) {
        if (*organ < 10) *organ = 10;
        if (*organ > s.organMax) *organ = s.organMax;
        if (*organ < 50) s.energy -= 2;
    }
    s.ache = s.heart < 100 || s.lung < 100;
    s.mind = s.dopamin + s.serotonin + s.endorfin - s.anxiety;
    for (int* level : {&s.dopamin, &s.serotonin, &s.endorfin}) {
        if (*level < 1) *level = 1;
        if (*level >= 56) *level -= 1;
        if (*level <= 14) *level += 1;
    }
    s.happy = s.mind > 100;
    s.bored = s.serotonin < 40;
    if (s.bored) s.anxiety += 1;
    s.nervous = s.anxiety > s.endorfin;
    if (!s.nervous) s.anxiety -= 1;
    if (s.anxiety >= 81)
        s.anxiety -= 1;
    else if (s.anxiety <= 54)
        s.anxiety += 1;
    s.terrified = s.anxiety >= 76 && s.dopamin + s.endorfin >= 35;
    s.tired = static_cast<float>(s.energy) < static_cast<float>(s.energyMax) * 0.33f;
    int bounded =
        s.melatonin < 1 ? 1 : (s.melatonin > s.melatoninMax ? s.melatoninMax : s.melatonin);
    s.melatonin = bounded + 1;
    s.sleepy = bounded >= 32 && bounded <= 58;
    if (s.sleepy) s.energy -= 1;
    if (s.insomnia >= 5) s.insomnia -= 1;
    s.depressed = static_cast<float>(s.insomnia) > static_cast<float>(s.insomniaMax) * 0.66f;
    s.hungry = static_cast<float>(s.hunger) >= 60.0f;
    s.seed ^= s.seed << 13;
    s.seed ^= s.seed >> 7;
    s.seed ^= s.seed << 17;
    s.infection = static_cast<int>(1 + s.seed % 999999);
    // The status evaluation: each condition against its once-only flag.
    const bool conditions[16] = {s.thirsty,
                                 s.ache,
                                 s.happy,
                                 s.bored,
                                 s.nervous,
                                 s.depressed,
                                 s.terrified,
                                 s.tired,
                                 s.sleepy,
                                 s.hungry,
                                 s.counters[0] >= 20,
                                 s.counters[1] >= 20,
                                 s.counters[2] >= 20,
                                 s.counters[3] >= 20,
                                 s.counters[4] >= 40,
                                 s.counters[5] >= 50};
    for (int i = 0; i < 16; ++i)
        s.shown[i] = conditions[i];
}

// The floor: the same number of passes as BM_CatchUp, each with its log line formatted.
void BM_CatchUpFloor(benchmark::State& state) {
    const int passes = static_cast<int>(state.range(0)) * kPassesPerDay;
    for (auto _ : state) {
        PlainState plain;
        std::array<char, 32> line{};
        for (int pass = 0; pass < passes; ++pass) {
            PlainPass(plain);
            constexpr std::string_view prefix = "happened ";
            char* end = std::to_chars(std::copy(prefix.begin(), prefix.end(), line.data()),
                                      line.data() + line.size(), pass)
                            .ptr;
            benchmark::DoNotOptimize(end);
            benchmark::DoNotOptimize(line);
        }
        benchmark::DoNotOptimize(plain);
    }
    state.counters["per_pass"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * passes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(BM_CatchUp, BoundedLog)
    ->Arg(365)
    ->Arg(40)
    ->Arg(1)
    ->Arg(3650)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CatchUp, DiscardingLog)->Arg(365)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpFloor)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tevik

BENCHMARK_MAIN();

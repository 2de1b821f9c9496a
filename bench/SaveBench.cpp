// The cost of saving. An edit saves at once and a press of "8 Hours" makes sixteen edits, so
// the press must fit in one 16 ms frame with every save still reaching the disk durably. A save
// captures its bytes at once (the list and timestamp encodings, the 168 entries) and the latest
// capture is written at the end of the frame: six files and the preference file, each replaced
// atomically with a flush to disk.

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TempDataFolder.h"
#include "engine/services/XmlPreferenceStore.h"
#include "game/GameComponents.h"
#include "game/persistence/Serializer.h"
#include "game/todolist/ToDoManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tevik {
namespace {

constexpr std::int64_t someTicks = 639'000'000'000'000'000;

// A full list: 36 records with both texts, half-hour apart.
ActionList FullList() {
    ActionList list;
    for (int i = 0; i < 36; ++i) {
        list.push_back(std::make_shared<ActionHolder>(ActionHolder{
            static_cast<Actions>(10 + i % 10), "10:" + std::to_string(i % 60), "Kitap Okumak",
            DateTime(someTicks + i * 30 * DateTime::TicksPerMinute, DateTimeKind::Local),
            i % 7 == 0}));
    }
    return list;
}

// The controller and the character on a screen of their own, over a real folder on disk and the
// preference file the game keeps there. No frame runs, so the start operation stays out of it;
// Suspend() runs the end of frame's writes.
class SaveRig {
public:
    SaveRig() {
        RegisterGameComponents(registry_, dumps_);
        screen_ = std::filesystem::temp_directory_path() /
                  ("tevik-save-bench-" + std::to_string(::getpid()) + ".json");
        std::ofstream(screen_) << R"({"objects": [
            {"name": "Controller", "components": [{"type": "ToDoManager", "doList": "ToDoList",
                "anatolianStats": "/Character", "actionMinutes": 30}]},
            {"name": "Character", "components": [{"type": "NewAnatolianStats"}]}]})";
        runtime_ = std::make_unique<Runtime>(services_, registry_, std::vector{screen_.string()});
        runtime_->OpenScreen(0);
        manager_ = runtime_->FindComponent<ToDoManager>();
        *manager_->doList->actions = FullList();
    }
    ~SaveRig() { std::filesystem::remove(screen_); }

    ToDoManager& Manager() { return *manager_; }
    // The end of the frame: the waiting save and the preference file go to disk.
    void EndOfFrame() { runtime_->Suspend(); }

private:
    SettableClock clock_{DateTime::FromCalendar(2026, 3, 14, 10, 0, 0)};
    SeededRandom random_{1};
    CapturedLog log_;
    TempDataFolder folder_;
    XmlPreferenceStore preferences_{folder_, log_};
    NotificationRecorder notifications_;
    FixedLanguage language_{"en"};
    SilentAudio audio_;
    Services services_{clock_,  random_,        log_,      preferences_,
                       folder_, notifications_, language_, audio_};
    ComponentRegistry registry_;
    DumpRegistry dumps_;
    std::filesystem::path screen_;
    std::unique_ptr<Runtime> runtime_;
    ToDoManager* manager_ = nullptr;
};

void BM_EncodeFullList(benchmark::State& state) {
    const ActionList list = FullList();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::Encode(list));
}

void BM_DecodeFullList(benchmark::State& state) {
    const Bytes bytes = Serializer::Encode(FullList());
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::DecodeList(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// One whole save made durable: capture, six files and the preference file on disk.
void BM_WholeSave(benchmark::State& state) {
    SaveRig rig;
    for (auto _ : state) {
        rig.Manager().Save();
        rig.EndOfFrame();
    }
}

// What a press of "8 Hours" costs inside its frame before the write: sixteen captures.
void BM_SixteenSavesCaptured(benchmark::State& state) {
    SaveRig rig;
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i)
            rig.Manager().Save();
        state.PauseTiming();
        rig.EndOfFrame();
        state.ResumeTiming();
    }
}

// The whole press: sixteen saves and the end of frame's durable write of the last one.
void BM_SixteenSavesAndEndOfFrameWrite(benchmark::State& state) {
    SaveRig rig;
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i)
            rig.Manager().Save();
        rig.EndOfFrame();
    }
}

} // namespace
} // namespace tevik

BENCHMARK(tevik::BM_EncodeFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(tevik::BM_DecodeFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(tevik::BM_WholeSave)->Unit(benchmark::kMillisecond);
BENCHMARK(tevik::BM_SixteenSavesCaptured)->Unit(benchmark::kMicrosecond);
BENCHMARK(tevik::BM_SixteenSavesAndEndOfFrameWrite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

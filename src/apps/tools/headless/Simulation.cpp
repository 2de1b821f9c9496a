#include "apps/tools/headless/Simulation.h"

#include <algorithm>

#include "apps/common/GameSetup.h"
#include "apps/tools/headless/MemoryDataFolder.h"
#include "apps/tools/headless/RecordedFields.h"
#include "engine/scene/Button.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/DiscardingLog.h"
#include "apps/tools/headless/HashedPreferenceStore.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "game/persistence/SaveQueue.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

constexpr int kMainScreen = 1;
constexpr int kStepsADay = NewAnatolianStats::StepsPerDay;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Clicks the button on `path` if there is one to click; returns whether it did.
bool Press(Runtime& engine, const std::string& path) {
    GameObject* object = engine.Find(path);
    return object && engine.Click(*object);
}

// When several endings hold at once, the one the end screen shows wins: the rules test them
// in the order recovery, illness, quarantine, organs, and the last text written stays.
std::string EndingName(const NewAnatolianStats& s) {
    if (!s.isEnded) return "running";
    if (s.OrganFailed()) return "organ failure";
    if (s.QuarantineOver()) return "quarantine over";
    if (s.isDead) return "illness";
    return s.isRecovered ? "recovered" : "ended";
}

} // namespace

const std::vector<std::string>& DefaultSimulationFields() {
    static const std::vector<std::string> fields{
        "daysCount",  "energy",        "hunger",         "thirst",       "melatonin",
        "foodStok",   "cookedFoodStok", "waterStok",     "cigaretteStok", "MasknGloves",
        "money",      "biologicHealth", "mentalHealth",  "anxiety",      "virusPossibility",
        "isInfected", "firstSymptom",  "isEnded"};
    return fields;
}

const std::vector<std::string>& PlottedSimulationFields() {
    static const std::vector<std::string> fields{
        "foodStok",      "foodStokMax",      "cookedFoodStok", "cookedFoodStokMax",
        "waterStok",     "waterStokMax",     "cigaretteStok",  "cigaretteStokMax",
        "energy",        "energyMax",        "hunger",         "hungerMax",
        "biologicHealth", "mentalHealth",    "money"};
    return fields;
}

// The services of one game, all in memory, and the game over them.
struct Simulation::Game {
    SettableClock clock;
    ScriptedRandom random;
    DiscardingLog log;
    MemoryDataFolder folder;
    HashedPreferenceStore preferences;
    NotificationRecorder notifications;
    FixedLanguage language;
    SilentAudio audio;
    Services services{clock, random, log, preferences, folder, notifications, language, audio};
    GameSetup setup;
    const Plan& plan;
    std::vector<std::string> fields;
    RecordedFields recorded;
    std::vector<double> row; // the step's row, written before it joins the table
    std::size_t cursor = 0; // the day list's next action

    Game(const std::string& assetDir, const std::string& lang, const Plan& chosen,
         std::uint64_t seed, std::vector<std::string> names)
        : random(std::make_unique<SeededRandom>(seed)), language(lang), setup(services, assetDir),
          plan(chosen), fields(std::move(names)), recorded(fields), row(recorded.Count()) {
        random.KeepJournal(false);
    }

    ToDoManager* manager = nullptr;
    NewAnatolianStats* stats = nullptr;

    // A new game as a player starts one: every tutorial page read, the question answered.
    void Begin() {
        Runtime& engine = setup.Engine();
        // A balance run is never loaded again, and the rules never read a save back.
        SaveQueue::Of(engine)->DiscardSaves();
        // Nobody watches a balance run.
        engine.SetPresenting(false);
        engine.OpenScreen(kMainScreen);
        manager = engine.FindComponent<ToDoManager>();
        stats = engine.FindComponent<NewAnatolianStats>();
        if (!manager || !stats) throw std::runtime_error("the main screen has no list or character");
        engine.RunFrame(kFrameSeconds);
        if (GameObject* tutorial = engine.Find("/Tutorial"))
            for (std::size_t page = 0; page < tutorial->ChildCount(); ++page)
                if (GameObject* button = tutorial->Child(page)->FindChild("Button")) engine.Click(*button);
        engine.RunFrame(kFrameSeconds);
        const std::string answer = plan.smoker ? "Yes Button" : "No Button";
        if (!Press(engine, "/Texts/PopUps/DifficultyQuestion/" + answer))
            throw std::runtime_error("the new game asked no difficulty question");
        engine.RunFrame(kFrameSeconds);
        if (plan.mask && !Press(engine, "/ToDoPanel/MaskButton"))
            throw std::runtime_error("the main screen has no mask button");
    }

    // Tops the list up as the plan says, through the menu buttons' own operation.
    void Refill() {
        const auto queued = [&] { return static_cast<int>(manager->doList->actions->size()); };
        if (queued() >= plan.threshold) return;
        if (plan.kind == Plan::Kind::Refill) {
            for (const Actions action : plan.actions) manager->AddToList(action);
            return;
        }
        // An addition the full list refuses would spin for ever, so at most a list's worth.
        for (std::size_t tries = 0; queued() < plan.threshold && tries < ToDoManager::ListLimit;
             ++tries) {
            manager->AddToList(plan.actions[cursor]);
            cursor = (cursor + 1) % plan.actions.size();
        }
    }

    // Appends the step and its row; the step views its row once the table is whole. The row is
    // written in a buffer of its own and copied to the table's end, as growing the table by a
    // row would first fill it with zeros.
    void Record(SimulationResult& result, int step, DateTime finish, Actions action) {
        result.steps.push_back({step, finish, action, {}});
        recorded.Write(*stats, row);
        result.table.insert(result.table.end(), row.begin(), row.end());
    }

    void ViewRows(SimulationResult& result) const {
        const std::span<const double> table(result.table);
        const std::size_t count = recorded.Count();
        for (std::size_t i = 0; i < result.steps.size(); ++i)
            result.steps[i].values = table.subspan(i * count, count);
    }

    SimulationEnding Ending() const { return {EndingName(*stats), stats->daysCount}; }
};

Simulation::Simulation(const std::string& assetDir, const std::string& language, const Plan& plan,
                       std::uint64_t seed, std::vector<std::string> fields)
    : game_(std::make_unique<Game>(assetDir, language, plan, seed, std::move(fields))) {}

Simulation::~Simulation() = default;

SimulationResult Simulation::Run(int days) {
    Game& game = *game_;
    game.Begin();
    SimulationResult result(game.fields);
    const auto mostSteps = static_cast<std::size_t>(days) * kStepsADay;
    result.steps.reserve(mostSteps);
    result.table.reserve(mostSteps * game.recorded.Count());
    Runtime& engine = game.setup.Engine();
    NewAnatolianStats& stats = *game.stats;
    ToDoManager& manager = *game.manager;
    while (!stats.isEnded && stats.daysCount < days * kStepsADay) {
        game.Refill();
        const ActionList& list = *manager.doList->actions;
        if (list.empty() || !list.front()) throw std::runtime_error("the list has no action to wait for");
        // The head leaves the list as it completes, so the row's two fields of it are kept
        // first (not the whole record, whose texts the row does not need).
        const DateTime finish = list.front()->finishTime;
        const Actions action = list.front()->actualAction;
        game.clock.Set(finish.AddTicks(DateTime::TicksPerSecond));
        const int before = stats.daysCount;
        engine.RunFrame(kFrameSeconds);
        if (stats.daysCount == before) throw std::runtime_error("a due action did not complete");
        game.Record(result, stats.daysCount, finish, action);
    }
    game.ViewRows(result);
    result.ending = game.Ending();
    return result;
}

} // namespace tevik

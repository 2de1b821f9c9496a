#include <array>

#include "engine/runtime/Runtime.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// An addition draws from [0, 20); this value or more (3 in 20) inserts an addiction action.
constexpr int kAddictionDrawRange = 20;
constexpr int kAddictionDrawThreshold = 17;
// How far back AdTimeReset puts the interstitial timer, so the next addition finds it due.
constexpr double kAdResetMinutes = 5.0;

// The finish time's text of every record added, read once: an addition is made at every step.
const DateTime::Pattern kFinishTimePattern("HH/mm/ss");

// The actions each addiction of the character compels, in the order they are added.
struct AddictionRow {
    bool NewAnatolianStats::*flag;
    std::array<Actions, 2> actions;
    std::size_t count;
};
constexpr AddictionRow kAddictions[] = {
    {&NewAnatolianStats::chattingAddiction2, {Actions::kt1Chat}, 1},
    {&NewAnatolianStats::moviesAddiction2, {Actions::kt10WatchingMovies}, 1},
    {&NewAnatolianStats::musicAddiction2, {Actions::kt3Music, Actions::kt4MusicPlus}, 2},
    {&NewAnatolianStats::playingAddiction2, {Actions::kt5PlayingGames}, 1},
    {&NewAnatolianStats::readingAddiction2, {Actions::kt6ReadingBook}, 1},
    {&NewAnatolianStats::smokingAddiction3, {Actions::sc5Smoking}, 1},
    {&NewAnatolianStats::socialMediaAddiction2, {Actions::kt7SocialMedia}, 1},
    {&NewAnatolianStats::televisionAddiction2, {Actions::news2Television}, 1},
};

// Actions whose addition does not count toward the interstitial timer.
bool SkipsInterstitial(Actions action) {
    return action == Actions::kt4MusicPlus || action == Actions::online4OnlineShopping;
}

} // namespace

void ToDoManager::AddToList(Actions _action) {
    if (List().size() >= ListLimit) return;
    const Random::Asking asking(Engine().Platform().random, "ToDoManager.AddToList");
    AppendTimed(_action, false);
    CheckAddictionActions();
    if (!AddictedActions.empty() &&
        Engine().Platform().random.Range(0, kAddictionDrawRange) >= kAddictionDrawThreshold)
        AddAddictionAction();
    UpdateToDoListVisually();
    CheckInterstitial(_action);
    CallingNotification();
    Save();
}

void ToDoManager::AddToList(Actions _action, bool /*IsAddicted*/) {
    if (List().size() >= ListLimit) return;
    AppendTimed(_action, true);
    FinishEdit();
}

void ToDoManager::AppendTimed(Actions action, bool addiction) {
    auto record = std::make_shared<ActionHolder>();
    record->actualAction = action;
    record->AddictionAction = addiction;
    // Each action starts when the one before it ends, even if that moment has already passed.
    const bool follows = !List().empty() && List().back();
    record->finishTime = (follows ? List().back()->finishTime : Now()).AddMinutes(actionMinutes);
    record->finishTimeString = kFinishTimePattern.Format(record->finishTime, SystemCulture());
    List().push_back(std::move(record));
}

void ToDoManager::FinishEdit() {
    UpdateToDoListVisually();
    CallingNotification();
    Save();
}

void ToDoManager::CheckInterstitial(Actions action) {
    if (!AdActive || SkipsInterstitial(action)) return;
    const DateTime now = Now();
    if (!(adWatchedTime < now)) return;
    adWatchedTime = now.AddMinutes(adAppearMinutes);
    WriteLog("Interstitial");
}

void ToDoManager::CheckAddictionActions() {
    for (const auto& row : kAddictions)
        if (anatolianStats->*row.flag)
            AddictedActions.insert(AddictedActions.end(), row.actions.begin(),
                                   row.actions.begin() + static_cast<std::ptrdiff_t>(row.count));
}

void ToDoManager::AddAddictionAction() {
    // Checked again, so every active addiction gains another copy and weighs more in the draw.
    CheckAddictionActions();
    if (!AddictedActions.empty()) AddToList(RandomAddictionAction(), false);
}

Actions ToDoManager::RandomAddictionAction() {
    if (AddictedActions.empty()) return Actions::kt2KillingTime;
    if (AddictedActions.size() == 1) return AddictedActions.front();
    const Random::Asking asking(Engine().Platform().random, "ToDoManager.RandomAddictionAction");
    const int drawn = Engine().Platform().random.Range(0, static_cast<int>(AddictedActions.size()));
    return AddictedActions[static_cast<std::size_t>(drawn)];
}

void ToDoManager::RemoveFromList(int place) {
    if (place < 0 || static_cast<std::size_t>(place) >= List().size()) return;
    const std::shared_ptr<ActionHolder> record = List()[static_cast<std::size_t>(place)];
    if (!record || record->AddictionAction) return;
    if (List().size() == 1) {
        // The lone idle action stays; any other lone action gives way to one.
        if (record->actualAction == Actions::kt2KillingTime) return;
        List().clear();
        AddToList(Actions::kt2KillingTime);
    } else {
        List().erase(List().begin() + place);
    }
    for (std::size_t i = static_cast<std::size_t>(place); i < List().size(); ++i) {
        ActionHolder& moved = *List()[i];
        // The successor of a removed action starts afresh from now.
        moved.finishTime = (i == 0 ? Now() : List()[i - 1]->finishTime).AddMinutes(actionMinutes);
        moved.finishTimeString = moved.finishTime.ToString(SystemCulture());
        if (i > 0) WriteLog(*moved.finishTimeString);
    }
    FinishEdit();
}

void ToDoManager::SleepXHours(int x) {
    for (int i = 0; i < x; ++i)
        AddToList(Actions::sc4Sleeping);
}

void ToDoManager::AdTimeReset() {
    adWatchedTime = Now().AddMinutes(-kAdResetMinutes);
}

} // namespace tevik

#include "game/todolist/ToDoManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/text/NumberText.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveFailureNotice.h"
#include "game/persistence/SaveQueue.h"
#include "game/persistence/SaveRecovery.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/PhoneCulture.h"

namespace tevik {

namespace {

// The idle action's remaining minutes come from the time away modulo this, not actionMinutes.
constexpr int kIdleRemainderMinutes = 20;

// "happened N", the log line of idle pass N, written into the buffer; a year away writes
// 17,520 of them at the start, so they are built without allocating.
std::string_view PassLine(std::array<char, 32>& buffer, int pass) {
    constexpr std::string_view prefix = "happened ";
    char* digits = std::copy(prefix.begin(), prefix.end(), buffer.data());
    char* end = std::to_chars(digits, buffer.data() + buffer.size(), pass).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// The whole minutes of a span, truncated toward zero and held to the 32-bit range: a clock set
// far back must not overflow the conversion.
int WholeMinutes(double minutes) {
    if (minutes >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (minutes <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(minutes));
}

// Shows or hides an object the layout may leave out.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Writes "x" and the count over the label's text, in place: this runs after every finished
// action.
void WriteMaskCount(Label& label, int count) {
    char text[13] = {'x'};
    const char* end = std::to_chars(text + 1, text + sizeof text, count).ptr;
    label.text.assign(text, static_cast<std::size_t>(end - text));
}

// Puts a picture on an image the layout may leave out.
void ShowPicture(Image* image, const std::string& picture) {
    if (image) image->picture = picture;
}

// Writes the first text label in the object or below it.
void SetFirstLabel(GameObject* object, const std::string& text) {
    if (!object) return;
    if (Label* label = object->GetComponentInChildren<Label>()) label->text = text;
}

} // namespace

DateTime ToDoManager::Now() const {
    return Engine().Platform().clock.Now();
}

Culture ToDoManager::SystemCulture() const {
    if (!culture_) culture_ = PhoneCulture(Engine().Platform().language);
    return *culture_;
}

void ToDoManager::WriteLog(std::string_view line) const {
    Engine().Platform().log.Line(line);
}

void ToDoManager::Start() {
    PreferenceStore& preferences = Engine().Platform().preferences;
    // A save that fails tells the player on this screen; the game plays on.
    Queue().OnFailure(
        [this](const FileError& error) { SaveFailureNotice::Show(textManager, error); });
    // A save that cannot be read is kept aside and a new game begins, as if none were under way.
    // A preference file that could not be read hides whether a game is under way; the save
    // files and the backups tell.
    const bool underWay =
        preferences.HasKey(PreferenceKeys::Started) || !preferences.LoadProblem().empty();
    if (!underWay || !SaveRecovery::LoadOrRecover(*this)) {
        TutorialStart();
        doList->actions = std::make_shared<ActionList>();
    }
    // Tested again: loading restores the state, which may have ended the game.
    if (preferences.HasKey(PreferenceKeys::Started)) {
        const int stepsBefore = anatolianStats->daysCount;
        if (!CatchUp()) return;
        FillIdleTime();
        // A catch-up that changed the game keeps the save it started from as a backup.
        keepLoadedSaveAtNextSave_ = anatolianStats->daysCount != stepsBefore;
        Save();
    }
    anatolianStats->UpdateStatusList();
    ShowMask(anatolianStats->isGlovesNMaskOn);
    UpdateToDoListVisually();
    ShowLanguage();
    // The interstitial is never due right after opening.
    adWatchedTime = Now();
    NotificationChannelCreationAndRegistering();
}

bool ToDoManager::CatchUp() {
    while (!List().empty()) {
        WriteLog("Entered");
        const std::shared_ptr<ActionHolder> head = List().front();
        if (!head || !(head->finishTime < Now())) break;
        ApplyEffect(head->actualAction);
        anatolianStats->checkStates();
        lastEventTime = head->finishTime;
        List().erase(List().begin());
        if (anatolianStats->isEnded) {
            textManager->EndGameTexts();
            return false;
        }
    }
    return true;
}

void ToDoManager::FillIdleTime() {
    const DateTime now = Now();
    // A last event older than a century was never set: nothing has happened yet to idle after.
    if (!List().empty() || !(lastEventTime > now.AddYears(-100))) return;
    const double away = now.MinutesSince(lastEventTime);
    WriteLog(ShortestText(away));
    const int wholeMinutes = WholeMinutes(away);
    const int passes = wholeMinutes / actionMinutes;
    RunIdlePasses(passes);
    auto idle = std::make_shared<ActionHolder>();
    idle->actualAction = Actions::kt2KillingTime;
    idle->finishTime = now.AddMinutes(wholeMinutes % kIdleRemainderMinutes);
    List().push_back(idle);
    lastEventTime = idle->finishTime.AddMinutes(-actionMinutes);
}

void ToDoManager::RunIdlePasses(int passes) {
    const TextManager::IdleRun run(anatolianStats->textManager);
    std::array<char, 32> line;
    for (int pass = 0; pass < passes; ++pass) {
        anatolianStats->killingTime();
        anatolianStats->checkStates();
        WriteLog(PassLine(line, pass));
    }
}

void ToDoManager::ShowMask(bool wearing) {
    anatolianStats->isGlovesNMaskOn = wearing;
    if (maskCount) WriteMaskCount(*maskCount, anatolianStats->MasknGloves);
    ShowPicture(maskrnot, wearing ? maskPositive : maskNegative);
    SetShown(mask, wearing);
}

void ToDoManager::ShowLanguage() {
    const bool turkish = StableButtons::language == 1;
    ShowPicture(ExtraInfoPageHeader, turkish ? ExtraInfoPageTr : ExtraInfoPageEn);
    SetShown(InfoPageTr, turkish);
    SetShown(InfoPageEn, !turkish);
    ShowPicture(title, turkish ? toDoTr : toDoEn);
    SetFirstLabel(sleep8Hours, turkish ? "8 Saat" : "8 Hours");
    SetFirstLabel(sleep4Hours, turkish ? "4 Saat" : "4 Hours");
}

void ToDoManager::ShowInLanguage() {
    ShowLanguage();
    UpdateToDoListVisually();
}

void ToDoManager::OnDestroy() {
    Queue().OnFailure({});
}

// Nothing can be shown any more, so a failure is only logged; one more try may still find room.
void ToDoManager::OnApplicationQuit() {
    SaveQueue& queue = Queue();
    queue.OnFailure({});
    Save();
    if (queue.WriteNow(Engine().Platform())) return;
    WriteLog("the save on quit failed; trying once more");
    Save();
    queue.WriteNow(Engine().Platform());
}

void ToDoManager::OnApplicationPause() { Save(); }

} // namespace tevik

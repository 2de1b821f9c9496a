#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneFile.h"
#include "engine/services/Notifications.h"
#include "engine/time/DateTime.h"
#include "game/actions/ActionItems.h"
#include "game/actions/Actions.h"
#include "game/todolist/ToDoList.h"

namespace tevik {

class SaveQueue;

class ActionDisplayers;
class ActionNames;
class Animator;
class BarList;
class Image;
class Label;
class NewAnatolianStats;
class Runtime;
class TextManager;
struct SaveCapture;

// The to-do controller of the main screen. It starts or continues the game, applies every action
// that finished while the game was closed, completes the head of the list when its time comes,
// edits the list for the player and for the character's addictions, and keeps the screen, the
// save files and the pending notification in step with the list.
//
// The work is split by concern over several files:
//   ToDoManagerFields.cpp         the layout's settings and references
//   ToDoManager.cpp               the start operation: new game or catch-up, idle fill, set-up
//   ToDoManagerScreen.cpp         effect dispatch, screen refresh, background, held item
//   ToDoManagerClock.cpp          the per-frame clock and idle animations
//   ToDoManagerEditing.cpp        additions, removals, addictions, sleep, interstitial timer
//   ToDoManagerNotifications.cpp  the list-done notification
//   ToDoManagerOnboarding.cpp     tutorial, difficulty question, days, restart
//   ToDoManagerPersistence.cpp    save files
class ToDoManager : public Component {
public:
    // The list holds at most this many records; an addition finding this many does nothing.
    static constexpr std::size_t ListLimit = 36;

    // --- The list and the other components of the screen ---
    std::shared_ptr<ToDoList> doList;
    NewAnatolianStats* anatolianStats = nullptr;
    TextManager* textManager = nullptr;
    BarList* barList = nullptr;
    ActionNames* names = nullptr;
    std::vector<ActionDisplayers*> actionDisplayers;

    // --- Timing ---
    // Length of every action in wall-clock minutes.
    int actionMinutes = 0;
    // Finish time of the most recently completed action; the zero value means never.
    DateTime lastEventTime;
    // Saved and loaded with the list; nothing else reads them.
    DateTime InfoCooldown;
    DateTime SpecialActionCooldown;

    // --- Addictions ---
    // Candidates for the actions an addiction inserts; only grows while the screen is open.
    std::vector<Actions> AddictedActions;

    // --- Info page and list title, by language ---
    Image* ExtraInfoPageHeader = nullptr;
    std::string ExtraInfoPageTr;
    std::string ExtraInfoPageEn;
    GameObject* InfoPageTr = nullptr;
    GameObject* InfoPageEn = nullptr;

    // --- Sleep buttons, each with a text label among its children ---
    GameObject* sleep8Hours = nullptr;
    GameObject* sleep4Hours = nullptr;

    // --- Mask ---
    GameObject* mask = nullptr;
    Label* maskCount = nullptr;
    std::string maskPositive;
    std::string maskNegative;
    Image* maskrnot = nullptr;

    // --- Room ---
    Image* BG = nullptr;
    std::string defaultBackGround;
    std::string outBackGround;
    std::string kitchenBackGround;
    std::string hospitalBackGround;
    GameObject* guitar = nullptr;
    GameObject* guitarHead = nullptr;

    // --- Held item ---
    std::vector<ActionItems> Items;
    GameObject* CurrentItem = nullptr;
    GameObject* RightHandTransform = nullptr;

    // --- Idle animations ---
    Animator* animator = nullptr;
    float randomAnimCooldown = 0.0f;
    float minAnimCooldown = 0.0f;
    float maxAnimCooldown = 0.0f;

    // --- Notifications ---
    NotificationContent Notification;
    NotificationChannelSettings NotificationChannel;

    // --- Onboarding and day scenery ---
    GameObject* Tutorial = nullptr;
    Template TutStarter;
    Template DifficultyQuestion;
    GameObject* smokingQuestionParent = nullptr;
    std::vector<GameObject*> day1Events;
    std::vector<GameObject*> day2Events;
    std::vector<GameObject*> day3Events;

    // --- Interstitial timer ---
    bool AdActive = false;
    // The moment after which the next interstitial is due.
    DateTime adWatchedTime;
    int adAppearMinutes = 0;
    // Saved and loaded; nothing else reads it.
    DateTime specialAdTimes;

    void ReadFields(FieldReader& fields) override;

    // The start operation: new game or continuation with catch-up, then the screen set-up.
    void Start() override;
    // The per-frame clock: idle animations, the head of the list, the back key.
    void Update() override;
    // Stops reporting save failures to this screen.
    void OnDestroy() override;
    // Quitting saves the list and the state; a failed save is tried once more.
    void OnApplicationQuit() override;
    // Leaving the foreground saves too: the system may end the game there without a quit.
    void OnApplicationPause() override;

    // Screen refresh after every change of the list: bars, names, slots, background, held item.
    void UpdateToDoListVisually();
    // Chooses the room background from the action in progress and the character's health.
    void CheckBackGround();
    // Shows the screen's texts and pictures in the flag's language again, after the settings
    // changed it.
    void ShowInLanguage();

    // Advances the idle animation timer and, when it runs out, picks a new idle animation.
    void CheckAnimCooldown();
    // Completes the element at index x when its finish time has passed.
    void CheckActionTime(int x);

    // The player's addition of one action.
    void AddToList(Actions _action);
    // Appends an action an addiction compels; IsAddicted has no effect.
    void AddToList(Actions _action, bool IsAddicted);
    // Removes the element at `place` and re-times those behind it.
    void RemoveFromList(int place);
    // Appends x sleeping actions, one addition each.
    void SleepXHours(int x);
    // Adds the actions of every active addiction to AddictedActions.
    void CheckAddictionActions();
    // Inserts one compelled action drawn from AddictedActions.
    void AddAddictionAction();
    // A candidate drawn from AddictedActions, or the idle action when there is none.
    Actions RandomAddictionAction();
    // Makes the interstitial timer due for the next qualifying addition.
    void AdTimeReset();

    // Opens the tutorial of a new game.
    void TutorialStart();
    // Opens the difficulty question and pauses the clock until it is answered.
    void SmokingQuestion();
    // Shows (and hides the other days) or hides one day's scenery.
    void Day1(bool x);
    void Day2(bool x);
    void Day3(bool x);
    // Ends the game under way and returns to the start screen.
    void Restart();

    // Writes the list and the five timestamps, then the character's state.
    void Save();
    // Reads the list and the five timestamps, then the character's state.
    void Load();
    // Erases the saved list and last event time and every preference key.
    static void DeleteSaves(Runtime& engine);
    // Writes the character's state to the preference store, one entry per key of the table.
    void PlayerPrefSave();
    // Reads the character's state back from the preference store; a missing key gives the
    // store's default.
    void PlayerPrefLoad();

    // Registers the channel the list-done notification is posted on.
    void NotificationChannelCreationAndRegistering();
    // Replaces the pending notification by one for the end of the current list.
    void CallingNotification();
    // Withdraws every notification of the application, showing and scheduled.
    static void CancelingNotifications(Notifications& service);
    // Builds Notification from the current list and language.
    void CreateNotification();

private:
    // The runtime's save queue, looked up once: the runtime keeps each asset for its whole life,
    // and every edit of the list saves.
    SaveQueue& Queue();
    std::shared_ptr<SaveQueue> saveQueue_;
    // Set by a catch-up that applied actions; the save after it keeps the loaded save.
    bool keepLoadedSaveAtNextSave_ = false;

    // The save as it stands now: the six files' bytes and the character's entries.
    SaveCapture CaptureSave(bool keepsLoadedSave) const;
    // Applies one action's effect to the character through the dispatch table.
    void ApplyEffect(Actions action);
    // Applies every finished action of a continued game, in list order; false if the game ended.
    bool CatchUp();
    // Fills the time since the last event with idle passes and schedules the next idle action.
    void FillIdleTime();
    // The idle passes themselves: killing time and one step each, with the log line of each.
    void RunIdlePasses(int passes);
    // Shows the mask stock and the mask state; `wearing` is whether the mask stays on.
    void ShowMask(bool wearing);
    // Sets the list title, info page and sleep labels for the current language.
    void ShowLanguage();
    // Gives the character's hand the object of the action in progress, if it holds another.
    void UpdateHeldItem();
    // Completes the element at `index`: effect, state update, screen; false if the game ended.
    bool CompleteAction(std::size_t index);
    // Appends one record timed after the last element, or from now when it is the only one.
    void AppendTimed(Actions action, bool addiction);
    // Refresh, notification and save after an edit of the list.
    void FinishEdit();
    // Advances the interstitial timer when a qualifying addition finds it due.
    void CheckInterstitial(Actions action);
    // Shows or hides every object of one day's scenery.
    static void SetDayEvents(const std::vector<GameObject*>& events, bool shown);
    // Current list of records; never null.
    ActionList& List() const { return *doList->actions; }
    // The local wall-clock time, read afresh at every test of a finish time.
    DateTime Now() const;
    // The phone's culture, which date-time texts are formatted in.
    Culture SystemCulture() const;
    // SystemCulture's answer, asked once: every platform reads the phone's language at start-up
    // and keeps it, and a finish time is formatted at every addition.
    mutable std::optional<Culture> culture_;
    // Writes Notification's title, text and icons for the current language.
    void WriteNotificationTexts();
    // The language Notification's texts were last written in; none before the first.
    std::optional<int> notificationLanguage_;
    // Writes one line to the platform's diagnostic log.
    void WriteLog(std::string_view line) const;

    // The list's title picture and its two languages.
    Image* title = nullptr;
    std::string toDoTr;
    std::string toDoEn;
    // The copy of the difficulty question window.
    GameObject* questionSmoking = nullptr;
    // The record of Items that CurrentItem was copied from.
    const ActionItems* currentItemSource_ = nullptr;
};

} // namespace tevik

#include "engine/runtime/Runtime.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveQueue.h"
#include "game/persistence/Serializer.h"
#include "game/settings/PlayerSettings.h"
#include "game/todolist/ToDoManager.h"

#include <array>
#include <utility>

namespace tevik {
namespace {

// A timestamp of the controller and the file it is kept in. Two names differ from their
// fields: "\adwatchtime" holds adWatchedTime and "\specialadwatchtime" specialAdTimes.
struct TimeFile {
    std::string_view name;
    DateTime ToDoManager::*field;
};

constexpr TimeFile lastEventFile{SaveFile::LastEventTime, &ToDoManager::lastEventTime};
constexpr TimeFile adWatchFile{SaveFile::AdWatchTime, &ToDoManager::adWatchedTime};
constexpr TimeFile specialAdFile{SaveFile::SpecialAdWatchTime, &ToDoManager::specialAdTimes};
constexpr TimeFile infoFile{SaveFile::InfoCooldown, &ToDoManager::InfoCooldown};
constexpr TimeFile specialActionFile{SaveFile::SpecialActionCooldown,
                                     &ToDoManager::SpecialActionCooldown};

// Written after the list, in this order.
constexpr std::array timesSaved{lastEventFile, adWatchFile, specialAdFile, infoFile,
                                specialActionFile};
// Read after the list; the last event time is read before it. The two cooldowns are read the
// other way round from how they are written: each file stands alone, so the order only decides
// which fields a failing file leaves as they were.
constexpr std::array timesLoadedAfterList{adWatchFile, specialAdFile, specialActionFile, infoFile};

} // namespace

// Captures the list, the five timestamps and the character's entries at once; the files reach
// the disk at the end of the frame, or at once on quit or when the app leaves the foreground.
SaveQueue& ToDoManager::Queue() {
    if (!saveQueue_) saveQueue_ = SaveQueue::Of(Engine());
    return *saveQueue_;
}

void ToDoManager::Save() {
    const bool keepsLoadedSave = std::exchange(keepLoadedSaveAtNextSave_, false);
    SaveQueue& queue = Queue();
    if (queue.KeepsSaves()) queue.Submit(Engine(), CaptureSave(keepsLoadedSave));
    // The date costs more than the rest of a save that is not captured.
    if (Engine().Platform().log.Keeps()) WriteLog("saved" + lastEventTime.ToString(SystemCulture()));
}

SaveCapture ToDoManager::CaptureSave(bool keepsLoadedSave) const {
    const DataFolder& folder = Engine().Platform().dataFolder;
    SaveCapture capture;
    capture.files.reserve(1 + timesSaved.size());
    capture.files.emplace_back(Serializer::PathOf(folder, SaveFile::ToDoList),
                               Serializer::Encode(List()));
    for (const TimeFile& file : timesSaved) {
        capture.files.emplace_back(Serializer::PathOf(folder, file.name),
                                   Serializer::Encode(this->*file.field));
    }
    capture.entries = PreferenceKeys::Capture(*anatolianStats);
    capture.keepsLoadedSave = keepsLoadedSave;
    return capture;
}

// Reads the save back into the controller and the character. A file that cannot be read
// stops the load there: the fields read before it keep their new values, the rest and the
// character keep theirs, and the error passes on.
void ToDoManager::Load() {
    // A save of this frame not yet on disk is what the load has to find.
    Queue().WriteNow(Engine().Platform());
    const DataFolder& folder = Engine().Platform().dataFolder;
    doList->actions = std::make_shared<ActionList>();
    lastEventTime = Serializer::Load<DateTime>(folder, lastEventFile.name);
    doList->actions = Serializer::Load<std::shared_ptr<ActionList>>(folder, SaveFile::ToDoList);
    for (const TimeFile& file : timesLoadedAfterList)
        this->*file.field = Serializer::Load<DateTime>(folder, file.name);
    PlayerPrefLoad();

    const Culture culture = SystemCulture();
    WriteLog(lastEventTime.ToString(culture));
    for (std::size_t i = 0; i < List().size(); ++i) {
        const std::string prefix = "loaded " + std::to_string(i) + "  ";
        WriteLog(prefix + ActionName(List()[i]->actualAction));
        WriteLog(prefix + List()[i]->finishTime.ToString(culture));
    }
}

// Erases the list and last event files and every preference key, "Started" with them. The
// four other files stay until the next save overwrites them; without "Started" nothing reads
// them.
void ToDoManager::DeleteSaves(Runtime& engine) {
    Services& platform = engine.Platform();
    // A save still waiting is written first, so the erase acts on it exactly as on any other.
    SaveQueue::Of(engine)->WriteNow(platform);
    // A file that cannot be removed is logged; the keys still go, so no game is under way.
    try {
        Serializer::DeleteSave(platform.dataFolder, SaveFile::ToDoList);
        Serializer::DeleteSave(platform.dataFolder, SaveFile::LastEventTime);
    } catch (const FileError& error) {
        platform.log.Line(std::string("the save could not be erased: ") + error.what());
    }
    // The player's settings are not part of the game and outlive its erase.
    PlayerSettings::DeleteAllButSettings(platform.preferences);
}

void ToDoManager::PlayerPrefSave() {
    PreferenceKeys::Save(*anatolianStats, Engine().Platform().preferences);
}

void ToDoManager::PlayerPrefLoad() {
    PreferenceKeys::Load(*anatolianStats, Engine().Platform().preferences);
}

} // namespace tevik

/*
 * Brings the saved game back through a chain of fallbacks: a plain load, a second load when the
 * files turn out to read well, the newest backup that works, and finally a new game. A failed load
 * may leave the controller half filled, so it is cleared before a backup is tried. The data
 * folder, the preference store and the controller must agree, so a backup is first committed to
 * the folder, then the store is reloaded, and only then does the controller load. The player is
 * told last, once the outcome is settled.
 */
#include "game/persistence/SaveRecovery.h"

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/runtime/Runtime.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveCheck.h"
#include "game/persistence/SaveGenerations.h"
#include "game/persistence/Serializer.h"
#include "game/screens/StableButtons.h"
#include "game/todolist/ToDoManager.h"

#include <algorithm>

namespace tevik {

bool SaveRecovery::LoadOrRecover(ToDoManager& controller) {
    Services& platform = controller.Engine().Platform();
    const std::string preferenceProblem = platform.preferences.LoadProblem();
    if (preferenceProblem.empty()) {
        const std::optional<std::string> failure = TryLoad(controller);
        if (!failure) return true;
    }
    // A preference problem skips the first load, yet the save is still examined here, so that
    // KeepAside can tell the unreadable files from the rest.
    const std::vector<SaveFileProblem> problems = SaveCheck::Problems(platform.dataFolder);
    if (problems.empty() && preferenceProblem.empty()) {
        // Every file reads well on a second look, so the fault was a passing one (a disk
        // error); giving the game up would let the next save overwrite a sound one.
        const std::optional<std::string> again = TryLoad(controller);
        if (!again) return true;
        platform.log.Line("the saved game could not be read: " + *again);
    } else {
        KeepAside(platform, problems);
    }
    // This has to come before the restore: a restored backup brings its own "Started" back, and
    // clearing afterwards would turn the recovered game into a new one.
    ForgetGame(controller);
    if (RestoreNewestBackup(controller)) return true;
    ShowPopUp(controller);
    return false;
}

bool SaveRecovery::RestoreNewestBackup(ToDoManager& controller) {
    Services& platform = controller.Engine().Platform();
    DataFolder& folder = platform.dataFolder;
    const std::vector<int> numbers = SaveGenerations::Numbers(folder);
    // The numbers are taken from the back, so 3, 4, 7 is tried as 7, 4, 3. A backup that cannot be
    // used is logged, and the one before it gets its turn.
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        const std::string root = SaveGenerations::Root(folder, *number);
        const std::string name = "backup " + std::to_string(*number);
        const std::vector<std::string> reasons = SaveGenerations::Problems(folder, root);
        if (!reasons.empty()) {
            platform.log.Line(name + " could not be read: " + reasons.front());
            continue;
        }
        try {
            // The summary and the read both finish before the commit begins, so a backup that
            // throws in either one leaves the current files as they were.
            const SaveGenerations::Summary summary = SaveGenerations::Summarize(folder, root);
            folder.Commit(SaveGenerations::Moved(SaveGenerations::Read(folder, root), root,
                                                 folder.PathText()));
            // Makes the store take up the preferences just committed, in place of those from which
            // ForgetGame removed "Started". The load below must not run against the old ones.
            platform.preferences.Reload();
            if (const std::optional<std::string> failure = TryLoad(controller)) {
                platform.log.Line(name + " could not be loaded: " + *failure);
                // The reload may have brought "Started" back and the load may have filled part of
                // the controller; neither may carry over to the next backup or to a new game.
                ForgetGame(controller);
                continue;
            }
            platform.log.Line("restored " + name);
            ShowRestored(controller, summary);
            return true;
        } catch (const std::exception& error) {
            platform.log.Line(name + " could not be restored: " + error.what());
        }
    }
    return false;
}

// Only the two save-file errors become text; another exception passes through to the caller. An
// empty result means success, so callers test for a value to find a failure.
std::optional<std::string> SaveRecovery::TryLoad(ToDoManager& controller) {
    try {
        controller.Load();
        return std::nullopt;
    } catch (const FileError& error) {
        return error.what();
    } catch (const NrbfError& error) {
        return error.what();
    }
}

// The unreadable files keep today's "NAME.damaged-N" names; the readable rest of the same save
// goes into a "damaged-N/" folder, so that nothing of it is overwritten by what follows.
void SaveRecovery::KeepAside(Services& platform, const std::vector<SaveFileProblem>& problems) {
    DataFolder& folder = platform.dataFolder;
    for (const SaveFileProblem& problem : problems) {
        const std::string file(problem.file);
        platform.log.Line("save file " + file + " could not be read: " + problem.reason);
        // A missing file is a problem worth logging, but there is nothing to move.
        if (!problem.present) continue;
        const std::string keptAs = folder.KeepAside(Serializer::PathOf(folder, file));
        platform.log.Line("save file " + file + " kept as " + keptAs);
    }
    // PathsUnder works from the path text alone, so it can name files that are not there, among
    // them those the loop has just moved. Without one that exists, no folder is asked for.
    const std::vector<std::string> rest = SaveGenerations::PathsUnder(folder.PathText());
    if (std::none_of(rest.begin(), rest.end(),
                     [&](const std::string& path) { return folder.Exists(path); })) {
        return;
    }
    platform.log.Line("the rest of that save was kept in " + folder.KeepAsideTogether(rest));
}

void SaveRecovery::ForgetGame(ToDoManager& controller) {
    // Without the key the start goes on as a new game: no catch-up, and no save until the
    // player has answered the difficulty question.
    controller.Engine().Platform().preferences.DeleteKey(PreferenceKeys::Started);
    // A new list object, not null and not the old one emptied: ActionNames tells by the object's
    // address that the list was exchanged.
    controller.doList->actions = std::make_shared<ActionList>();
    for (DateTime* time :
         {&controller.lastEventTime, &controller.adWatchedTime, &controller.specialAdTimes,
          &controller.InfoCooldown, &controller.SpecialActionCooldown}) {
        *time = DateTime();
    }
}

// Takes the language as a parameter and formats the time in the matching culture, so sentence and
// time agree. For day 3 the English text reads "its backup of day 3, " followed by the time.
std::string SaveRecovery::RestoredText(const SaveGenerations::Summary& summary, bool turkish) {
    const std::string day = std::to_string(summary.day);
    const std::string time =
        summary.lastEventTime.ToString(turkish ? Culture::Turkish : Culture::English);
    if (turkish) {
        return "Kayıtlı oyunun bir kısmı okunamadı, bu yüzden oyun " + day + ". gündeki " + time +
               " yedeğine döndü. Okunamayan kayıt silinmedi, bir kenarda saklandı.";
    }
    return "Part of the saved game could not be read, so the game went back to its backup of "
           "day " +
           day + ", " + time + ". The unreadable save was not deleted; it was kept aside.";
}

void SaveRecovery::ShowRestored(ToDoManager& controller, const SaveGenerations::Summary& summary) {
    // Without a text manager the player is not told, but the restored game stands and
    // LoadOrRecover still returns true.
    if (!controller.textManager) return;
    const bool turkish = StableButtons::language == 1;
    controller.textManager->CreateNoticePop_UP(RestoredText(summary, turkish),
                                               turkish ? RestoredTitleTr : RestoredTitleEn);
}

void SaveRecovery::ShowPopUp(ToDoManager& controller) {
    if (!controller.textManager) return;
    const bool turkish = StableButtons::language == 1;
    controller.textManager->CreatePop_UP({turkish ? UnreadableTextTr : UnreadableTextEn},
                                         turkish ? UnreadableTitleTr : UnreadableTitleEn);
}

} // namespace tevik

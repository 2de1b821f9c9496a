#include "game/persistence/SaveRecovery.h"

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/runtime/Runtime.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveCheck.h"
#include "game/persistence/Serializer.h"
#include "game/screens/StableButtons.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

bool SaveRecovery::LoadOrRecover(ToDoManager& controller) {
    const std::optional<std::string> failure = TryLoad(controller);
    if (!failure) return true;
    Services& platform = controller.Engine().Platform();
    const std::vector<SaveFileProblem> problems = SaveCheck::Problems(platform.dataFolder);
    if (problems.empty()) {
        // Every file reads well on a second look, so the fault was a passing one (a disk
        // error); giving the game up would let the next save overwrite a sound one.
        const std::optional<std::string> again = TryLoad(controller);
        if (!again) return true;
        platform.log.Line("the saved game could not be read: " + *again);
    }
    KeepAside(platform, problems);
    ForgetGame(controller);
    ShowPopUp(controller);
    return false;
}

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

void SaveRecovery::KeepAside(Services& platform, const std::vector<SaveFileProblem>& problems) {
    for (const SaveFileProblem& problem : problems) {
        const std::string file(problem.file);
        platform.log.Line("save file " + file + " could not be read: " + problem.reason);
        if (!problem.present) continue;
        const std::string keptAs =
            platform.dataFolder.KeepAside(Serializer::PathOf(platform.dataFolder, file));
        platform.log.Line("save file " + file + " kept as " + keptAs);
    }
}

void SaveRecovery::ForgetGame(ToDoManager& controller) {
    // Without the key the start goes on as a new game: no catch-up, and no save until the
    // player has answered the difficulty question.
    controller.Engine().Platform().preferences.DeleteKey(PreferenceKeys::Started);
    controller.doList->actions = std::make_shared<ActionList>();
    for (DateTime* time :
         {&controller.lastEventTime, &controller.adWatchedTime, &controller.specialAdTimes,
          &controller.InfoCooldown, &controller.SpecialActionCooldown}) {
        *time = DateTime();
    }
}

void SaveRecovery::ShowPopUp(ToDoManager& controller) {
    if (!controller.textManager) return;
    const bool turkish = StableButtons::language == 1;
    controller.textManager->CreatePop_UP({turkish ? UnreadableTextTr : UnreadableTextEn},
                                         turkish ? UnreadableTitleTr : UnreadableTitleEn);
}

} // namespace tevik

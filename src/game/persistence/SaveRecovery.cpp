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

void SaveRecovery::LoadOrRecover(ToDoManager& controller) {
    try {
        controller.Load();
    } catch (const FileError& error) {
        KeepUnreadableFiles(controller.Engine().Platform(), error.what());
        StartNewGame(controller);
    } catch (const NrbfError& error) {
        KeepUnreadableFiles(controller.Engine().Platform(), error.what());
        StartNewGame(controller);
    }
}

void SaveRecovery::KeepUnreadableFiles(Services& platform, const char* loadError) {
    const std::vector<SaveFileProblem> problems = SaveCheck::Problems(platform.dataFolder);
    // A fault that does not come back on a second reading (a passing disk error) is only logged.
    if (problems.empty())
        platform.log.Line(std::string("the saved game could not be read: ") + loadError);
    for (const SaveFileProblem& problem : problems) {
        platform.log.Line("save file " + std::string(problem.file) +
                          " could not be read: " + problem.reason);
        if (!problem.present) continue;
        const std::string keptAs =
            platform.dataFolder.KeepAside(Serializer::PathOf(platform.dataFolder, problem.file));
        platform.log.Line("save file " + std::string(problem.file) + " kept as " + keptAs);
    }
}

void SaveRecovery::StartNewGame(ToDoManager& controller) {
    // Without the key the start goes on as a new game: no catch-up and no save until the
    // player has answered the difficulty question.
    controller.Engine().Platform().preferences.DeleteKey(PreferenceKeys::Started);
    controller.doList->actions = std::make_shared<ActionList>();
    for (DateTime* time :
         {&controller.lastEventTime, &controller.adWatchedTime, &controller.specialAdTimes,
          &controller.InfoCooldown, &controller.SpecialActionCooldown}) {
        *time = DateTime();
    }
    controller.TutorialStart();
    ShowPopUp(controller);
}

void SaveRecovery::ShowPopUp(ToDoManager& controller) {
    if (!controller.textManager) return;
    const bool turkish = StableButtons::language == 1;
    controller.textManager->CreatePop_UP({turkish ? UnreadableTextTr : UnreadableTextEn},
                                         turkish ? UnreadableTitleTr : UnreadableTitleEn);
}

} // namespace tevik

#pragma once

#include "game/persistence/SaveCheck.h"
#include "game/persistence/SaveGenerations.h"

#include <optional>
#include <string>
#include <vector>

namespace tevik {

struct Services;
class ToDoManager;

// The start of a continued game when its save cannot be read.
class SaveRecovery {
public:
    // Loads the saved game and returns true. When a file is missing, damaged or of the wrong
    // kind (the preference file included), the log says which and why, and the whole save is
    // moved aside, never deleted: every unreadable file under a new name, the rest into a
    // "damaged-N/" folder. Then the newest backup that reads is restored as one commit and
    // loaded, the player is told which day and time came back, and it returns true. Without
    // one the player is told the game starts anew, the controller is cleared of what the failed
    // load set and "Started" is removed; it returns false, and the caller begins a new game as
    // it does when none is under way.
    static bool LoadOrRecover(ToDoManager& controller);

    // The message of the pop-up, by language, and its title.
    static constexpr const char* UnreadableTextTr =
        "Kayıtlı oyun okunamadı, bu yüzden yeni bir oyun başlıyor. Okunamayan dosyalar "
        "silinmedi, yeni adlarla saklandı.";
    static constexpr const char* UnreadableTextEn =
        "The saved game could not be read, so a new game is starting. The unreadable files were "
        "not deleted; they were kept under new names.";
    static constexpr const char* UnreadableTitleTr = "Kayıt okunamadı";
    static constexpr const char* UnreadableTitleEn = "Save could not be read";
    static constexpr const char* RestoredTitleTr = "Yedek geri yüklendi";
    static constexpr const char* RestoredTitleEn = "Backup restored";
    // The restore pop-up's message, naming the backup's day and last event time.
    static std::string RestoredText(const SaveGenerations::Summary& summary, bool turkish);

private:
    // Loads the game; the error's message when it fails as a save-file error does.
    static std::optional<std::string> TryLoad(ToDoManager& controller);
    // Logs each unreadable file and moves aside those that are there.
    static void KeepAside(Services& platform, const std::vector<SaveFileProblem>& problems);
    // Clears what the failed load may have set and marks that no game is under way.
    static void ForgetGame(ToDoManager& controller);
    // Tells the player in the current language.
    static void ShowPopUp(ToDoManager& controller);
    // Restores and loads the newest backup that reads; false when none does.
    static bool RestoreNewestBackup(ToDoManager& controller);
    static void ShowRestored(ToDoManager& controller, const SaveGenerations::Summary& summary);
};

} // namespace tevik

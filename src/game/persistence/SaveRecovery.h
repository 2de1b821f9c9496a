#pragma once

#include "game/persistence/SaveCheck.h"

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
    // kind, the log says which and why, every unreadable file is moved aside under a new name
    // (never deleted), the player is told, the controller is cleared of what the failed load
    // set and "Started" is removed; it returns false, and the caller begins a new game as it
    // does when none is under way.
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

private:
    // Loads the game; the error's message when it fails as a save-file error does.
    static std::optional<std::string> TryLoad(ToDoManager& controller);
    // Logs each unreadable file and moves aside those that are there.
    static void KeepAside(Services& platform, const std::vector<SaveFileProblem>& problems);
    // Clears what the failed load may have set and marks that no game is under way.
    static void ForgetGame(ToDoManager& controller);
    // Tells the player in the current language.
    static void ShowPopUp(ToDoManager& controller);
};

} // namespace tevik

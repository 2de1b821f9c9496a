#pragma once

namespace tevik {

struct Services;
class ToDoManager;

// The start of a continued game when its save cannot be read.
class SaveRecovery {
public:
    // Loads the saved game. When a file is missing, damaged or of the wrong kind, the log says
    // which and why, every unreadable file is moved aside under a new name (never deleted), the
    // player is told, and a new game starts in its place, as if no game had been under way.
    static void LoadOrRecover(ToDoManager& controller);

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
    // Logs each unreadable file and moves aside those that are there.
    static void KeepUnreadableFiles(Services& platform, const char* loadError);
    // Clears what the failed load may have set and begins as a new game does.
    static void StartNewGame(ToDoManager& controller);
    // Tells the player in the current language.
    static void ShowPopUp(ToDoManager& controller);
};

} // namespace tevik

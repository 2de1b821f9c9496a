#pragma once

#include <string>

namespace tevik {

class FileError;
class TextManager;

// What the player is told when a save could not be written: that it failed, why in plain
// words, and that the game tries again, in the game's language.
class SaveFailureNotice {
public:
    static constexpr const char* TitleTr = "Kayıt yapılamadı";
    static constexpr const char* TitleEn = "Could not save";

    // The pop-up's text for a failure with this errno (0 when none is known).
    static std::string Text(int systemError, bool turkish);
    // Opens the pop-up in the current language; nothing without a text component.
    static void Show(TextManager* texts, const FileError& error);
};

} // namespace tevik

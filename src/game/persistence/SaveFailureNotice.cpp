/*
 * Turns the system error of a failed save into a pop-up in Turkish or English. Show picks the
 * language and passes the error number to Text, which fits a short reason into a full sentence.
 */
#include "game/persistence/SaveFailureNotice.h"

#include "engine/services/DataFolder.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"

#include <cerrno>

namespace tevik {
namespace {

// Both texts are fragments, in lower case and without a full stop, because Text sets them between
// a colon and a full stop.
struct Reason {
    const char* tr;
    const char* en;
};

Reason ReasonFor(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return {"cihazda yer kalmadı", "the device has no space left"};
    case EROFS:
        return {"cihazın belleğine şu anda yazılamıyor", "the device's storage is read-only now"};
    case EACCES:
    case EPERM:
        return {"oyunun kendi klasörüne yazma izni yok",
                "the game is not allowed to write to its folder"};
    case ENOENT:
    case ENOTDIR:
        return {"oyunun kayıt klasörü bulunamadı", "the game's save folder is gone"};
    // Also takes 0, the value for an unknown error, so there is a reason to show for every number.
    default:
        return {"cihazın belleği bir hata bildirdi", "the device's storage reported an error"};
    }
}

} // namespace

std::string SaveFailureNotice::Text(int systemError, bool turkish) {
    const Reason reason = ReasonFor(systemError);
    if (turkish) {
        return std::string("Oyun kaydedilemedi: ") + reason.tr +
               ". Son kayıt olduğu gibi duruyor; oyun bir sonraki kayıtta yeniden deneyecek.";
    }
    return std::string("The game could not be saved: ") + reason.en +
           ". The last save is kept as it was, and the game will try again at the next save.";
}

void SaveFailureNotice::Show(TextManager* texts, const FileError& error) {
    if (!texts) return;
    // Language 1 is Turkish, and any other value falls back to English.
    const bool turkish = StableButtons::language == 1;
    texts->CreateNoticePop_UP(Text(error.SystemError(), turkish), turkish ? TitleTr : TitleEn);
}

} // namespace tevik

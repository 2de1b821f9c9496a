/*
 * Creates a uniquely named directory first, hands its path to the base class constructor, and
 * deletes the whole tree in the destructor.
 */
#include "engine/services/TempDataFolder.h"

#include <cerrno>
#include <filesystem>
#include <stdlib.h>
#include <system_error>

namespace tevik {
namespace {

std::string MakeFreshFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "tevik-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so on success pattern holds the real folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw FileError(FileError::Reason::Io, pattern,
                        "cannot create a temporary folder: " +
                            std::system_category().message(errno));
    }
    return pattern;
}

} // namespace

TempDataFolder::TempDataFolder(FaultHook fault)
    : DiskDataFolder(MakeFreshFolder(), std::move(fault)) {}

TempDataFolder::~TempDataFolder() {
    std::error_code ignored; // nothing useful can be done about a leftover temporary folder
    // The base class is destroyed after this body, so PathText() can still be called here.
    std::filesystem::remove_all(PathText(), ignored);
}

} // namespace tevik

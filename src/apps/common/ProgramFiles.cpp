#include "apps/common/ProgramFiles.h"

#include <filesystem>
#include <system_error>

namespace tevik {

namespace {

namespace fs = std::filesystem;

// The asset folder's place relative to the program's, as the install rules lay them out.
constexpr const char* kAssetsFromProgram = TEVIK_ASSETS_FROM_PROGRAM;
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// A folder relative to the program's, without "..", for messages that name it.
std::string BesideProgram(const std::string& relative) {
    return (fs::path(ProgramFiles::ProgramFolder()) / relative).lexically_normal().string();
}

} // namespace

std::string ProgramFiles::ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

std::string ProgramFiles::AssetFolder() {
    return BesideProgram(kAssetsFromProgram);
}

std::string ProgramFiles::FontFolder() {
    const std::string bundled =
        BesideProgram(std::string(kAssetsFromProgram) + "/../fonts/truetype/dejavu");
    std::error_code error;
    return fs::is_directory(bundled, error) ? bundled : kSystemFonts;
}

} // namespace tevik

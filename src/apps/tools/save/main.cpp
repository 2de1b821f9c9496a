// tevik-save: looks into a data folder's saved game without changing it.
//   tevik-save dump DIR    prints the list, the five timestamps and the preference entries as JSON
//   tevik-save check DIR   says whether the game would load the saved game, and if not, why
// Exit status: 0 loadable (or dumped), 1 not loadable (or the folder cannot be read), 2 usage.
#include "engine/services/DiskDataFolder.h"
#include "game/persistence/SaveReport.h"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* usage = "usage: tevik-save dump DIR\n       tevik-save check DIR\n";

// Prints the verdict and its reasons; the exit status says which.
int Check(const tevik::DataFolder& folder) {
    const std::vector<std::string> reasons = tevik::SaveReport::Check(folder);
    if (reasons.empty()) {
        std::cout << "loadable\n";
        return 0;
    }
    std::cout << "not loadable\n";
    for (const std::string& reason : reasons)
        std::cout << "  " << reason << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::string_view(argv[1]) != "dump" && std::string_view(argv[1]) != "check")) {
        std::cerr << usage;
        return 2;
    }
    const std::string_view command = argv[1];
    const std::string directory = argv[2];
    // The folder object would create a missing folder; a look must not.
    if (!std::filesystem::is_directory(directory)) {
        std::cerr << "tevik-save: " << directory << " is not a folder\n";
        return 1;
    }
    try {
        const tevik::DiskDataFolder folder(directory);
        if (command == "check") return Check(folder);
        std::cout << tevik::SaveReport::Dump(folder).dump(2) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tevik-save: " << error.what() << '\n';
        return 1;
    }
}

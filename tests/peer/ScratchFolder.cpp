/*
 * Creates a randomly numbered folder under the system's temporary directory, removes it on
 * destruction, and moves whole files in and out as raw bytes.
 */
#include "peer/ScratchFolder.h"

#include <fstream>
#include <iterator>
#include <random>

ScratchFolder::ScratchFolder() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() / ("tevik-peer-" + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The overload taking an error code reports failure without a filesystem exception, which must
    // not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ScratchFolder::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ScratchFolder::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

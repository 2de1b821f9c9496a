#pragma once

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace tevik::test {

// Scene files written into a fresh temporary folder for one test, removed afterwards.
class SceneFiles {
public:
    SceneFiles() {
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("tevik-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(folder_);
    }
    ~SceneFiles() { std::filesystem::remove_all(folder_); }
    SceneFiles(const SceneFiles&) = delete;
    SceneFiles& operator=(const SceneFiles&) = delete;

    // Writes the file and returns its full path.
    std::string Write(const std::string& name, const std::string& text) const {
        const auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }

    // Writes one file a screen, screen0.json on, and returns their paths in order.
    std::vector<std::string> WriteScreens(const std::vector<std::string>& texts) const {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < texts.size(); ++i)
            paths.push_back(Write("screen" + std::to_string(i) + ".json", texts[i]));
        return paths;
    }

private:
    std::filesystem::path folder_;
};

} // namespace tevik::test

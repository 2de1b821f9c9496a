#pragma once

#include <stdexcept>
#include <string>

namespace tevik {

// A scene file that cannot be built. The message reads "file: /object/path: field: what".
class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, const std::string& objectPath, const std::string& field,
               const std::string& what)
        : std::runtime_error(Compose(file, objectPath, field, what)) {}

private:
    static std::string Compose(const std::string& file, const std::string& objectPath,
                               const std::string& field, const std::string& what) {
        std::string message = file + ": " + (objectPath.empty() ? "/" : objectPath);
        if (!field.empty()) message += ": " + field;
        return message + ": " + what;
    }
};

} // namespace tevik

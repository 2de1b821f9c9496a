#pragma once

#include <string>
#include <vector>

namespace tevik {

// The earlier event list flattened into parallel columns for saving.
struct Saver {
    std::vector<std::string> timeStringList;
    std::vector<std::string> nameList;
    std::vector<int> enumNumber;
};

} // namespace tevik

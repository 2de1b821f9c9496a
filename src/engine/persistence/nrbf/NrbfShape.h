#pragma once

#include <string>
#include <vector>

#include "engine/persistence/nrbf/NrbfTypeRef.h"

namespace tevik {

// A class to be written: its name, its library (empty for the platform's own classes) and its
// typed members in declaration order.
struct NrbfShape {
    std::string name;
    std::string libraryName;
    std::vector<std::string> memberNames;
    std::vector<NrbfTypeRef> memberTypes;
};

} // namespace tevik

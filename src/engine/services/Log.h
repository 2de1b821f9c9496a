#pragma once

#include <string_view>

namespace tevik {

// The diagnostic log: plain lines, no levels.
class Log {
public:
    virtual ~Log() = default;
    virtual void Line(std::string_view text) = 0;
};

} // namespace tevik

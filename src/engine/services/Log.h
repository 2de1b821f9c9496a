#pragma once

#include <string_view>

namespace tevik {

// The diagnostic log: plain lines, no levels.
class Log {
public:
    virtual ~Log() = default;
    virtual void Line(std::string_view text) = 0;
    // Whether the lines go anywhere. A caller may skip building a costly line for a log that
    // keeps none.
    virtual bool Keeps() const { return true; }
};

} // namespace tevik

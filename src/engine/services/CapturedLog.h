#pragma once

#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace tevik {

// Keeps every line in memory so tests and scripts can read them back.
class CapturedLog final : public Log {
public:
    void Line(std::string_view text) override { lines_.emplace_back(text); }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

} // namespace tevik

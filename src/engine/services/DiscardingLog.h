#pragma once

#include "engine/services/Log.h"

namespace tevik {

// Keeps no line: the log of a run nobody reads, such as each game of a balance run.
class DiscardingLog final : public Log {
public:
    void Line(std::string_view) override {}
    bool Keeps() const override { return false; }
};

} // namespace tevik

#pragma once

#include "engine/services/Log.h"

namespace tevik {

// Writes each line to standard error; the desktop's stand-in for the platform log.
class StderrLog final : public Log {
public:
    void Line(std::string_view text) override;
};

} // namespace tevik

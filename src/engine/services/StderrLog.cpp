#include "engine/services/StderrLog.h"

#include <cstdio>
#include <string>

namespace tevik {

// One write per line, flushed at once, so lines survive a crash and never interleave halfway.
void StderrLog::Line(std::string_view text) {
    std::string line(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace tevik

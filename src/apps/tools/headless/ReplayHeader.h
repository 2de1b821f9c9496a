#pragma once

#include <optional>
#include <string>

namespace tevik {

// The head of a recorded play, read before the runner's services are made: "language CODE"
// gives the texts' language, "data DIR" a folder whose files the play started from. Comments
// and blank lines may stand between; the first other step ends the head.
struct ReplayHeader {
    std::optional<std::string> language;
    std::optional<std::string> startData;

    static ReplayHeader Read(const std::string& script);
    // Copies the starting files into `dataDir`, which must hold no file: a replay never writes
    // over a save. Throws UsageError.
    void CopyStartData(const std::string& dataDir) const;
};

} // namespace tevik

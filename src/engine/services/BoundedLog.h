#pragma once

#include "engine/services/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tevik {

// Keeps the lines written since they were last taken, within a bound: the first `head` lines
// and the last `tail` ones, with a count of those left out between them. A catch-up after a
// long absence writes one line per idle pass (a century away is 1.75 million of them), and a
// tool that shows them must not hold them all.
class BoundedLog final : public Log {
public:
    static constexpr std::size_t kDefaultHead = 1000;
    static constexpr std::size_t kDefaultTail = 1000;

    explicit BoundedLog(std::size_t head = kDefaultHead, std::size_t tail = kDefaultTail);

    void Line(std::string_view text) override;

    // The lines written since the last call, oldest first; when some were left out, one line
    // saying how many stands in their place. Starts afresh.
    std::vector<std::string> TakeLines();

private:
    std::size_t headLimit_;
    std::size_t tailLimit_;
    std::vector<std::string> head_;
    // The newest lines once the head is full, as a ring: when it is full, the next line takes
    // the place (and the storage) of the oldest.
    std::vector<std::string> tail_;
    std::size_t oldest_ = 0;
    std::size_t leftOut_ = 0;
};

} // namespace tevik

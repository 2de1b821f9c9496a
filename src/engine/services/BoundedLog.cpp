/*
 * Fills the head first, then the tail, then overwrites the tail as a ring; taking the lines
 * empties both and restores writing order.
 */
#include "engine/services/BoundedLog.h"

#include <utility>

namespace tevik {

BoundedLog::BoundedLog(std::size_t head, std::size_t tail) : headLimit_(head), tailLimit_(tail) {}

void BoundedLog::Line(std::string_view text) {
    if (head_.size() < headLimit_) {
        head_.emplace_back(text);
    } else if (tail_.size() < tailLimit_) {
        tail_.emplace_back(text);
    } else {
        ++leftOut_;
        if (tailLimit_ == 0) return;
        tail_[oldest_].assign(text);
        // With a tail of 3, overwriting slot 2 moves the oldest line back to slot 0.
        oldest_ = (oldest_ + 1) % tailLimit_;
    }
}

std::vector<std::string> BoundedLog::TakeLines() {
    std::vector<std::string> lines = std::move(head_);
    head_ = {};
    if (leftOut_ != 0) lines.push_back("(" + std::to_string(leftOut_) + " lines left out)");
    // Until the ring wraps, oldest_ is 0.
    for (std::size_t i = 0; i < tail_.size(); ++i)
        lines.push_back(std::move(tail_[(oldest_ + i) % tail_.size()]));
    tail_.clear();
    oldest_ = 0;
    leftOut_ = 0;
    return lines;
}

} // namespace tevik

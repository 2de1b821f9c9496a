#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tevik {

// The class layouts of a stream being read, by the object id of the record that stated each,
// for the ClassWithId records that refer back to them. Writers count ids up from 1 and negate
// them for value objects, so ids near zero go in a table indexed by id; the table grows only
// with the number of layouts, and any id too far out for it, which only odd or hostile streams
// use, goes in an ordered map, so no id pattern costs much memory or time.
class NrbfLayoutIndex {
public:
    // Notes that the record with this object id stated this layout. An id stated twice keeps its
    // first layout; the reader refuses the repeated id once the stream is read.
    void Add(std::int32_t objectId, std::size_t layout) {
        if (Find(objectId)) return;
        const std::size_t slot = Slot(objectId);
        ++count_;
        const std::size_t nearLimit = 8 * count_ + 128;
        // Grown to its whole allowance at once, which writers' ids seldom outgrow.
        if (slot >= near_.size() && slot < nearLimit) near_.resize(nearLimit, 0);
        if (slot < near_.size()) {
            near_[slot] = layout + 1;
        } else {
            far_.emplace(objectId, layout);
        }
    }

    // The layout the record with this object id stated, if one did.
    std::optional<std::size_t> Find(std::int32_t objectId) const {
        const std::size_t slot = Slot(objectId);
        if (slot < near_.size() && near_[slot] != 0) return near_[slot] - 1;
        if (far_.empty()) return std::nullopt;
        const auto found = far_.find(objectId);
        if (found == far_.end()) return std::nullopt;
        return found->second;
    }

private:
    // Interleaves the ids around zero: 0, -1, 1, -2, 2 and so on take slots 0, 1, 2, 3, 4.
    static std::size_t Slot(std::int32_t id) {
        const std::int64_t wide = id;
        return static_cast<std::size_t>(wide < 0 ? -2 * wide - 1 : 2 * wide);
    }

    // One slot per id near zero, holding the layout plus one (0 for none).
    std::vector<std::size_t> near_;
    std::map<std::int32_t, std::size_t> far_;
    std::size_t count_ = 0;
};

} // namespace tevik

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tevik {

// The ids the writer gave texts, found by value: an open-addressed table of views into the
// graph being written, sized once for the texts it may hold, so writing a list allocates it
// once rather than once per distinct text.
class NrbfTextIds {
public:
    explicit NrbfTextIds(std::size_t most) : slots_(std::bit_ceil(2 * most + 2)) {}

    // The entry for the text: its id, or a new entry (id 0) to be given one by the caller.
    std::int32_t& Find(std::string_view text, bool& isNew) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Hash(text) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.id == 0) {
                isNew = true;
                slot.text = text;
                return slot.id;
            }
            if (slot.text == text) {
                isNew = false;
                return slot.id;
            }
        }
    }

private:
    struct Slot {
        std::string_view text;
        std::int32_t id = 0;
    };

    // FNV-1a: short texts, few of them, so a simple hash does.
    static std::size_t Hash(std::string_view text) {
        std::uint64_t hash = 14695981039346656037u;
        for (const char c : text)
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211u;
        return static_cast<std::size_t>(hash);
    }

    std::vector<Slot> slots_;
};

} // namespace tevik

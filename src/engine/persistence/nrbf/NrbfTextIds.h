#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

    // Eight bytes at a time, each word mixed in by a multiplication; the last word overlaps
    // the one before when the length is no multiple of eight. Every byte counts, so texts that
    // differ anywhere rarely share a slot.
    static std::size_t Hash(std::string_view text) {
        constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
        const char* at = text.data();
        const std::size_t length = text.size();
        std::uint64_t hash = length * multiplier;
        if (length < 8) return Mix(hash ^ ShortWord(at, length));
        for (std::size_t i = 0; i + 8 < length; i += 8)
            hash = Mix(hash ^ Word(at + i));
        return Mix(hash ^ Word(at + length - 8));
    }
    static std::uint64_t Word(const char* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        return word;
    }
    // A text under eight bytes, as a number; its length is in the hash already.
    static std::uint64_t ShortWord(const char* at, std::size_t length) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, length);
        return word;
    }
    static std::size_t Mix(std::uint64_t value) {
        value *= 0x9E3779B97F4A7C15;
        return static_cast<std::size_t>(value ^ (value >> 29));
    }

    std::vector<Slot> slots_;
};

} // namespace tevik

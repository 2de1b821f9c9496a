#pragma once

#include <cstdint>

#include "engine/persistence/nrbf/NrbfPrimitiveType.h"

namespace tevik {

// One primitive value as it stands in a stream. Fixed-size kinds keep their little-endian bits
// widened to 64 (signed kinds sign-extended); Char keeps its code point; Decimal, which the
// format writes as text, keeps the index of that text in the stream's decimal texts. Kept this
// small and trivially copyable because every member and element of a stream is one value.
struct NrbfPrimitive {
    NrbfPrimitiveType type = NrbfPrimitiveType::Int32;
    std::uint64_t bits = 0;

    static NrbfPrimitive Boolean(bool value) { return {NrbfPrimitiveType::Boolean, value ? 1u : 0u}; }
    static NrbfPrimitive Int32(std::int32_t value) {
        return {NrbfPrimitiveType::Int32, static_cast<std::uint64_t>(static_cast<std::int64_t>(value))};
    }
    static NrbfPrimitive Int64(std::int64_t value) {
        return {NrbfPrimitiveType::Int64, static_cast<std::uint64_t>(value)};
    }
    static NrbfPrimitive UInt64(std::uint64_t value) { return {NrbfPrimitiveType::UInt64, value}; }
    // A date-time as the format stores it: ticks in the low 62 bits, kind in the top two.
    static NrbfPrimitive DateTime(std::uint64_t dateData) { return {NrbfPrimitiveType::DateTime, dateData}; }

    bool AsBoolean() const { return bits != 0; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(bits); }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits); }
    std::uint64_t AsUInt64() const { return bits; }

    friend bool operator==(const NrbfPrimitive&, const NrbfPrimitive&) = default;
};

} // namespace tevik

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfRecordType.h"

// Builds stream bytes by hand for the reader's fault cases: any record, any field, in any order,
// including orders no writer would produce.
class StreamBuilder {
public:
    StreamBuilder& Header(std::int32_t rootId = 1) {
        Record(tevik::NrbfRecordType::SerializedStreamHeader);
        return Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }
    StreamBuilder& Record(tevik::NrbfRecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
    StreamBuilder& Byte(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    StreamBuilder& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string of raw bytes, valid UTF-8 or not.
    StreamBuilder& Text(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        for (const char c : text) Byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    // Bytes as they are, without a length prefix.
    StreamBuilder& Raw(std::string_view bytes) {
        for (const char c : bytes) Byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    StreamBuilder& String(std::int32_t id, std::string_view text) {
        return Record(tevik::NrbfRecordType::BinaryObjectString).Int32(id).Text(text);
    }
    StreamBuilder& End() { return Record(tevik::NrbfRecordType::MessageEnd); }
    // Notes where the next byte goes, the offset a fault there is reported at.
    StreamBuilder& Mark(std::size_t& offset) {
        offset = bytes_.size();
        return *this;
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Feeds arbitrary bytes to the stream reader and to both save-file codecs. Refusal with an
// NrbfError is the expected outcome for junk; anything else the sanitizers or the checks below
// report is a fault. A list that decodes must also survive being written and read again, and
// read the same through the general reader.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "game/persistence/ActionListCodec.h"
#include "game/persistence/DateTimeCodec.h"

namespace {

void ReadGraph(std::span<const std::uint8_t> bytes) {
    try {
        tevik::NrbfGraph::Parse(bytes);
    } catch (const tevik::NrbfError&) {
    }
}

// The list's direct reader takes only files the general reader takes, and reads them alike.
void ReadListBothWays(std::span<const std::uint8_t> bytes) {
    std::vector<tevik::ActionRecordData> general;
    tevik::ActionListLayout generalLayout;
    bool generalReads = true;
    try {
        general = tevik::ActionListCodec::DecodeGraph(bytes, &generalLayout);
    } catch (const tevik::NrbfError&) {
        generalReads = false;
    }
    try {
        tevik::ActionListLayout layout;
        const auto records = tevik::ActionListCodec::Decode(bytes, &layout);
        if (!generalReads || records != general || layout.capacity != generalLayout.capacity ||
            layout.version != generalLayout.version)
            std::abort();
    } catch (const tevik::NrbfError&) {
        if (generalReads) std::abort();
    }
}

void RoundTripList(std::span<const std::uint8_t> bytes) {
    try {
        const auto records = tevik::ActionListCodec::Decode(bytes);
        if (tevik::ActionListCodec::Decode(tevik::ActionListCodec::Encode(records)) != records) std::abort();
    } catch (const tevik::NrbfError&) {
    }
}

void RoundTripDate(std::span<const std::uint8_t> bytes) {
    try {
        const tevik::DateTime time = tevik::DateTimeCodec::Decode(bytes);
        const tevik::DateTime again = tevik::DateTimeCodec::Decode(tevik::DateTimeCodec::Encode(time));
        if (again.Ticks() != time.Ticks() || again.Kind() != time.Kind()) std::abort();
    } catch (const tevik::NrbfError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ReadGraph(bytes);
    ReadListBothWays(bytes);
    RoundTripList(bytes);
    RoundTripDate(bytes);
    return 0;
}

/*
 * Builds a fixed set of test records from their index alone and renders records as the
 * tab-separated text that tests compare with the peer's output. PeerListing prints one header line
 * and then one line per record, using PeerDateLine for the time, so both kinds of listing share
 * one date format.
 */
#include "peer/PeerRecords.h"

#include <array>
#include <cstdio>

using namespace tevik;

namespace {

const std::array<std::string, 5> names = {"Sohbet", "M\u00fczik dinle", "", "Uyku \U0001F634", "Kill time"};
constexpr std::array<std::int32_t, 4> kinds = {10, 12, 21, 33};
constexpr std::int64_t baseTicks = 637'200'000'000'000'000;

// An absent string gives "-" and an empty one gives nothing, so the two stay distinct. Hex digits
// also keep tabs and newlines in a text from breaking the listing's columns.
std::string Hex(const std::optional<std::string>& text) {
    if (!text) return "-";
    std::string hex;
    char pair[3];
    for (const unsigned char c : *text) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    return hex;
}

} // namespace

std::vector<ActionRecordData> PeerRecords(int count) {
    std::vector<ActionRecordData> records;
    for (int i = 0; i < count; ++i) {
        ActionRecordData record;
        record.actualAction = kinds[static_cast<std::size_t>(i) % kinds.size()];
        if (i % 5 != 3) record.finishTimeString = "finish " + std::to_string(i) + " \u015f";
        // The coprime steps 7 and 5 mix the cases: index 2 gets the empty name, index 4 none at
        // all, and index 9 the last name.
        if (i % 7 != 4) record.actionDisplayName = names[static_cast<std::size_t>(i) % names.size()];
        record.finishTime = DateTime(baseTicks + i * 30 * DateTime::TicksPerMinute, static_cast<DateTimeKind>(i % 3));
        record.AddictionAction = i % 4 == 1;
        records.push_back(record);
    }
    return records;
}

std::string PeerListing(const std::vector<ActionRecordData>& records, ActionListLayout layout) {
    std::string listing = "list\t" + std::to_string(records.size()) + "\t" + std::to_string(layout.capacity) + "\t" +
                          std::to_string(layout.version) + "\n";
    for (const ActionRecordData& record : records) {
        listing += "record\t" + std::to_string(record.actualAction) + "\t" + Hex(record.finishTimeString) + "\t" +
                   Hex(record.actionDisplayName) + "\t" +
                   PeerDateLine(record.finishTime.Ticks(), static_cast<int>(record.finishTime.Kind())) + "\t" +
                   (record.AddictionAction ? "1" : "0") + "\n";
    }
    return listing;
}

std::string PeerDateLine(std::int64_t ticks, int kindBits) {
    return std::to_string(ticks) + "\t" + std::to_string(kindBits);
}

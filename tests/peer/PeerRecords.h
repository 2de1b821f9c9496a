#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/persistence/ActionListLayout.h"
#include "game/persistence/ActionRecordData.h"

// The records the peer's write-list generates, built by the same rules as Peer.cs.
std::vector<tevik::ActionRecordData> PeerRecords(int count);

// What the peer's read-list prints for a list with these records and this layout.
std::string PeerListing(const std::vector<tevik::ActionRecordData>& records, tevik::ActionListLayout layout);

// What the peer's read-date prints for a time point stored with these kind bits.
std::string PeerDateLine(std::int64_t ticks, int kindBits);

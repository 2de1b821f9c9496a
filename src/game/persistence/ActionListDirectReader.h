#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfByteReader.h"
#include "game/persistence/ActionListForm.h"
#include "game/persistence/ActionListLayout.h"
#include "game/persistence/ActionRecordData.h"

namespace tevik {

// Reads a list file of the game's library in the one form BinaryFormatter (and our writer)
// give it, straight into the records: the shared bytes compared with the form, holders in list
// order under the ids 4 on, each text stated once and referred to afterwards. A file that
// differs anywhere, or is short or damaged, is not judged here: Read returns false and the
// general reader reads it, with all its checks and messages. A file Read takes is one the
// general reader takes too, with the same records: every id is unique (holders 4 on, texts
// rising above them, enum values falling below zero), every reference names a text read
// before, the stream ends at its message end, and the record and value counts stay within
// the default NrbfLimits.
class ActionListDirectReader {
public:
    static bool Read(std::span<const std::uint8_t> bytes, std::vector<ActionRecordData>& records,
                     ActionListLayout& layout);

private:
    explicit ActionListDirectReader(std::span<const std::uint8_t> bytes);

    bool ReadAll(std::vector<ActionRecordData>& records, ActionListLayout& layout);
    bool Skip(std::span<const std::uint8_t> expected);
    bool ReadHolderIds(std::size_t count);
    bool ReadNulls(std::int64_t count);
    bool ReadHolder(std::size_t index, ActionRecordData& record);
    bool TakeKindId(std::int32_t id);
    bool ReadText(std::optional<std::string>& text);
    static bool WithinLimits(std::size_t holders, std::int32_t capacity, std::size_t texts);

    NrbfByteReader in_;
    const ActionListForm& form_;
    // The texts read so far, by id from the first id after the holders'.
    std::vector<std::optional<std::string_view>> textsById_;
    std::int32_t firstTextId_ = 0;
    std::int32_t lastTextId_ = 0;
    std::size_t textCount_ = 0;
    // The first enum value's id, which the others name as their class, and the last one's.
    std::int32_t kindLayoutId_ = 0;
    std::int32_t lastKindId_ = 0;
};

} // namespace tevik

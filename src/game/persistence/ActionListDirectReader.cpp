#include "game/persistence/ActionListDirectReader.h"

#include <algorithm>

#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfLimits.h"
#include "engine/persistence/nrbf/NrbfRecordType.h"

namespace tevik {
namespace {

std::uint8_t Code(NrbfRecordType type) { return static_cast<std::uint8_t>(type); }

// The general reader's bounds. Its nesting never passes one level here (an enum value inside a
// holder), so only the counts need checking.
constexpr NrbfLimits limits{};
static_assert(limits.maxDepth >= 2);

// Values the general reader counts: the list's three members, the array's slots, and five
// members of each holder and one of its enum value.
constexpr std::size_t listMembers = 3, valuesPerHolder = 6;
// Records: the library, the list and the array, then a holder and an enum value each.
constexpr std::size_t fixedRecords = 3, recordsPerHolder = 2;

} // namespace

bool ActionListDirectReader::Read(std::span<const std::uint8_t> bytes, std::vector<ActionRecordData>& records,
                                  ActionListLayout& layout) {
    if (bytes.size() > limits.maxBytes) return false;
    try {
        ActionListDirectReader reader(bytes);
        return reader.ReadAll(records, layout);
    } catch (const NrbfError&) {
        // Too short or a malformed text: the general reader says where.
        return false;
    }
}

ActionListDirectReader::ActionListDirectReader(std::span<const std::uint8_t> bytes)
    : in_(bytes), form_(ActionListForm::Default()) {}

bool ActionListDirectReader::ReadAll(std::vector<ActionRecordData>& records, ActionListLayout& layout) {
    if (!Skip(form_.Opening())) return false;
    const std::int32_t size = in_.ReadInt32();
    const std::int32_t version = in_.ReadInt32();
    if (!Skip(form_.ArrayHead())) return false;
    const std::int32_t capacity = in_.ReadInt32();
    if (size < 0 || capacity < size || !Skip(form_.ArrayType())) return false;
    const auto count = static_cast<std::size_t>(size);
    if (!ReadHolderIds(count) || !ReadNulls(capacity - size) || !WithinLimits(count, capacity, 0)) return false;
    // Every holder id took five bytes and the counts are within bounds, so the records made
    // here are no more than the file can hold.
    records.assign(count, ActionRecordData{});
    texts_.reserve(2 * count);
    lastTextId_ = ActionListForm::FirstHolderId + size - 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadHolder(i, records[i])) return false;
    }
    if (in_.ReadByte() != Code(NrbfRecordType::MessageEnd) || !in_.AtEnd()) return false;
    layout = {capacity, version};
    return WithinLimits(count, capacity, texts_.size());
}

bool ActionListDirectReader::Skip(std::span<const std::uint8_t> expected) {
    const std::span<const std::uint8_t> read = in_.ReadBytes(expected.size());
    return std::equal(read.begin(), read.end(), expected.begin());
}

// The array's first `count` elements: references to the holders, in order.
bool ActionListDirectReader::ReadHolderIds(std::size_t count) {
    in_.Require(5 * count, "holder references");
    for (std::size_t i = 0; i < count; ++i) {
        if (in_.ReadByte() != Code(NrbfRecordType::MemberReference) ||
            in_.ReadInt32() != ActionListForm::FirstHolderId + static_cast<std::int32_t>(i))
            return false;
    }
    return true;
}

// The rest of the array: null records standing for `count` nulls in all.
bool ActionListDirectReader::ReadNulls(std::int64_t count) {
    while (count > 0) {
        const std::uint8_t type = in_.ReadByte();
        std::int64_t run = 1;
        if (type == Code(NrbfRecordType::ObjectNullMultiple256)) {
            run = in_.ReadByte();
        } else if (type == Code(NrbfRecordType::ObjectNullMultiple)) {
            run = in_.ReadInt32();
        } else if (type != Code(NrbfRecordType::ObjectNull)) {
            return false;
        }
        if (run < 1 || run > count) return false;
        count -= run;
    }
    return true;
}

// The first holder states the class, the others name it by the first one's id.
bool ActionListDirectReader::ReadHolder(std::size_t index, ActionRecordData& record) {
    const std::int32_t expectedId = ActionListForm::FirstHolderId + static_cast<std::int32_t>(index);
    std::int32_t id = 0;
    if (index == 0) {
        if (!form_.HolderClass().Read(in_, id)) return false;
    } else {
        if (in_.ReadByte() != Code(NrbfRecordType::ClassWithId)) return false;
        id = in_.ReadInt32();
        if (in_.ReadInt32() != ActionListForm::FirstHolderId) return false;
    }
    if (id != expectedId || !ReadKind(record.actualAction) || !ReadText(record.finishTimeString) ||
        !ReadText(record.actionDisplayName))
        return false;
    if (!NrbfDateTime::FromDateData(in_.ReadUnsigned(8), record.finishTime)) return false;
    const std::uint8_t addiction = in_.ReadByte();
    record.AddictionAction = addiction == 1;
    return addiction <= 1;
}

// An enum value, inline under a negative id below the one before.
bool ActionListDirectReader::ReadKind(std::int32_t& value) {
    std::int32_t id = 0;
    if (kindLayoutId_ == 0) {
        if (!form_.KindClass().Read(in_, id)) return false;
        kindLayoutId_ = id;
        lastKindId_ = 0;
    } else {
        if (in_.ReadByte() != Code(NrbfRecordType::ClassWithId)) return false;
        id = in_.ReadInt32();
        if (in_.ReadInt32() != kindLayoutId_) return false;
    }
    if (id >= lastKindId_) return false;
    lastKindId_ = id;
    value = in_.ReadInt32();
    return true;
}

// A null, a new text under an id above every one before, or a reference to a text read before.
bool ActionListDirectReader::ReadText(std::optional<std::string>& text) {
    const std::uint8_t type = in_.ReadByte();
    if (type == Code(NrbfRecordType::ObjectNull)) return true;
    const std::int32_t id = in_.ReadInt32();
    if (type == Code(NrbfRecordType::BinaryObjectString)) {
        if (id <= lastTextId_) return false;
        lastTextId_ = id;
        const std::string_view read = in_.ReadStringView();
        texts_.emplace_back(id, read);
        text.emplace(read);
        return true;
    }
    if (type != Code(NrbfRecordType::MemberReference)) return false;
    const auto found = std::lower_bound(texts_.begin(), texts_.end(), id,
                                        [](const auto& entry, std::int32_t sought) { return entry.first < sought; });
    if (found == texts_.end() || found->first != id) return false;
    text.emplace(found->second);
    return true;
}

bool ActionListDirectReader::WithinLimits(std::size_t holders, std::int32_t capacity, std::size_t texts) {
    const std::size_t values = listMembers + static_cast<std::size_t>(capacity) + valuesPerHolder * holders;
    const std::size_t records = fixedRecords + recordsPerHolder * holders + texts;
    return values <= limits.maxValues && records <= limits.maxRecords;
}

} // namespace tevik

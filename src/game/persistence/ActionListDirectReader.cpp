#include "game/persistence/ActionListDirectReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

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
// The ids after the holders' that the enum values and texts take, at most, for each holder.
constexpr std::size_t idsPerHolder = 3;
// Records: the library, the list and the array, then a holder and an enum value each.
constexpr std::size_t fixedRecords = 3, recordsPerHolder = 2;

// The little-endian number at `at` in bytes read, in one load where the machine is
// little-endian too.
std::int32_t Int32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes.data() + at, 4);
    } else {
        for (std::size_t i = 4; i-- > 0;)
            value = value << 8 | bytes[at + i];
    }
    return static_cast<std::int32_t>(value);
}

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
    firstTextId_ = ActionListForm::FirstHolderId + size;
    lastTextId_ = firstTextId_ - 1;
    textsById_.assign(idsPerHolder * count, std::nullopt);
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadHolder(i, records[i])) return false;
    }
    if (in_.ReadByte() != Code(NrbfRecordType::MessageEnd) || !in_.AtEnd()) return false;
    layout = {capacity, version};
    return WithinLimits(count, capacity, textCount_);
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

// The first holder and enum value state their classes; the others name them by those ids,
// the holder and its value in 22 bytes read at once.
bool ActionListDirectReader::ReadHolder(std::size_t index, ActionRecordData& record) {
    const std::int32_t expectedId = ActionListForm::FirstHolderId + static_cast<std::int32_t>(index);
    if (index == 0) {
        std::int32_t id = 0;
        std::int32_t kindId = 0;
        if (!form_.HolderClass().Read(in_, id) || id != expectedId || !form_.KindClass().Read(in_, kindId)) return false;
        kindLayoutId_ = kindId;
        if (!TakeKindId(kindId)) return false;
        record.actualAction = in_.ReadInt32();
    } else {
        const std::span<const std::uint8_t> head = in_.ReadBytes(22);
        if (head[0] != Code(NrbfRecordType::ClassWithId) || Int32At(head, 1) != expectedId ||
            Int32At(head, 5) != ActionListForm::FirstHolderId || head[9] != Code(NrbfRecordType::ClassWithId) ||
            Int32At(head, 14) != kindLayoutId_ || !TakeKindId(Int32At(head, 10)))
            return false;
        record.actualAction = Int32At(head, 18);
    }
    if (!ReadText(record.finishTimeString) || !ReadText(record.actionDisplayName)) return false;
    if (!NrbfDateTime::FromDateData(in_.ReadUnsigned(8), record.finishTime)) return false;
    const std::uint8_t addiction = in_.ReadByte();
    record.AddictionAction = addiction == 1;
    return addiction <= 1;
}

// Enum values stand under negative ids, each below the one before.
bool ActionListDirectReader::TakeKindId(std::int32_t id) {
    if (id >= lastKindId_) return false;
    lastKindId_ = id;
    return true;
}

// A null, a new text under an id above every one before (and within the ids the holders'
// values can have taken), or a reference to a text read before.
bool ActionListDirectReader::ReadText(std::optional<std::string>& text) {
    const std::uint8_t type = in_.ReadByte();
    if (type == Code(NrbfRecordType::ObjectNull)) return true;
    const std::int32_t id = in_.ReadInt32();
    if (type == Code(NrbfRecordType::BinaryObjectString)) {
        if (id <= lastTextId_ || static_cast<std::size_t>(id - firstTextId_) >= textsById_.size()) return false;
        lastTextId_ = id;
        const std::string_view read = in_.ReadStringView();
        textsById_[static_cast<std::size_t>(id - firstTextId_)] = read;
        ++textCount_;
        text.emplace(read);
        return true;
    }
    if (type != Code(NrbfRecordType::MemberReference) || id < firstTextId_ || id > lastTextId_) return false;
    const std::optional<std::string_view>& found = textsById_[static_cast<std::size_t>(id - firstTextId_)];
    if (!found) return false;
    text.emplace(*found);
    return true;
}

bool ActionListDirectReader::WithinLimits(std::size_t holders, std::int32_t capacity, std::size_t texts) {
    const std::size_t values = listMembers + static_cast<std::size_t>(capacity) + valuesPerHolder * holders;
    const std::size_t records = fixedRecords + recordsPerHolder * holders + texts;
    return values <= limits.maxValues && records <= limits.maxRecords;
}

} // namespace tevik

#include "game/persistence/Serializer.h"

#include "game/persistence/ActionListCodec.h"
#include "game/persistence/DateTimeCodec.h"

namespace tevik {
namespace {

ActionRecordData ToRecordData(const ActionHolder& holder) {
    return {ActionValue(holder.actualAction), holder.finishTimeString, holder.actionDisplayName,
            holder.finishTime, holder.AddictionAction};
}

// Any number is kept as it is: a value that names no action still loads, and the effect
// dispatch ignores it.
std::shared_ptr<ActionHolder> ToHolder(ActionRecordData&& data) {
    return std::make_shared<ActionHolder>(
        ActionHolder{static_cast<Actions>(data.actualAction), std::move(data.finishTimeString),
                     std::move(data.actionDisplayName), data.finishTime, data.AddictionAction});
}

} // namespace

std::string Serializer::PathOf(const DataFolder& folder, std::string_view fileName) {
    return folder.PathText() + std::string(fileName);
}

Bytes Serializer::Encode(const ActionList& list) {
    std::vector<ActionRecordData> records;
    records.reserve(list.size());
    // The game never stores an empty slot in its list; should one appear, it is left out
    // rather than written as a record the codec cannot express.
    for (const auto& holder : list) {
        if (holder) records.push_back(ToRecordData(*holder));
    }
    return ActionListCodec::Encode(records, {list.Capacity(), list.Version()});
}

Bytes Serializer::Encode(DateTime time) {
    return DateTimeCodec::Encode(time);
}

void Serializer::Save(DataFolder& folder, std::string_view fileName,
                      const ActionList& objToSerialize) {
    folder.Replace(PathOf(folder, fileName), Encode(objToSerialize));
}

void Serializer::Save(DataFolder& folder, std::string_view fileName, DateTime objToSerialize) {
    folder.Replace(PathOf(folder, fileName), Encode(objToSerialize));
}

void Serializer::DeleteSave(DataFolder& folder, std::string_view fileName) {
    folder.Delete(PathOf(folder, fileName));
}

std::shared_ptr<ActionList> Serializer::DecodeList(const Bytes& bytes) {
    ActionListLayout layout;
    std::vector<ActionRecordData> records = ActionListCodec::Decode(bytes, &layout);
    std::vector<ActionList::Entry> entries;
    entries.reserve(records.size());
    for (ActionRecordData& record : records)
        entries.push_back(ToHolder(std::move(record)));
    return std::make_shared<ActionList>(std::move(entries), layout.capacity, layout.version);
}

DateTime Serializer::DecodeDateTime(const Bytes& bytes) {
    return DateTimeCodec::Decode(bytes);
}

} // namespace tevik

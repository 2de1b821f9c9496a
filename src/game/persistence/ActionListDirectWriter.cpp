#include "game/persistence/ActionListDirectWriter.h"

#include "engine/persistence/nrbf/NrbfDateTime.h"

namespace tevik {
namespace {

// The most a record's own bytes take: a holder and its enum value named by id (nine bytes
// each), the value, the time and the flag, its reference in the array; and a text's record
// type, id and length prefix.
constexpr std::size_t bytesPerHolder = 9 + 9 + 4 + 8 + 1 + 5;
constexpr std::size_t bytesPerText = 1 + 4 + 5;
// A null run and the message end.
constexpr std::size_t closingBytes = 5 + 1;

std::size_t MostBytes(const std::vector<ActionRecordData>& actions, const ActionListForm& form) {
    std::size_t bytes = form.Opening().size() + 8 + form.ArrayHead().size() + 4 + form.ArrayType().size() +
                        form.HolderClass().Size() + form.KindClass().Size() + closingBytes;
    for (const ActionRecordData& action : actions) {
        bytes += bytesPerHolder + 2 * bytesPerText;
        if (action.finishTimeString) bytes += action.finishTimeString->size();
        if (action.actionDisplayName) bytes += action.actionDisplayName->size();
    }
    return bytes;
}

NrbfPrimitive Int32(std::size_t value) { return NrbfPrimitive::Int32(static_cast<std::int32_t>(value)); }

} // namespace

std::vector<std::uint8_t> ActionListDirectWriter::Write(const std::vector<ActionRecordData>& actions,
                                                        ActionListLayout layout, const ActionListForm& form) {
    ActionListDirectWriter writer(actions, form);
    NrbfWriter& out = writer.out_;
    out.Append(form.Opening());
    out.Primitive(Int32(actions.size()));
    out.Primitive(NrbfPrimitive::Int32(layout.version));
    writer.WriteArray(std::max(layout.capacity, static_cast<std::int32_t>(actions.size())));
    for (std::size_t i = 0; i < actions.size(); ++i)
        writer.WriteHolder(actions[i], ActionListForm::FirstHolderId + static_cast<std::int32_t>(i));
    out.MessageEnd();
    return out.Take();
}

ActionListDirectWriter::ActionListDirectWriter(const std::vector<ActionRecordData>& actions,
                                               const ActionListForm& form)
    : actions_(actions), form_(form), texts_(2 * actions.size()),
      nextId_(ActionListForm::FirstHolderId + static_cast<std::int32_t>(actions.size())) {
    out_.Reserve(MostBytes(actions, form));
}

// The holders by reference, in order, then the empty slots as one null run.
void ActionListDirectWriter::WriteArray(std::int32_t length) {
    out_.Append(form_.ArrayHead());
    out_.Primitive(NrbfPrimitive::Int32(length));
    out_.Append(form_.ArrayType());
    for (std::size_t i = 0; i < actions_.size(); ++i)
        out_.Reference(ActionListForm::FirstHolderId + static_cast<std::int32_t>(i));
    const auto nulls = length - static_cast<std::int32_t>(actions_.size());
    if (nulls > 0) out_.NullRun(nulls);
}

// The first holder and enum value state their classes; the rest name them by those ids.
void ActionListDirectWriter::WriteHolder(const ActionRecordData& action, std::int32_t id) {
    if (id == ActionListForm::FirstHolderId) {
        form_.HolderClass().Write(out_, id);
    } else {
        out_.ClassWithId(id, ActionListForm::FirstHolderId);
    }
    const std::int32_t kindId = -nextId_++;
    if (kindLayoutId_ == 0) {
        form_.KindClass().Write(out_, kindId);
        kindLayoutId_ = kindId;
    } else {
        out_.ClassWithId(kindId, kindLayoutId_);
    }
    out_.Primitive(NrbfPrimitive::Int32(action.actualAction));
    WriteText(action.finishTimeString);
    WriteText(action.actionDisplayName);
    out_.Primitive(NrbfPrimitive::DateTime(NrbfDateTime::ToDateData(action.finishTime)));
    out_.Primitive(NrbfPrimitive::Boolean(action.AddictionAction));
}

void ActionListDirectWriter::WriteText(const std::optional<std::string>& text) {
    if (!text) {
        out_.Null();
        return;
    }
    // Nulls and enum values leave the last text looked up as it was.
    if (lastTextId_ != 0 && lastText_ == *text) {
        out_.Reference(lastTextId_);
        return;
    }
    const std::int32_t counter = nextId_++;
    bool isNew = false;
    std::int32_t& id = texts_.Find(*text, isNew);
    if (isNew) {
        id = counter;
        out_.String(id, *text);
    } else {
        out_.Reference(id);
    }
    lastText_ = *text;
    lastTextId_ = id;
}

} // namespace tevik

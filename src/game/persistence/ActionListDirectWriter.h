#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfTextIds.h"
#include "engine/persistence/nrbf/NrbfWriter.h"
#include "game/persistence/ActionListForm.h"
#include "game/persistence/ActionListLayout.h"
#include "game/persistence/ActionRecordData.h"

namespace tevik {

// Writes the list file straight from the records into one buffer sized once, in
// BinaryFormatter's order and with its ids (see ActionListForm): the shared parts copied from
// the form, then each holder with its enum value inline and its texts. Texts are shared by
// value; as in BinaryFormatter every text looked up takes an id from the counter, even one
// already written, unless it is the very text looked up last.
class ActionListDirectWriter {
public:
    static std::vector<std::uint8_t> Write(const std::vector<ActionRecordData>& actions, ActionListLayout layout,
                                           const ActionListForm& form);

private:
    ActionListDirectWriter(const std::vector<ActionRecordData>& actions, const ActionListForm& form);

    void WriteArray(std::int32_t length);
    void WriteHolder(const ActionRecordData& action, std::int32_t id);
    void WriteText(const std::optional<std::string>& text);

    const std::vector<ActionRecordData>& actions_;
    const ActionListForm& form_;
    NrbfWriter out_;
    NrbfTextIds texts_;
    std::int32_t nextId_;
    std::int32_t kindLayoutId_ = 0;
    std::string_view lastText_;
    std::int32_t lastTextId_ = 0;
};

} // namespace tevik

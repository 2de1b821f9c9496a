#pragma once

#include "engine/persistence/nrbf/NrbfOutGraph.h"
#include "engine/persistence/nrbf/NrbfTextIds.h"
#include "engine/persistence/nrbf/NrbfWriter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tevik {

// Writes an NrbfOutGraph in the order and with the ids BinaryFormatter uses, so that equal
// graphs give equal bytes: one id counter shared by objects and libraries, starting at 1 for
// the root; referenced objects written after the object that refers to them, first referred
// first written; value objects inline with the negated id; a library record just before the
// first record that needs it; later instances of a class as ClassWithId. Like BinaryFormatter,
// every lookup of a string or object takes an id from the counter even when the object already
// has one, unless it is the very object looked up last.
class NrbfGraphWriter {
public:
    static std::vector<std::uint8_t> Write(const NrbfOutGraph& graph, NrbfHandle root);

private:
    explicit NrbfGraphWriter(const NrbfOutGraph& graph);

    void WriteObject(NrbfHandle handle, std::int32_t id);
    void WriteClass(NrbfHandle handle, std::int32_t id);
    void WriteArray(NrbfHandle handle, std::int32_t id);
    // The values added to an object, in the order they were added.
    std::span<const NrbfOutValue* const> ValuesOf(NrbfHandle handle) const;
    void WriteValue(const NrbfOutValue& value);
    void WriteString(const std::string& text);
    void WriteHandle(NrbfHandle handle);
    std::int32_t IdFor(NrbfHandle handle);
    std::int32_t LookUpString(const std::string& text, bool& isNew);
    void Remember(bool text, std::optional<std::size_t> object, std::int32_t id);
    const NrbfClassLayout& LayoutFor(std::size_t shape);
    NrbfMemberType TypeFor(const NrbfTypeRef& type);
    std::int32_t LibraryFor(const std::string& name);

    const NrbfOutGraph& graph_;
    NrbfWriter out_;
    std::int32_t nextId_ = 1;
    std::vector<std::int32_t> ids_;
    // Objects given an id and not yet written, in id order; `written_` of them are done.
    std::vector<NrbfHandle> pending_;
    std::size_t written_ = 0;
    // Texts by value, as views into the graph, which outlives the writer.
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    NrbfTextIds strings_;
    // Every object's values, grouped by object: those of object i from valueStart_[i].
    std::vector<const NrbfOutValue*> values_;
    std::vector<std::size_t> valueStart_;
    std::vector<std::optional<NrbfClassLayout>> layouts_;
    std::vector<std::int32_t> metadataIds_;
    // The text looked up last, when the last lookup was of a text.
    std::string_view lastText_;
    bool lastWasText_ = false;
    std::optional<std::size_t> lastObject_;
    std::int32_t lastId_ = 0;
};

} // namespace tevik

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/ActionListLayout.h"
#include "game/persistence/ActionRecordData.h"

namespace tevik {

// Maps the to-do list file onto the game's records: a generic list of `ActionHolder`, each
// with its enum `Actions` as a nested value object. Writing goes straight from the records to
// BinaryFormatter's bytes (ActionListDirectWriter).
class ActionListCodec {
public:
    // The script library the game's classes are named in.
    static constexpr std::string_view DefaultLibrary =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<std::uint8_t> Encode(const std::vector<ActionRecordData>& actions,
                                            std::string_view library = DefaultLibrary);
    static std::vector<std::uint8_t> Encode(const std::vector<ActionRecordData>& actions, ActionListLayout layout,
                                            std::string_view library = DefaultLibrary);
    // Reads a list file written under any library name; throws NrbfError for a damaged stream
    // and NrbfTypeError for a root that is not a list of `ActionHolder`. With `layout`, also
    // gives the file's `_items` length and `_version` (the record count when it has none).
    // A file in the form the game writes is read directly (ActionListDirectReader); any other
    // goes through the general reader.
    static std::vector<ActionRecordData> Decode(std::span<const std::uint8_t> bytes,
                                                ActionListLayout* layout = nullptr);
    // The general reader alone, which Decode falls back to: the whole stream read into a graph,
    // then the list mapped from it. Tests and the fuzz target hold Decode to its results.
    static std::vector<ActionRecordData> DecodeGraph(std::span<const std::uint8_t> bytes,
                                                     ActionListLayout* layout = nullptr);

    // The platform's type name of the list for a given library.
    static std::string ListTypeName(std::string_view library);
};

} // namespace tevik

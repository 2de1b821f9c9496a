#pragma once

#include "engine/services/DataFolder.h"
#include "engine/time/DateTime.h"
#include "game/todolist/ToDoList.h"

#include <memory>
#include <string>
#include <string_view>

namespace tevik {

// Saves one object graph to a file of the data folder, loads it back and deletes the file.
// Two graphs exist: the to-do list and a single date-time. Every write replaces the file
// atomically. Errors are not caught here: a missing file or a failed write throws FileError,
// a stream that cannot be decoded throws NrbfError, a root of the wrong shape NrbfTypeError.
class Serializer {
public:
    // The file's full path: the folder's path text with the file name appended as it is. The
    // names start with a backslash, which stays an ordinary character of the name, so save,
    // load and delete always meet the same file inside the folder.
    static std::string PathOf(const DataFolder& folder, std::string_view fileName);

    // The file contents for a list or a date-time, without touching the disk.
    static Bytes Encode(const ActionList& list);
    static Bytes Encode(DateTime time);

    // Creates or replaces the named file with the encoded object.
    static void Save(DataFolder& folder, std::string_view fileName,
                     const ActionList& objToSerialize);
    static void Save(DataFolder& folder, std::string_view fileName, DateTime objToSerialize);

    // Decodes the named file. Only the two graphs the game saves are instantiated:
    // std::shared_ptr<ActionList> (never null) and DateTime.
    template <class T> static T Load(const DataFolder& folder, std::string_view fileName);

    // Removes the named file; a file that is not there is not an error.
    static void DeleteSave(DataFolder& folder, std::string_view fileName);

    // The decoders behind Load, for bytes already read.
    static std::shared_ptr<ActionList> DecodeList(const Bytes& bytes);
    static DateTime DecodeDateTime(const Bytes& bytes);
};

template <>
inline std::shared_ptr<ActionList> Serializer::Load(const DataFolder& folder,
                                                    std::string_view fileName) {
    return DecodeList(folder.Read(PathOf(folder, fileName)));
}

template <> inline DateTime Serializer::Load(const DataFolder& folder, std::string_view fileName) {
    return DecodeDateTime(folder.Read(PathOf(folder, fileName)));
}

} // namespace tevik

#pragma once

#include "engine/persistence/nrbf/NrbfError.h"
#include "game/persistence/Serializer.h"

#include <iosfwd>
#include <string_view>

namespace tevik {

// The older save utility, kept beside Serializer and called by nothing in the game. It forms
// paths, opens files and encodes exactly as Serializer does, and in addition reports an
// encoding or decoding failure with one line on its output before letting it go on. Other
// failures (a missing file, a disk error) pass through without a line.
class Serializator {
public:
    static void Serialize(DataFolder& folder, std::string_view pathOrFileName,
                          const ActionList& objToSerialise);
    static void Serialize(DataFolder& folder, std::string_view pathOrFileName,
                          DateTime objToSerialise);

    template <class T>
    static T Deserialize(const DataFolder& folder, std::string_view pathOrFileName) {
        const Bytes bytes = folder.Read(Serializer::PathOf(folder, pathOrFileName));
        try {
            return Decode<T>(bytes);
        } catch (const NrbfError& error) {
            Report("Failed to deserialize. Reason: ", error);
            throw;
        }
    }

    // Where the failure lines go: standard output unless a test redirects them.
    static void SetOutput(std::ostream& output);

private:
    template <class T> static T Decode(const Bytes& bytes);
    template <class T>
    static void Write(DataFolder& folder, std::string_view fileName, const T& object);
    static void Report(const char* prefix, const NrbfError& error);
};

template <> inline std::shared_ptr<ActionList> Serializator::Decode(const Bytes& bytes) {
    return Serializer::DecodeList(bytes);
}

template <> inline DateTime Serializator::Decode(const Bytes& bytes) {
    return Serializer::DecodeDateTime(bytes);
}

} // namespace tevik

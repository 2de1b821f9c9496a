/*
 * Sends both Serialize overloads through one template that encodes in memory, then replaces the
 * file, printing a line if encoding fails.
 */
#include "game/legacy/Serializator.h"

#include <iostream>

namespace tevik {
namespace {

// Not owned: a stream set here must outlive any report written to it.
std::ostream* output = &std::cout;

} // namespace

// Encodes first, so only the codec's own failure is reported; the write's errors pass as they are.
template <class T>
void Serializator::Write(DataFolder& folder, std::string_view fileName, const T& object) {
    // Declared outside the try so the write can follow it; a failed encoding never reaches
    // Replace.
    Bytes bytes;
    try {
        bytes = Serializer::Encode(object);
    } catch (const NrbfError& error) {
        Report("Failed to serialize. Reason: ", error);
        // Rethrows the original exception, so callers still see its full type.
        throw;
    }
    folder.Replace(Serializer::PathOf(folder, fileName), bytes);
}

void Serializator::Serialize(DataFolder& folder, std::string_view pathOrFileName,
                             const ActionList& objToSerialise) {
    Write(folder, pathOrFileName, objToSerialise);
}

void Serializator::Serialize(DataFolder& folder, std::string_view pathOrFileName,
                             DateTime objToSerialise) {
    Write(folder, pathOrFileName, objToSerialise);
}

void Serializator::SetOutput(std::ostream& stream) {
    output = &stream;
}

void Serializator::Report(const char* prefix, const NrbfError& error) {
    *output << prefix << error.what() << '\n';
}

} // namespace tevik

/*
 * Finds out whether a save would load by reading and decoding each of its list and time files and
 * discarding the results. A failure is turned into an entry in the returned list and the loop goes
 * on, so one call reports all the bad files. The preference file is not among those tried here.
 */
#include "game/persistence/SaveCheck.h"

#include "engine/persistence/nrbf/NrbfError.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"

namespace tevik {
namespace {

// Decodes the file as its kind; throws as a load would.
void Decode(const DataFolder& folder, const std::string& root, const SaveFile& file) {
    const Bytes bytes = folder.Read(root + std::string(file.name));
    if (file.kind == SaveFile::Kind::List) {
        Serializer::DecodeList(bytes);
    } else {
        Serializer::DecodeDateTime(bytes);
    }
}

} // namespace

std::vector<SaveFileProblem> SaveCheck::Problems(const DataFolder& folder) {
    return Problems(folder, folder.PathText());
}

std::vector<SaveFileProblem> SaveCheck::Problems(const DataFolder& folder,
                                                 const std::string& root) {
    std::vector<SaveFileProblem> problems;
    for (const SaveFile& file : SaveFiles) {
        try {
            Decode(folder, root, file);
        } catch (const FileError& error) {
            // Only NotFound counts as missing. Another read failure, such as a refused one, means
            // the file is there, so the error's own text is kept.
            const bool present = error.WhyFailed() != FileError::Reason::NotFound;
            problems.push_back(
                {file.name, present ? error.what() : "the file is missing", present});
        } catch (const NrbfError& error) {
            problems.push_back({file.name, error.what(), true});
        }
    }
    return problems;
}

} // namespace tevik

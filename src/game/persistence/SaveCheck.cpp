#include "game/persistence/SaveCheck.h"

#include "engine/persistence/nrbf/NrbfError.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"

namespace tevik {
namespace {

// Decodes the file as its kind; throws as a load would.
void Decode(const DataFolder& folder, const SaveFile& file) {
    if (file.kind == SaveFile::Kind::List) {
        Serializer::Load<std::shared_ptr<ActionList>>(folder, file.name);
    } else {
        Serializer::Load<DateTime>(folder, file.name);
    }
}

} // namespace

std::vector<SaveFileProblem> SaveCheck::Problems(const DataFolder& folder) {
    std::vector<SaveFileProblem> problems;
    for (const SaveFile& file : SaveFiles) {
        try {
            Decode(folder, file);
        } catch (const FileError& error) {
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
